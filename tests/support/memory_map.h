#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/map/map.h"
#include "support/faults.h"

namespace velorin::test {

Shape MakeShape(ShapeKind kind, const std::vector<std::vector<Point>>& parts);
// A closed ring: up, right, down, left.
std::vector<Point> Ring(double left, double bottom, double right, double top);
Shape Box(double left, double bottom, double right, double top);
Shape Path(const std::vector<Point>& points);
Shape Points(const std::vector<Point>& points);

struct FeatureData {
  Shape shape;
  // Of the layer's own fields. Texts are not copied.
  std::vector<FieldValue> values;
};

// Projecting adds the source's offset and subtracts the target's.
struct ReferenceData {
  std::string name = "GCS_WGS_1984";
  int code = 4326;
  Point offset;
};

struct LayerData {
  std::string name;
  ShapeType shape_type = ShapeType::kPolygon;
  // Without the id and the shape field.
  FieldList fields;
  std::vector<FeatureData> features;
  Envelope envelope{0, 0, 1200, 800};
  // Asked once for each search.
  std::function<bool()> searches_backwards;
  // Called before each step of a search.
  std::function<void()> on_read;
  ReferenceData reference;
  // For a feature, at index 0, and the single one. The renderer fails for a missing one.
  std::optional<Symbol> symbol;
  std::optional<Symbol> indexed_symbol;
  std::optional<Symbol> single_symbol;
  bool offers_field_list = true;
  bool class_has_fields = true;
  // Makes it a raster layer.
  std::string image_path;
};

// Strict about queries: reading what a search did not ask for fails the test.
class MemoryMap final : public Map {
 public:
  explicit MemoryMap(Faults& faults) : faults_{faults} {}

  std::size_t LayerCount() const override;
  std::shared_ptr<const Layer> LayerAt(std::size_t index) const override;
  std::shared_ptr<const SpatialReference> GetSpatialReference() const override;

  LayerData& Named(const std::string& name);

  std::deque<LayerData> layers;
  ReferenceData reference;

 private:
  Faults& faults_;
};

}  // namespace velorin::test
