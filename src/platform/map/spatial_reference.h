#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/map/geometry.h"

namespace velorin {

class Projection {
 public:
  virtual ~Projection() = default;

  // Throws when a point has no place in the target reference.
  virtual void Apply(std::span<Point> points) = 0;
};

class SpatialReference {
 public:
  // The name of a reference that is not defined.
  static constexpr std::string_view kUnknown = "Unknown";

  virtual ~SpatialReference() = default;

  // References of one map that differ never share a name.
  virtual std::string Name() const = 0;
  // The EPSG code, else 0.
  virtual int Code() const = 0;
  // Costly to make and cheap to apply. `target` belongs to the same map.
  virtual std::unique_ptr<Projection> ProjectionTo(const SpatialReference& target) const = 0;
};

}  // namespace velorin
