#include "host/gdal/shape_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace velorin::host {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr Envelope kNoBounds{kInfinity, kInfinity, -kInfinity, -kInfinity};

Point MarginOf(const Envelope& bounds) { return {bounds.Width() / 250, bounds.Height() / 250}; }

// False when the bounds held the point already, or it is not finite, which is its writer's error.
bool Extend(Envelope& bounds, Point point) {
  const bool inside = point.X >= bounds.XMin && point.X <= bounds.XMax && point.Y >= bounds.YMin &&
                      point.Y <= bounds.YMax;
  if (inside || !IsFinite(point)) return false;
  bounds = {std::min(bounds.XMin, point.X), std::min(bounds.YMin, point.Y),
            std::max(bounds.XMax, point.X), std::max(bounds.YMax, point.Y)};
  return true;
}

// Projecting every point of a large layer would double the time of its conversion. This drops
// those that lie next to one already taken. Unlike taking every nth, it misses no far island.
class Thinner {
 public:
  explicit Thinner(const Envelope& known_extent) : spacing_{SpacingFor(known_extent)} {}

  void Thin(std::vector<Point>& points) {
    std::size_t kept = 0;
    for (const Point point : points) {
      if (Takes(point)) last_ = points[kept++] = point;
    }
    points.resize(kept);
  }

 private:
  static constexpr std::size_t kTakenWhole = 250'000;

  // By the shorter side: across the date line, the longer one is the whole world.
  static double SpacingFor(const Envelope& extent) {
    return std::min(extent.Width(), extent.Height()) / 500;
  }

  bool Takes(Point point) {
    if (Extend(seen_, point)) {
      spacing_ = std::max(spacing_, SpacingFor(seen_));
    } else if (count_ >= kTakenWhole && std::abs(point.X - last_.X) <= spacing_ &&
               std::abs(point.Y - last_.Y) <= spacing_) {
      return false;
    }
    ++count_;
    return true;
  }

  Envelope seen_ = kNoBounds;
  double spacing_;
  Point last_;
  std::size_t count_ = 0;
};

// `prepare(points)` may change each shape's points before they count.
template <class Prepare>
std::optional<Envelope> BoundsAfter(FeatureCursor& cursor, const Prepare& prepare) {
  Envelope bounds = kNoBounds;
  Shape shape;
  while (const Feature* feature = cursor.Next()) {
    feature->CopyShape(shape);
    prepare(shape.points);
    for (const Point point : shape.points) Extend(bounds, point);
  }
  if (bounds.XMin > bounds.XMax) return std::nullopt;
  return bounds;
}

}  // namespace

bool NearlyEqual(const Envelope& a, const Envelope& b) {
  const Point margin = MarginOf(b);
  return std::max(std::abs(a.XMin - b.XMin), std::abs(a.XMax - b.XMax)) <= margin.X &&
         std::max(std::abs(a.YMin - b.YMin), std::abs(a.YMax - b.YMax)) <= margin.Y;
}

std::optional<Envelope> BoundsOfShapes(FeatureCursor& cursor) {
  return BoundsAfter(cursor, [](std::vector<Point>& /*points*/) {});
}

std::optional<Envelope> BoundsOfProjectedShapes(FeatureCursor& cursor, Projection& projection,
                                                const std::optional<Envelope>& own_extent) {
  Thinner thinner{own_extent.value_or(Envelope{})};
  return BoundsAfter(cursor, [&](std::vector<Point>& points) {
    thinner.Thin(points);
    projection.Apply(points);
  });
}

std::optional<Envelope> BoundsFromRim(
    const Envelope& guess, const std::function<std::optional<Envelope>(const Envelope&)>& measure) {
  // A spatial index holds single-precision numbers.
  constexpr double kFar = std::numeric_limits<float>::max();
  const Point margin = MarginOf(guess);
  const Envelope inner{guess.XMin + margin.X, guess.YMin + margin.Y, guess.XMax - margin.X,
                       guess.YMax - margin.Y};
  const Envelope bounds{measure({-kFar, -kFar, inner.XMin, kFar}).value_or(kNoBounds).XMin,
                        measure({-kFar, -kFar, kFar, inner.YMin}).value_or(kNoBounds).YMin,
                        measure({inner.XMax, -kFar, kFar, kFar}).value_or(kNoBounds).XMax,
                        measure({-kFar, inner.YMax, kFar, kFar}).value_or(kNoBounds).YMax};
  const bool reaches_all_sides = bounds.XMin <= inner.XMin && bounds.YMin <= inner.YMin &&
                                 bounds.XMax >= inner.XMax && bounds.YMax >= inner.YMax;
  return reaches_all_sides ? std::optional{bounds} : std::nullopt;
}

}  // namespace velorin::host
