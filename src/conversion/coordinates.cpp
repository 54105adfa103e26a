/*
 * Scales layer geometry to the viewer's whole-number grid and writes it as text. MakeTransform
 * derives one scale and shift from the map extent, and LayerCoordinates adds what its layer needs:
 * a projection and a weed tolerance. Shapes pass through weeding, then projection, then
 * AppendPoints, which scales and formats them. Label positions skip the scale and become
 * percentages of the extent.
 */
#include "conversion/coordinates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "conversion/number_text.h"
#include "platform/map/weed.h"
#include "platform/system/text.h"

namespace velorin {
namespace {

// Rounds to two decimals by way of hundredths: 1 of 3 gives 33.333, then 3333 hundredths, then
// "33.33". 1 of 200 gives ".5", since NumberText drops the leading zero.
std::string PercentText(double distance, double side) {
  const double percent = distance * 100 / side;
  return NumberText(RoundHalfToEven(percent * 100) / 100);
}

const CoordinateTransform& RequireTransform(const ProjectState& state) {
  if (!state.Transform) throw std::runtime_error{"There is no map extent to scale coordinates to"};
  return *state.Transform;
}

// References are compared by name, and an unknown one on either side means that points pass
// through unprojected.
bool NeedsProjection(const SpatialReference& from, const SpatialReference& to) {
  const std::string from_name = from.Name();
  const std::string to_name = to.Name();
  return from_name != to_name && from_name != SpatialReference::kUnknown &&
         to_name != SpatialReference::kUnknown;
}

}  // namespace

CoordinateTransform MakeTransform(const Envelope& extent,
                                  std::shared_ptr<const SpatialReference> map_reference) {
  if (!extent.HasArea()) throw std::range_error{"The map extent has no area"};
  const double shorter_side = std::min(extent.Width(), extent.Height());
  // For a shorter side of 300 the factor climbs to 10, which gives only 3000, and stops at 100.
  // Sides above about 500 million keep the starting factor.
  double factor = 0.00001;
  while (factor * shorter_side < 5000) factor *= 10;
  if (!std::isfinite(factor)) throw std::range_error{"The map extent is too small"};
  return {.ExtentEnvelope = extent,
          .MapSpatialReference = std::move(map_reference),
          .ScaleFactor = factor,
          .MapShiftX = factor * extent.XMin,
          .MapShiftY = factor * extent.YMin};
}

LayerCoordinates::LayerCoordinates(const ProjectState& state, const FeatureLayer& layer)
    : transform_{RequireTransform(state)}, layer_{layer} {
  const SpatialReference& reference = layer.GetSpatialReference();
  if (NeedsProjection(reference, *transform_.MapSpatialReference)) {
    projection_ = reference.ProjectionTo(*transform_.MapSpatialReference);
  }
  const std::string& weed_factor = state.ProjectOptions.WeedFactor;
  if (weed_factor != kNoWeeding) weed_factor_ = LeadingNumber(weed_factor);
}

Point LayerCoordinates::ProjectPoint(Point point) {
  if (projection_) projection_->Apply({&point, 1});
  return point;
}

std::string LayerCoordinates::PointToCoordinates(Point point) {
  std::string text;
  AppendPoints(std::array{ProjectPoint(point)}, text);
  return text;
}

void LayerCoordinates::ShapeToCoordinates(Shape& shape, std::string& text) {
  if (weed_factor_) {
    // Weeding would drop such a point without a word.
    if (!std::ranges::all_of(shape.points, IsFinite))
      throw std::range_error{"A point is not finite"};
    if (!weed_tolerance_) {
      weed_tolerance_ = WeedTolerance(layer_.GetFeatureClass().Extent(), *weed_factor_);
    }
    // Weeding has to come before projection, because the tolerance is taken from the extent of the
    // unprojected features.
    Weed(shape, *weed_tolerance_);
  }
  if (projection_) projection_->Apply(shape.points);

  for (std::size_t i = 0; i < shape.PartCount(); ++i) {
    // The test for an empty part keeps size() - 1 from wrapping around.
    std::span<const Point> part = shape.Part(i);
    // The viewer closes rings itself.
    if (shape.kind == ShapeKind::kPolygon && !part.empty()) part = part.first(part.size() - 1);
    text += "<c>";
    AppendPoints(part, text);
    text += "</c>";
  }
}

std::string LayerCoordinates::LabelPosition(Point point) {
  const Point projected = ProjectPoint(point);
  // Y is measured down from YMax: in an extent of 200 by 100 at the origin, the point (50, 75)
  // gives "25,25".
  const Envelope& extent = transform_.ExtentEnvelope;
  return Concat(PercentText(projected.X - extent.XMin, extent.Width()), ',',
                PercentText(extent.YMax - projected.Y, extent.Height()));
}

// The hot loop of a conversion: points are formatted in batches, with no check per character.
void LayerCoordinates::AppendPoints(std::span<const Point> projected, std::string& text) const {
  // A separator and a number, twice: the space before the point and the comma inside it.
  constexpr std::ptrdiff_t kLongestPoint = 2 * (kLongestNumberText + 1);
  std::array<char, 4096> batch;
  char* out = batch.data();
  for (const Point& point : projected) {
    // Flushing as soon as a longest point might not fit is what lets the writes below go
    // unchecked.
    if (batch.end() - out < kLongestPoint) {
      text.append(batch.data(), out);
      out = batch.data();
    }
    if (&point != projected.data()) *out++ = ' ';
    // With factor 100 and XMin 2, an X of 2.345 becomes 234.5 - 200 = 34.5 and is written as "34".
    // A result that is not finite makes WriteFloorText throw.
    out = WriteFloorText(out, point.X * transform_.ScaleFactor - transform_.MapShiftX);
    *out++ = ',';
    out = WriteFloorText(out, point.Y * transform_.ScaleFactor - transform_.MapShiftY);
  }
  text.append(batch.data(), out);
}

}  // namespace velorin
