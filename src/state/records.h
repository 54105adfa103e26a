#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/map/symbol.h"

// What the wizard defines and the writers read. Records hold map layers and fields by name only,
// and opacities as the texts "0" to "1".

namespace velorin {

// In place of a hyperlink field; like the empty text, it means none.
inline constexpr std::string_view kNotDefined = "-not defined-";
// In place of a weed factor.
inline constexpr std::string_view kNoWeeding = "Don't use";

// Decides what a page shows. The writers take colours and width as they stand.
enum class StyleMode { kCurrent = 0, kCustom = 1 };

// How polygons, ovals and rectangles are drawn.
struct OutlinedStyle {
  Color FillColor;
  Color BorderColor;
  float BorderWidth = 0;

  // A symbol without outline gets one of its fill colour and no width.
  static constexpr OutlinedStyle Of(const FillSymbol& symbol) {
    const LineSymbol outline = symbol.outline.value_or(LineSymbol{symbol.color, 0});
    return {symbol.color, outline.color, static_cast<float>(outline.width)};
  }

  // For the records that derive from it.
  OutlinedStyle Style() const { return *this; }
  void SetStyle(const OutlinedStyle& style) { *this = style; }

  bool operator==(const OutlinedStyle&) const = default;
};

// For polygons whose renderer has no fill symbol to give.
inline constexpr FillSymbol kDefaultFillSymbol = [] {
  FillSymbol symbol;
  symbol.outline->width = 0.4;
  return symbol;
}();

// A layer of the map, and the fields that give each feature its label and hyperlink.
struct LayerRecord {
  std::string Name;
  std::string nameField;
  std::string URLField;
};

// Page 1

struct AttributeGroup {
  std::string Name;
  std::vector<std::string> Fields;

  std::size_t FieldCount() const { return Fields.size(); }
};

struct BaseLayerSettings {
  std::string BaseLayerName;
  // The polygons that "a.xml" will hold; features without a shape do not count.
  std::size_t BaseFeatureCount = 0;
  std::string BaseLayerLabelField;
  std::string BaseLayerUrlField;
  std::string BaseLayerOpacity;
  std::vector<AttributeGroup> AttributeGroups;
  StyleMode BaseLayerStyleMode = StyleMode::kCurrent;
  Color BaseLayerFillColor = OutlinedStyle::Of(kDefaultFillSymbol).FillColor;
  Color BaseLayerOutlineColor = OutlinedStyle::Of(kDefaultFillSymbol).BorderColor;
  float BaseLayerOutlineWidth = OutlinedStyle::Of(kDefaultFillSymbol).BorderWidth;
  std::optional<FillSymbol> BaseLayerSymbol;

  std::size_t AttributeGroupCount() const { return AttributeGroups.size(); }

  OutlinedStyle Style() const {
    return {BaseLayerFillColor, BaseLayerOutlineColor, BaseLayerOutlineWidth};
  }
  void SetStyle(const OutlinedStyle& style) {
    BaseLayerFillColor = style.FillColor;
    BaseLayerOutlineColor = style.BorderColor;
    BaseLayerOutlineWidth = style.BorderWidth;
  }
};

// Page 2

struct ServiceComponent {
  std::string ServerHost;
  std::string ServiceName;
  std::string Projection;
  std::string OutputFormat;
  std::string ServerOpacity;
  std::string ServerLegend;
  std::string ServerLayers;
};

// The viewer and the browser both get a host without this prefix.
constexpr std::string_view WithoutHttp(std::string_view host) {
  constexpr std::string_view kPrefix = "http://";
  return host.starts_with(kPrefix) ? host.substr(kPrefix.size()) : host;
}

enum class ServiceKind { kArcIms = 0, kWms = 1 };

struct MapService {
  ServiceKind ServiceType = ServiceKind::kArcIms;
  std::string ServiceCaption;
  bool DefaultService = false;
  std::vector<ServiceComponent> Components;

