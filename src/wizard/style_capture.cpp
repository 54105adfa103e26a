/*
 * Reads how a map layer draws its first feature and puts the symbol into a settings record. Each
 * overload goes through WithFirstFeature, which skips its callback for a layer without features,
 * and SymbolAs then keeps a symbol only if it is of the kind the record needs. Polygons try
 * several sources before a default, while lines and points ask once.
 */
#include "wizard/style_capture.h"

#include <exception>
#include <optional>

namespace velorin {
namespace {

// For a layer that has a feature but whose renderer offers no line symbol.
constexpr LineSymbol kDefaultLineSymbol{.width = 1};
constexpr SimpleMarkerSymbol kDefaultMarker{
    .color{255, 0, 0}, .size = 10, .outline_color{0, 0, 255}, .outline_size = 1};

// Calls `use(renderer, feature)` if the layer has a feature.
template <class Use>
void WithFirstFeature(const Layer& layer, const Use& use) {
  const auto& feature_layer = LayerAs<FeatureLayer>(layer);
  const Renderer& renderer = feature_layer.GetRenderer();
  // The cursor is kept in a variable so that it is still alive while `use` works with the feature
  // it returned.
  const auto cursor = feature_layer.GetFeatureClass().Search({});
  if (const Feature* feature = cursor->Next()) use(renderer, *feature);
}

// Nothing when the renderer fails to answer.
template <class Ask>
std::optional<Symbol> TryToGet(const Ask& ask) {
  try {
    return ask();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

template <class Kind>
std::optional<Kind> SymbolAs(const std::optional<Symbol>& symbol) {
  if (symbol && std::holds_alternative<Kind>(*symbol)) return std::get<Kind>(*symbol);
  return std::nullopt;
}

FillSymbol ChooseFillSymbol(const Renderer& renderer, const Feature& feature) {
  // Each further source is asked only if the one before failed or gave something other than a
  // fill. If SymbolFor throws and SymbolAt(0) gives a marker, SingleSymbol decides, and after that
  // the default.
  auto fill = SymbolAs<FillSymbol>(TryToGet([&] { return renderer.SymbolFor(feature); }));
  if (!fill) fill = SymbolAs<FillSymbol>(TryToGet([&] { return renderer.SymbolAt(0); }));
  if (!fill) fill = SymbolAs<FillSymbol>(TryToGet([&] { return renderer.SingleSymbol(); }));
  return fill.value_or(kDefaultFillSymbol);
}

}  // namespace

void CaptureStyle(const Layer& layer, BaseLayerSettings& base) {
  PolygonAppearance captured;
  CaptureStyle(layer, captured);
  // Capturing into a temporary record first lets an empty layer be noticed here, before anything
  // in `base` has changed.
  if (!captured.Symbol) return;
  base.BaseLayerSymbol = captured.Symbol;
  base.SetStyle(captured);
}

void CaptureStyle(const Layer& layer, PolygonAppearance& record) {
  WithFirstFeature(layer, [&](const Renderer& renderer, const Feature& feature) {
    record.Symbol = ChooseFillSymbol(renderer, feature);
  });
  // Comes after the symbol is set, and runs even if the layer has no features.
  record.UseCurrentStyle();
}

void CaptureStyle(const Layer& layer, LineLayer& record) {
  WithFirstFeature(layer, [&](const Renderer& renderer, const Feature& feature) {
    const std::optional<Symbol> symbol = TryToGet([&] { return renderer.SymbolFor(feature); });
    // A feature drawn with no symbol leaves record.Symbol untouched. A failed request or another
    // kind of symbol gets the default line of width 1 instead.
    if (SymbolAs<NoSymbol>(symbol)) return;
    record.Symbol = SymbolAs<LineSymbol>(symbol).value_or(kDefaultLineSymbol);
  });
  record.UseCurrentStyle();
}

void CaptureStyle(const Layer& layer, PointLayer& record) {
  WithFirstFeature(layer, [&](const Renderer& renderer, const Feature& feature) {
    // Asked without TryToGet, so an exception from the renderer reaches the caller; only a symbol
    // of another kind leads to the default marker.
    const SimpleMarkerSymbol marker =
        SymbolAs<SimpleMarkerSymbol>(renderer.SymbolFor(feature)).value_or(kDefaultMarker);
    record.Symbol = marker;
    record.SetStyle({marker.color, marker.outline_color, static_cast<float>(marker.outline_size)});
  });
}

}  // namespace velorin
