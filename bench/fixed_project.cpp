/*
 * Fills a project's records from its focus map with fixed choices in place of a user's. Layers are
 * taken in map order and sorted by shape type, and each one gets a label field and its captured
 * style. The base layer's name doubles as the mark that a polygon layer has been taken, so it must
 * be empty at the start. The options are set last, because the extent layer repeats that name.
 */
#include "fixed_project.h"

#include <stdexcept>
#include <type_traits>

#include "conversion/base_polygons.h"
#include "wizard/map_lists.h"
#include "wizard/style_capture.h"

namespace velorin::bench {
namespace {

// Texts and dates differ only in their values.
bool HoldsText(const FeatureLayer& layer, std::size_t field) {
  // A number format settles the question without reading a feature.
  if (layer.GetFieldList()->at(field).has_number_format) return false;
  // Reads this one field and stops at the first value that is not null. A field with nothing but
  // nulls, or a layer without features, counts as text.
  const auto cursor = layer.GetFeatureClass().Search({.fields = std::vector{field}});
  while (const Feature* feature = cursor->Next()) {
    const FieldValue value = feature->Value(field);
    if (!std::holds_alternative<Null>(value))
      return std::holds_alternative<std::string_view>(value);
  }
  return true;
}

// The first text field, else the first offered one.
std::string LabelField(const FeatureLayer& layer) {
  const std::vector<std::string> offered = OfferedFields(layer);
  // Takes the offered fields to be the last ones of the layer's list. With 10 fields of which 8
  // are offered, offered[0] is field 2.
  const std::size_t first_offered = layer.GetFieldList()->size() - offered.size();
  for (std::size_t i = 0; i < offered.size(); ++i) {
    if (HoldsText(layer, first_offered + i)) return offered[i];
  }
  return offered.empty() ? "" : offered.front();
}

void DefineBaseLayer(const FeatureLayer& layer, BaseLayerSettings& base) {
  // Set first, so that if a later step throws, the layer still counts as the base layer and the
  // next polygon layer goes to the foreground.
  base.BaseLayerName = layer.Name();
  base.BaseLayerOpacity = "0.7";
  base.AttributeGroups = {{"NewGroup  1", OfferedNumericFields(layer)}};
  base.BaseLayerLabelField = LabelField(layer);
  CaptureStyle(layer, base);
  // WriteBaseLayerXml compares its own count with this one and fails if they differ.
  base.BaseFeatureCount = CountBasePolygons(layer.GetFeatureClass());
}

template <class Record>
void AddToForeground(const FeatureLayer& layer, LayerGroupList<Record>& groups) {
  if (groups.empty()) groups.push_back({.Name = "Foreground"});
  // Added to the list before it is filled, so a layer that throws further down keeps its record
  // and its name.
  Record& record = groups.front().Layers.emplace_back();
  record.Name = layer.Name();
  if constexpr (std::is_same_v<Record, AreaLayer>) record.opacity = "0.2";
  record.nameField = LabelField(layer);
  CaptureStyle(layer, record);
}

void AddLayer(const FeatureLayer& layer, ProjectState& state) {
  switch (layer.GetFeatureClass().GetShapeType()) {
    case ShapeType::kNone:
      return;
    case ShapeType::kPoint:
    case ShapeType::kMultipoint:
      return AddToForeground(layer, state.PointGroups);
    case ShapeType::kPolygon:
      if (!state.BaseLayerSettings.BaseLayerName.empty()) {
        return AddToForeground(layer, state.AreaGroups);
      }
      return DefineBaseLayer(layer, state.BaseLayerSettings);
    // Whatever is neither a point nor a polygon type is treated as a line.
    default:
      return AddToForeground(layer, state.LineGroups);
  }
}

}  // namespace

void DefineFixedProject(ProjectState& state, System& system) {
  const Map& map = state.RequireFocusMap();
  for (std::size_t i = 0; i < map.LayerCount(); ++i) {
    const auto layer = map.LayerAt(i);
    // Caught for each layer, so that one unreadable layer does not keep the others out.
    try {
      if (IsLayerOfKind<FeatureLayer>(*layer)) AddLayer(LayerAs<FeatureLayer>(*layer), state);
    } catch (const std::exception& error) {
      system.ReportCause(error.what());
    }
  }
  if (state.BaseLayerSettings.BaseLayerName.empty()) {
    throw std::runtime_error{"the files have no polygon layer"};
  }
  // Replaces the whole record: members not named here return to their defaults, so a caller's own
  // options must be applied afterwards.
  state.ProjectOptions = {
      .MapTitle = "Sample Map",
      .MapExtentLayer = state.BaseLayerSettings.BaseLayerName,
      .LegendVisible = true,
      .AnnotationVisible = true,
      .AnnotationText = "Map created by...   Data sources...   Credits...",
      .ObjectOpacity = "0.2",
      .ClassificationMethod = 1,
      .IntervalCount = "5",
      .WeedFactor = std::string{kNoWeeding},
      .OutputEncoding = "iso-8859-1",
  };
}

}  // namespace velorin::bench
