#pragma once

#include "platform/map/geometry.h"

namespace velorin {

// False for a polygon whose first ring has no points, and so for an empty one.
inline bool HasLabelPoint(const Shape& polygon) {
  return polygon.PartCount() > 0 && !polygon.Part(0).empty();
}

// A point in the polygon's first ring and outside its holes: the ring's centroid where that is
// such a point. A polygon without area gets one of its corners. Requires HasLabelPoint().
Point LabelPoint(const Shape& polygon);

}  // namespace velorin
