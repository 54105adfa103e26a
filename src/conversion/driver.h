#pragma once

#include "conversion/progress.h"
#include "platform/system/system.h"
#include "state/project_state.h"

namespace velorin {

// Writes the project's files. A writer that fails reports it and never stops the next one.
// False when any writer ended early.
[[nodiscard]] bool WriteAllXml(ProjectState& state, System& system, Progress& progress);

}  // namespace velorin
