#pragma once

#include "platform/system/system.h"
#include "state/project_state.h"

namespace velorin::bench {

// Fills the records from the state's map: the first polygon layer is base and extent layer, with
// its numeric fields in one group, and every other feature layer is in the foreground. The options
// are those that the wizard starts with. A layer that cannot be read is left for its writer to
// report.
void DefineFixedProject(ProjectState& state, System& system);

}  // namespace velorin::bench
