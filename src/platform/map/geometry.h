#pragma once

#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace velorin {

// X is east or longitude, Y north or latitude.
struct Point {
  double X = 0;
  double Y = 0;

  bool operator==(const Point&) const = default;
};

inline bool IsFinite(Point point) { return std::isfinite(point.X) && std::isfinite(point.Y); }

struct Envelope {
  double XMin = 0;
  double YMin = 0;
  double XMax = 0;
  double YMax = 0;

  double Width() const { return XMax - XMin; }
  double Height() const { return YMax - YMin; }
  // A finite one.
  bool HasArea() const { return IsFinite({Width(), Height()}) && Width() > 0 && Height() > 0; }
};

enum class ShapeKind { kPoints, kPolyline, kPolygon };

// A feature's geometry, flat: all its points, and where each part begins. A polygon's parts are
// its rings, outer rings and holes alike, each closed by a repeat of its first point.
struct Shape {
  ShapeKind kind = ShapeKind::kPolygon;
  std::vector<Point> points;
  std::vector<std::size_t> part_starts;

  bool IsEmpty() const { return points.empty(); }
  std::size_t PartCount() const { return part_starts.size(); }

  // Valid until the shape changes.
  std::span<const Point> Part(std::size_t index) const {
    const std::size_t end = index + 1 < PartCount() ? part_starts[index + 1] : points.size();
    return std::span{points}.subspan(part_starts[index], end - part_starts[index]);
  }

  // The points added from now on belong to a new part.
  void BeginPart() { part_starts.push_back(points.size()); }

  // Keeps the memory, so that one shape can serve a whole layer.
  void Clear() {
    points.clear();
    part_starts.clear();
  }
};

}  // namespace velorin
