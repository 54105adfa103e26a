#pragma once

#include <optional>
#include <span>
#include <string>

namespace velorin::bench {

// The yardstick, which uses nothing of the product: the seconds that GDAL takes for one pass over
// all features of the files, and with `crs` for projecting them too. Opening is not counted.
double TimePlainRead(std::span<const std::string> paths, const std::optional<std::string>& crs);

}  // namespace velorin::bench
