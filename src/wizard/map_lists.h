#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "state/project_state.h"

// What the pages offer of the map. Layers are listed in map order, as often as they occur; one
// that cannot be inspected is left out.

namespace velorin {

enum class LayerOffer {
  kPolygons,
  kLines,
  kPoints,
  kRasters,
  // Polygon layers, with or without fields.
  kExtents,
};

std::vector<std::string> OfferedLayers(const ProjectState& state, LayerOffer offer);

// The layer that a list item stands for.
std::shared_ptr<const Layer> ListedLayer(const ProjectState& state, const std::string& name);

// Display texts, without the id and the shape field.
std::vector<std::string> OfferedFields(const Layer& layer);
std::vector<std::string> OfferedNumericFields(const Layer& layer);

// Reads all that a new record needs of the map, so that a page can add the record whole or not at
// all: sets its name and label field, and lets `capture` take the rest. Returns the offered
// fields. A failure throws an error that names the layer.
std::vector<std::string> InitLayerRecord(const ProjectState& state, const std::string& name,
                                         LayerRecord& record,
                                         const std::function<void(const Layer&)>& capture);

}  // namespace velorin
