#include "platform/map/label_point.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace velorin {
namespace {

using Ring = std::span<const Point>;

std::optional<Point> Centroid(Ring ring) {
  // Measured from the first corner: far from the origin the cross products would cancel out.
  const Point origin = ring.front();
  double area = 0;
  Point moment;
  for (std::size_t i = 2; i < ring.size(); ++i) {
    const Point a{ring[i - 1].X - origin.X, ring[i - 1].Y - origin.Y};
    const Point b{ring[i].X - origin.X, ring[i].Y - origin.Y};
    const double cross = a.X * b.Y - b.X * a.Y;
    area += cross;
    moment.X += (a.X + b.X) * cross;
    moment.Y += (a.Y + b.Y) * cross;
  }
  if (area == 0) return std::nullopt;
  return Point{origin.X + moment.X / (3 * area), origin.Y + moment.Y / (3 * area)};
}

// Calls `visit(x)` wherever the ring crosses the horizontal line at `y`.
template <class Visit>
void ForEachCrossing(Ring ring, double y, Visit visit) {
  if (ring.empty()) return;
  Point a = ring.back();
  for (const Point b : ring) {
    if ((a.Y > y) != (b.Y > y)) visit(a.X + (y - a.Y) / (b.Y - a.Y) * (b.X - a.X));
    a = b;
  }
}

bool Encloses(Ring ring, Point point) {
  bool inside = false;
  ForEachCrossing(ring, point.Y, [&](double x) { inside = inside != (x > point.X); });
  return inside;
}

bool IsInFirstRingAndNoHole(const Shape& polygon, Point point) {
  if (!Encloses(polygon.Part(0), point)) return false;
  bool inside = true;
  for (std::size_t i = 1; i < polygon.PartCount(); ++i) {
    inside = inside != Encloses(polygon.Part(i), point);
  }
  return inside;
}

// A height near the middle of the first ring that touches no corner, so that the horizontal line
// there never runs along an edge.
double ScanHeight(const Shape& polygon) {
  const auto [lowest, highest] = std::ranges::minmax(polygon.Part(0), {}, &Point::Y);
  const double middle = (lowest.Y + highest.Y) / 2;
  double below = lowest.Y;
  double above = highest.Y;
  for (const Point point : polygon.points) {
    if (point.Y <= middle) below = std::max(below, point.Y);
    if (point.Y > middle) above = std::min(above, point.Y);
  }
  return (below + above) / 2;
}

// The middle of the widest stretch of a horizontal line that lies inside the polygon.
std::optional<Point> MiddleOfWidestStretch(const Shape& polygon) {
  struct Crossing {
    double x;
    bool of_first_ring;
  };
  const double y = ScanHeight(polygon);
  std::vector<Crossing> crossings;
  for (std::size_t i = 0; i < polygon.PartCount(); ++i) {
    ForEachCrossing(polygon.Part(i), y, [&](double x) {
      if (std::isfinite(x)) crossings.push_back({x, i == 0});
    });
  }
  std::ranges::sort(crossings, {}, &Crossing::x);

  // A stretch in the first ring beats any other; there is none when that ring is itself a hole.
  std::optional<Point> middle;
  std::pair<bool, double> best{false, 0};
  bool in_first_ring = false;
  for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
    in_first_ring = in_first_ring != crossings[i].of_first_ring;
    const double width = crossings[i + 1].x - crossings[i].x;
    const std::pair rank{in_first_ring, width};
    if (i % 2 == 0 && width > 0 && rank > best) {
      best = rank;
      middle = Point{crossings[i].x + width / 2, y};
    }
  }
  return middle;
}

}  // namespace

Point LabelPoint(const Shape& polygon) {
  const Ring ring = polygon.Part(0);
  const std::optional<Point> centroid = Centroid(ring);
  if (centroid && IsInFirstRingAndNoHole(polygon, *centroid)) return *centroid;
  return MiddleOfWidestStretch(polygon).value_or(ring.front());
}

}  // namespace velorin
