#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/map/features.h"
#include "platform/map/spatial_reference.h"
#include "platform/map/symbol.h"

// The map as the converter reads it. Any operation may throw std::exception.

namespace velorin {

class Renderer {
 public:
  virtual ~Renderer() = default;

  // `feature` comes from a search of the renderer's layer that chose no fields.
  virtual Symbol SymbolFor(const Feature& feature) const = 0;
  // Only some renderers have a list of symbols, or a single one.
  virtual Symbol SymbolAt(std::size_t index) const = 0;
  virtual Symbol SingleSymbol() const = 0;
};

// What a layer hands out by pointer or reference lives as long as the layer.
class Layer {
 public:
  virtual ~Layer() = default;

  virtual std::string Name() const = 0;
  // In the map's spatial reference.
  virtual Envelope GetEnvelope() const = 0;
  virtual const SpatialReference& GetSpatialReference() const = 0;
  // Null when the layer offers none.
  virtual const FieldList* GetFieldList() const { return nullptr; }
};

class FeatureLayer : public Layer {
 public:
  // Throws when the layer has lost its source.
  virtual const FeatureClass& GetFeatureClass() const = 0;
  // Throws when the layer is not drawn by a renderer.
  virtual const Renderer& GetRenderer() const = 0;
};

class RasterLayer : public Layer {
 public:
  virtual std::string FilePath() const = 0;
};

template <class Kind>
bool IsLayerOfKind(const Layer& layer) {
  return dynamic_cast<const Kind*>(&layer) != nullptr;
}

// Throws when the layer is of another kind.
template <class Kind>
const Kind& LayerAs(const Layer& layer) {
  if (const auto* found = dynamic_cast<const Kind*>(&layer)) return *found;
  throw std::runtime_error{"The layer \"" + layer.Name() + "\" is not of the kind needed"};
}

class Map {
 public:
  virtual ~Map() = default;

  virtual std::size_t LayerCount() const = 0;
  // Never null.
  virtual std::shared_ptr<const Layer> LayerAt(std::size_t index) const = 0;
  // Never null.
  virtual std::shared_ptr<const SpatialReference> GetSpatialReference() const = 0;
};

class MapDocument {
 public:
  virtual ~MapDocument() = default;

  // Null when no map has the focus.
  virtual std::shared_ptr<const Map> FocusMap() const = 0;
};

}  // namespace velorin
