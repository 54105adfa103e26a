#include "platform/map/weed.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace velorin {
namespace {

double SquaredDistanceToSegment(Point point, Point from, Point to) {
  const double dx = to.X - from.X;
  const double dy = to.Y - from.Y;
  const double length = dx * dx + dy * dy;
  const double along =
      length == 0 ? 0 : ((point.X - from.X) * dx + (point.Y - from.Y) * dy) / length;
  const double t = std::clamp(along, 0.0, 1.0);
  const double x = point.X - from.X - t * dx;
  const double y = point.Y - from.Y - t * dy;
  return x * x + y * y;
}

// The points from `first` to `last`, both of which are kept.
struct Stretch {
  std::size_t first;
  std::size_t last;
};

struct Farthest {
  std::size_t index = 0;
  double squared_distance = -1;  // Negative when the stretch has no inner point.
};

class Weeder {
 public:
  Weeder(std::span<const Point> points, double tolerance)
      : points_{points}, squared_tolerance_{tolerance * tolerance}, kept_(points.size()) {}

  bool IsKept(std::size_t index) const { return kept_[index]; }

  void WeedPath(Stretch path) {
    kept_[path.first] = true;
    kept_[path.last] = true;
    // A stack of our own: a long spiral would overflow the call stack.
    pending_.push_back(path);
    while (!pending_.empty()) {
      const Stretch stretch = pending_.back();
      pending_.pop_back();
      const Farthest farthest = FindFarthest(stretch);
      if (farthest.squared_distance <= squared_tolerance_) continue;
      kept_[farthest.index] = true;
      pending_.push_back({stretch.first, farthest.index});
      pending_.push_back({farthest.index, stretch.last});
    }
  }

  // Fixes the three corners that span the ring best, and weeds the paths between them.
  void WeedRing(Stretch ring) {
    const Farthest opposite = FindFarthest(ring);
    if (opposite.squared_distance < 0) return WeedPath(ring);
    const Farthest before = FindFarthest({ring.first, opposite.index});
    const Farthest after = FindFarthest({opposite.index, ring.last});
    const Farthest third = before.squared_distance >= after.squared_distance ? before : after;
    const std::size_t other = third.squared_distance < 0 ? opposite.index : third.index;
    const auto [low, high] = std::minmax(opposite.index, other);
    WeedPath({ring.first, low});
    WeedPath({low, high});
    WeedPath({high, ring.last});
  }

 private:
  // Of equally far points the one nearest the middle wins, which keeps a regular zigzag, such as
  // a traced raster edge, from taking quadratic time.
  Farthest FindFarthest(Stretch stretch) const {
    const std::size_t middle = stretch.first + (stretch.last - stretch.first) / 2;
    Farthest farthest;
    for (std::size_t i = stretch.first + 1; i < stretch.last; ++i) {
      const double distance =
          SquaredDistanceToSegment(points_[i], points_[stretch.first], points_[stretch.last]);
      if (distance > farthest.squared_distance ||
          (distance == farthest.squared_distance && i <= middle)) {
        farthest = {i, distance};
      }
    }
    return farthest;
  }

  std::span<const Point> points_;
  double squared_tolerance_;
  std::vector<bool> kept_;
  std::vector<Stretch> pending_;
};

}  // namespace

double WeedTolerance(const Envelope& layer_extent, double factor) {
  return std::max(layer_extent.Width(), layer_extent.Height()) / 1e6 * factor;
}

void Weed(Shape& shape, double tolerance) {
  if (!std::isfinite(tolerance)) throw std::range_error{"The weed tolerance is not finite"};
  Weeder weeder{shape.points, tolerance};
  // Kept points move to the front, over those of parts that are already done.
  std::size_t kept_count = 0;
  for (std::size_t part = 0; part < shape.PartCount(); ++part) {
    const std::size_t size = shape.Part(part).size();
    const std::size_t first = std::exchange(shape.part_starts[part], kept_count);
    if (size == 0) continue;
    const Stretch whole{first, first + size - 1};
    if (shape.kind == ShapeKind::kPolygon) {
      weeder.WeedRing(whole);
    } else {
      weeder.WeedPath(whole);
    }
    for (std::size_t i = whole.first; i <= whole.last; ++i) {
      if (weeder.IsKept(i)) shape.points[kept_count++] = shape.points[i];
    }
  }
  shape.points.resize(kept_count);
}

}  // namespace velorin
