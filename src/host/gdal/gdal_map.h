#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/map/map.h"

namespace velorin::host {

// A map of every spatial layer of the files, in their order, each under a name of its own. Its
// reference is `crs`, else that of the first layer that has one. Bad input throws an error that
// names it and says why.
std::shared_ptr<const Map> OpenMap(std::span<const std::string> paths,
                                   const std::optional<std::string>& crs);

}  // namespace velorin::host
