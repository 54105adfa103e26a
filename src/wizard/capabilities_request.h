#pragma once

#include <string>
#include <string_view>

#include "platform/system/system.h"
#include "state/records.h"

// Failures throw, as when the browser cannot be started.

namespace velorin {

void OpenInBrowser(System& system, const std::string& address_or_path);

// Has the web browser ask a map server what it offers.
void RequestCapabilities(System& system, ServiceKind kind, std::string_view host,
                         std::string_view service);

}  // namespace velorin
