/*
 * Checks label placement and line simplification with tables of small shapes whose results can be
 * worked out by hand. Each row becomes a Shape through MakeShape, goes through LabelPoint or Weed,
 * and is compared exactly, with no allowance for rounding. Weed changes the shape it is given, so
 * its tests build a new one for each row.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/map/label_point.h"
#include "platform/map/weed.h"
#include "support/memory_map.h"

namespace velorin::test {
namespace {

using Parts = std::vector<std::vector<Point>>;

TEST(LabelPoint, LiesInTheFirstRingAndOutsideItsHoles) {
  // Open to the right, so its centroid, near (4.1, 5), falls in the gap. The expected label (1, 5)
  // is the middle of the spine, which runs from 0 to 2.
  const std::vector<Point> crescent{{0, 0}, {0, 10}, {10, 10}, {10, 8}, {2, 8},
                                    {2, 2}, {10, 2}, {10, 0},  {0, 0}};
  // For the box with a hole, height 5 is solid from 0 to 1 and from 6 to 10, and 8 is the middle
  // of the wider run. Near 5e9 the products of coordinates reach 2.5e19, where a double can no
  // longer hold an area of 8 beside them. The two halves of the bow tie cancel to no area, and
  // such shapes get their first point.
  const struct {
    const char* name;
    Parts rings;
    Point expected;
  } cases[] = {
      {"the centroid", {{{0, 0}, {0, 9}, {9, 0}, {0, 0}}}, {3, 3}},
      {"far from the origin", {Ring(5e9, 5e9, 5e9 + 2, 5e9 + 4)}, {5e9 + 1, 5e9 + 2}},
      {"not in a larger second part", {Ring(0, 0, 2, 2), Ring(10, 0, 90, 90)}, {1, 1}},
      {"a crescent", {crescent}, {1, 5}},
      {"a crescent around another part", {crescent, Ring(3, 3, 30, 7)}, {1, 5}},
      {"the wider side of a hole", {Ring(0, 0, 10, 10), Ring(1, 1, 6, 9)}, {8, 5}},
      {"a hole stored first", {Ring(1, 1, 6, 9), Ring(0, 0, 10, 10)}, {8, 5}},
      {"a bow tie", {{{0, 0}, {4, 0}, {0, 4}, {4, 4}, {0, 0}}}, {0, 0}},
      {"no area", {{{1, 1}, {3, 3}, {1, 1}}}, {1, 1}},
      {"one point", {{{7, 8}}}, {7, 8}},
  };
  for (const auto& [name, rings, expected] : cases) {
    const Point point = LabelPoint(MakeShape(ShapeKind::kPolygon, rings));
    EXPECT_EQ(point.X, expected.X) << name;
    EXPECT_EQ(point.Y, expected.Y) << name;
  }
}

TEST(Weed, DropsWhatLiesWithinTheTolerance) {
  // With a tolerance of 2, a bend 1.9 off the line goes and one of 2.1 stays. Distance counts to
  // the segment, not to the endless line: (20, 0) lies on the line from (0, 0) to (10, 0) but 10
  // past its end.
  const struct {
    const char* name;
    ShapeKind kind;
    Parts before;
    Parts after;
  } cases[] = {
      {"each path keeps its ends and its far corners",
       ShapeKind::kPolyline,
       {{{0, 0}, {5, 1.9}, {10, 0}, {10, 10}}, {}, {{0, 0}, {0.1, 0}, {0.2, 0}}, {{3, 3}}},
       {{{0, 0}, {10, 0}, {10, 10}}, {}, {{0, 0}, {0.2, 0}}, {{3, 3}}}},
      {"a bend just beyond the tolerance",
       ShapeKind::kPolyline,
       {{{0, 0}, {5, 2.1}, {10, 0}}},
       {{{0, 0}, {5, 2.1}, {10, 0}}}},
      {"a path that runs past its end and back",
       ShapeKind::kPolyline,
       {{{0, 0}, {20, 0}, {10, 0}}},
       {{{0, 0}, {20, 0}, {10, 0}}}},
      {"a ring stays closed",
       ShapeKind::kPolygon,
       {{{0, 0}, {0, 5}, {0, 10}, {10, 10}, {10.5, 5}, {10, 0}, {0, 0}}},
       {Ring(0, 0, 10, 10)}},
      {"a tiny ring keeps three corners",
       ShapeKind::kPolygon,
       {Ring(0, 0, 0.5, 0.5)},
       {{{0, 0}, {0, 0.5}, {0.5, 0.5}, {0, 0}}}},
  };
  for (const auto& [name, kind, before, after] : cases) {
    Shape shape = MakeShape(kind, before);
    Weed(shape, 2);
    EXPECT_EQ(shape.points, MakeShape(kind, after).points) << name;
    // Dropped points move the later parts: those that began at points 0, 4, 4 and 7 in the first
    // row begin at 0, 3, 3 and 5.
    EXPECT_EQ(shape.part_starts, MakeShape(kind, after).part_starts) << name;
  }
}

TEST(Weed, CopesWithAMillionPointsThatAllMatter) {
  // Each point is 10 above or below its neighbours, so none may go. Recursion as deep as the path
  // is long could exhaust the stack here.
  std::vector<Point> zigzag(1'000'000);
  for (std::size_t i = 0; i < zigzag.size(); ++i) {
    zigzag[i] = {static_cast<double>(i), static_cast<double>(i % 2) * 10};
  }
  Shape shape = Path(zigzag);
  Weed(shape, 0.1);
  EXPECT_EQ(shape.points.size(), zigzag.size());
}

}  // namespace
}  // namespace velorin::test
