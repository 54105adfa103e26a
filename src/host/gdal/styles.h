#pragma once

#include "platform/map/map.h"

namespace velorin::host {

// Draws a feature by its OGR style, and one without in the layer's default symbol.
class StyleRenderer final : public Renderer {
 public:
  // `position` is the layer's place in the map, which picks its default colour.
  StyleRenderer(ShapeKind kind, std::size_t position);

  Symbol SymbolFor(const Feature& feature) const override;
  Symbol SymbolAt(std::size_t index) const override;
  Symbol SingleSymbol() const override { return default_symbol_; }

 private:
  Symbol default_symbol_;
};

}  // namespace velorin::host
