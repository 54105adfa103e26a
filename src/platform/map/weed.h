#pragma once

#include "platform/map/geometry.h"

namespace velorin {

// The tolerance that a weed factor stands for in a layer with this extent. It is relative to the
// extent, so that a factor means the same in degrees and in metres.
double WeedTolerance(const Envelope& layer_extent, double factor);

// Douglas-Peucker simplification of each part of a polyline or polygon. Paths keep both ends;
// rings stay closed and keep at least three corners. Throws for a tolerance that is not finite.
void Weed(Shape& shape, double tolerance);

}  // namespace velorin
