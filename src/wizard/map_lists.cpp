/*
 * Reads the focus map for the wizard pages: which layers fit a page, which fields a layer has, and
 * what a new record takes from its layer. Pages hold names, not layers, so a chosen name is looked
 * up in the map again whenever the layer itself is needed.
 */
#include "wizard/map_lists.h"

#include <stdexcept>

#include "conversion/lookup.h"
#include "platform/system/text.h"

namespace velorin {
namespace {

// Rasters are settled first, because what follows needs a feature layer. A polygon layer without
// fields fails for kPolygons but passes for kExtents, where only its shape matters.
bool IsOffered(const Layer& layer, LayerOffer offer) {
  if (offer == LayerOffer::kRasters) return IsLayerOfKind<RasterLayer>(layer);
  if (!IsLayerOfKind<FeatureLayer>(layer)) return false;
  const FeatureClass& features = LayerAs<FeatureLayer>(layer).GetFeatureClass();
  if (offer != LayerOffer::kExtents && features.FieldCount() == 0) return false;
  switch (features.GetShapeType()) {
    case ShapeType::kPolygon:
      return offer == LayerOffer::kPolygons || offer == LayerOffer::kExtents;
    case ShapeType::kPolyline:
    case ShapeType::kPath:
    case ShapeType::kLine:
      return offer == LayerOffer::kLines;
    case ShapeType::kPoint:
    case ShapeType::kMultipoint:
      return offer == LayerOffer::kPoints;
    default:
      return false;
  }
}

std::vector<std::string> FieldTexts(const Layer& layer, bool numeric_only) {
  std::vector<std::string> texts;
  const FieldList* fields = layer.GetFieldList();
  // Starts at 2 to pass over the id and shape fields, so a layer with five fields offers at most
  // three. A null field list gives an empty result, as does one with two fields or fewer.
  for (std::size_t i = 2; fields != nullptr && i < fields->size(); ++i) {
    const Field& field = (*fields)[i];
    if (!numeric_only || field.has_number_format) texts.push_back(field.display_text);
  }
  return texts;
}

}  // namespace

std::vector<std::string> OfferedLayers(const ProjectState& state, LayerOffer offer) {
  // Outside the try: an error here concerns the whole map and goes to the caller, unlike an error
  // in a single layer.
  const Map& map = state.RequireFocusMap();
  const std::size_t count = map.LayerCount();
  std::vector<std::string> names;
  for (std::size_t i = 0; i < count; ++i) {
    try {
      const auto layer = map.LayerAt(i);
      if (IsOffered(*layer, offer)) names.push_back(layer->Name());
    } catch (const std::exception& error) {
      // One broken layer must not hide the others.
      state.ArcMapApplication->GetSystem().ReportCause(error.what());
    }
  }
  return names;
}

std::shared_ptr<const Layer> ListedLayer(const ProjectState& state, const std::string& name) {
  const Map& map = state.RequireFocusMap();
  return map.LayerAt(FindLayerIndex(map, name));
}

std::vector<std::string> OfferedFields(const Layer& layer) { return FieldTexts(layer, false); }

std::vector<std::string> OfferedNumericFields(const Layer& layer) {
  return FieldTexts(layer, true);
}

std::vector<std::string> InitLayerRecord(const ProjectState& state, const std::string& name,
                                         LayerRecord& record,
                                         const std::function<void(const Layer&)>& capture) {
  // The record may be partly filled when an error leaves here, so callers should store it only
  // after a normal return. The label field defaults to the first offered one and stays untouched
  // if there is none.
  try {
    const auto layer = ListedLayer(state, name);
    std::vector<std::string> fields = OfferedFields(*layer);
    record.Name = name;
    if (!fields.empty()) record.nameField = fields.front();
    capture(*layer);
    return fields;
  } catch (const std::exception& cause) {
    throw std::runtime_error{Concat("The layer \"", name, "\" could not be added: ", cause.what())};
  }
}

}  // namespace velorin
