#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "state/project_state.h"

namespace velorin {

// The scale is the smallest power of ten that stretches the extent's shorter side to 5000 units,
// and the extent's lower left corner becomes the origin. Throws for an extent without area.
CoordinateTransform MakeTransform(const Envelope& extent,
                                  std::shared_ptr<const SpatialReference> map_reference);

// Turns the geometry of one layer into the viewer's coordinates. Anything that cannot be
// projected, or is not finite, throws. It must not outlive the state or the layer.
class LayerCoordinates {
 public:
  // Throws when this conversion has no transform.
  LayerCoordinates(const ProjectState& state, const FeatureLayer& layer);

  // Into the map's spatial reference.
  Point ProjectPoint(Point point);

  // "x,y" of a point of the layer.
  std::string PointToCoordinates(Point point);

  // Appends a "<c>" element for each part. Weeds and projects `shape` on the way.
  void ShapeToCoordinates(Shape& shape, std::string& text);

  // "x,y" in percent of the map extent, from its upper left corner.
  std::string LabelPosition(Point point);

 private:
  void AppendPoints(std::span<const Point> projected, std::string& text) const;

  const CoordinateTransform& transform_;
  const FeatureLayer& layer_;
  std::unique_ptr<Projection> projection_;
  std::optional<double> weed_factor_;
  std::optional<double> weed_tolerance_;
};

}  // namespace velorin