  std::size_t ComponentCount() const { return Components.size(); }
};

// What background polygon layers and area layers share.
struct PolygonAppearance : OutlinedStyle {
  std::string opacity;
  StyleMode StyleSource = StyleMode::kCurrent;
  // As it was when the layer was added; none for a layer without features.
  std::optional<FillSymbol> Symbol;

  void UseCurrentStyle() {
    StyleSource = StyleMode::kCurrent;
    if (Symbol) SetStyle(Of(*Symbol));
  }
};

struct BackgroundPolygonLayer : LayerRecord, PolygonAppearance {};

struct BackgroundSettings {
  std::vector<MapService> MapServices;
  // Whether the viewer gets the local layers or the services; it never gets both.
  bool UseLocalBackground = false;
  std::vector<std::string> ImageLayerNames;
  std::vector<BackgroundPolygonLayer> BackgroundPolygons;

  std::size_t MapServiceCount() const { return MapServices.size(); }
  std::size_t ImageLayerCount() const { return ImageLayerNames.size(); }
  std::size_t BackgroundPolygonCount() const { return BackgroundPolygons.size(); }
};

// Pages 3 to 5

struct GroupedLayer : LayerRecord {
  // The name in the viewer's menu.
  std::string LName;
  // Numbers the layers of one list's optional groups; given anew by each conversion.
  std::size_t Id = 0;
};

struct AreaLayer : GroupedLayer, PolygonAppearance {};

struct LineLayer : GroupedLayer {
  Color LineColor;
  float BorderWidth = 0;
  // As it was when the layer was added; none when the layer had no feature or no symbol.
  std::optional<LineSymbol> Symbol;
  StyleMode StyleSource = StyleMode::kCurrent;

  // The style dialog edits a line as a fill without outline colour.
  OutlinedStyle Style() const { return {.FillColor = LineColor, .BorderWidth = BorderWidth}; }
  void SetStyle(const OutlinedStyle& style) {
    LineColor = style.FillColor;
    BorderWidth = style.BorderWidth;
  }

  void UseCurrentStyle() {
    StyleSource = StyleMode::kCurrent;
    const LineSymbol symbol = Symbol.value_or(LineSymbol{.color{0, 0, 0}, .width = 1});
    LineColor = symbol.color;
    BorderWidth = static_cast<float>(symbol.width);
  }
};

enum class PointSymbolKind { kOval = 0, kRectangle = 1, kImage = 2 };

struct PointLayer : GroupedLayer, OutlinedStyle {
  // Shown in the viewer's information window.
  std::vector<std::string> AddFields;
  std::optional<SimpleMarkerSymbol> Symbol;
  PointSymbolKind SymbolType = PointSymbolKind::kOval;
  // A step from -10 to +10.
  int size = 0;
  std::string ImageFile;
};

template <class Record>
struct LayerGroup {
  std::string Name;
  std::vector<Record> Layers;

  std::size_t LayerCount() const { return Layers.size(); }
};

// Empty until its page is first shown. Then group 0 is "Foreground", which the viewer always
// draws, and all others are optional groups that its users switch on and off.
template <class Record>
using LayerGroupList = std::vector<LayerGroup<Record>>;

// Page 6

struct ProjectOptions {
  // Put in front of each file name as it stands.
  std::string ProjectFolder;
  std::string MapTitle;
  std::size_t TitleAppearance = 0;
  std::size_t ColorPalette = 0;
  std::string LogoFile;
  std::string MapExtentLayer;
  bool LegendVisible = false;
  bool LabelsVisible = false;
  bool AnnotationVisible = false;
  bool SpeechEnabled = false;
  std::string AnnotationText;
  std::string ObjectOpacity;
  std::size_t ClassificationMethod = 0;
  std::string IntervalCount;
  std::string WeedFactor;
  std::string OutputEncoding;
};

}  // namespace velorin
