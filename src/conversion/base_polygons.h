#pragma once

#include <cstddef>

#include "platform/map/features.h"

namespace velorin {

// How many of the features "a.xml" will hold.
std::size_t CountBasePolygons(const FeatureClass& features);

}  // namespace velorin
