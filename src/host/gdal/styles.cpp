/*
 * Turns a feature's OGR style string into the symbol to draw it with. A default symbol, fixed at
 * construction by the shape kind and the layer's position, both decides which tools are looked for
 * and fills gaps in what they say. SymbolFor parses the string into a short-lived FeatureStyle and
 * visits the default with it, so a brush in a line's style has no effect.
 */
#include "host/gdal/styles.h"

#include <ogr_featurestyle.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "host/gdal/gdal_feature.h"

namespace velorin::host {
namespace {

struct Hue {
  Color light;
  Color dark;
};

// Positions wrap round by remainder: with eight pairs, the layer at position 9 gets 9 % 8 = 1, the
// same pair as position 1.
constexpr auto kHues = std::to_array<Hue>({
    {{0xF3, 0xE3, 0xB5}, {0x8C, 0x6D, 0x31}},
    {{0xA6, 0xCE, 0xE3}, {0x1F, 0x78, 0xB4}},
    {{0xFB, 0xB4, 0xAE}, {0xB8, 0x3A, 0x2E}},
    {{0xB2, 0xDF, 0x8A}, {0x33, 0x80, 0x2C}},
    {{0xCA, 0xB2, 0xD6}, {0x6A, 0x3D, 0x9A}},
    {{0xFD, 0xBF, 0x6F}, {0xC8, 0x64, 0x00}},
    {{0x8D, 0xD3, 0xC7}, {0x1B, 0x7A, 0x6B}},
    {{0xF1, 0xB6, 0xDA}, {0xA8, 0x27, 0x74}},
});

// A width in ground units has no size on a screen until there is a scale.
constexpr double kNominalScale = 10'000;

Symbol DefaultSymbol(ShapeKind kind, const Hue& hue) {
  if (kind == ShapeKind::kPolygon) return FillSymbol{hue.light, LineSymbol{hue.dark, 1}};
  if (kind == ShapeKind::kPolyline) return LineSymbol{hue.dark, 1.5};
  return SimpleMarkerSymbol{.color = hue.light, .outline_color = hue.dark, .outline_size = 1};
}

// One feature's style string: a list of pens, brushes, symbols and labels.
class FeatureStyle {
 public:
  explicit FeatureStyle(const char* text) { parts_.InitStyleString(text); }

  // A brush without a pen gives a fill with no outline, not the default one. A pen without a brush
  // keeps the default fill colour.
  Symbol operator()(const FillSymbol& fallback) {
    const auto brush = First<OGRStyleBrush>(OGRSTCBrush);
    const auto pen = First<OGRStylePen>(OGRSTCPen);
    if (!brush && !pen) return fallback;
    FillSymbol fill{fallback.color, std::nullopt};
    if (brush) fill.color = ColorOf(*brush, OGRSTBrushFColor).value_or(fallback.color);
    // "ogr-pen-1" is the pen that draws nothing.
    if (pen && TextOf(*pen, OGRSTPenId).find("ogr-pen-1") == std::string::npos) {
      fill.outline = LineOf(*pen, fallback.outline.value_or(LineSymbol{}));
    }
    return fill;
  }

  Symbol operator()(const LineSymbol& fallback) {
    const auto pen = First<OGRStylePen>(OGRSTCPen);
    return pen ? LineOf(*pen, fallback) : fallback;
  }

  Symbol operator()(const SimpleMarkerSymbol& fallback) {
    const auto symbol = First<OGRStyleSymbol>(OGRSTCSymbol);
    if (!symbol) return fallback;
    // The ids of drawn symbols are like "ogr-sym-3"; any other names an image.
    const std::string id = TextOf(*symbol, OGRSTSymbolId);
    // A style without an id is still a drawn marker, so an empty id must not end up as an image.
    if (!id.empty() && id.find("-sym-") == std::string::npos) return PictureMarkerSymbol{};
    const Color color = ColorOf(*symbol, OGRSTSymbolColor).value_or(fallback.color);
    // Without an outline colour the outline gets size 0, so the default's outline does not appear
    // around a styled marker.
    const std::optional<Color> outline = ColorOf(*symbol, OGRSTSymbolOColor);
    return SimpleMarkerSymbol{.color = color,
                              .size = SizeOf(*symbol, OGRSTSymbolSize).value_or(fallback.size),
                              .outline_color = outline.value_or(color),
                              .outline_size = outline ? 1.0 : 0.0};
  }

  // std::visit needs a call for each alternative of Symbol. The overloads above win for their
  // exact types, and the rest come back unchanged.
  Symbol operator()(const auto& fallback) { return fallback; }

 private:
  template <class Tool>
  std::unique_ptr<Tool> First(OGRSTClassId type) {
    for (int i = 0; i < parts_.GetPartCount(); ++i) {
      std::unique_ptr<OGRStyleTool> tool{parts_.GetPart(i)};
      if (!tool || tool->GetType() != type) continue;
      // Must come before a size is read. A width of 10 ground units becomes 10 / 10,000 = 0.001 m,
      // or about 2.8 points.
      tool->SetUnit(OGRSTUPoints, kNominalScale);
      // The cast holds only because the type was compared above, so `Tool` and `type` must name
      // the same kind.
      return std::unique_ptr<Tool>{static_cast<Tool*>(tool.release())};
    }
    return nullptr;
  }

  static std::string TextOf(auto& tool, auto parameter) {
    GBool missing = FALSE;
    const char* text = tool.GetParamStr(parameter, missing);
    return missing != 0 || text == nullptr ? "" : text;
  }

  static std::optional<double> SizeOf(auto& tool, auto parameter) {
    GBool missing = FALSE;
    const double size = tool.GetParamDbl(parameter, missing);
    constexpr double kBeyondAnyScreen = 1e6;
    // NaN fails these comparisons and so counts as missing; 0 is kept.
    if (missing == 0 && size >= 0 && size < kBeyondAnyScreen) return size;
    return std::nullopt;
  }

  static std::optional<Color> ColorOf(auto& tool, auto parameter) {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    // Alpha is parsed because the call demands it, then dropped: #FF000080 gives FF, 00, 00.
    if (tool.GetRGBFromString(TextOf(tool, parameter).c_str(), red, green, blue, alpha) == 0) {
      return std::nullopt;
    }
    return Color{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                 static_cast<std::uint8_t>(blue)};
  }

  // Colour and width fall back separately: a pen with a colour alone keeps a default line's width
  // of 1.5.
  static LineSymbol LineOf(OGRStylePen& pen, const LineSymbol& fallback) {
    return {ColorOf(pen, OGRSTPenColor).value_or(fallback.color),
            SizeOf(pen, OGRSTPenWidth).value_or(fallback.width)};
  }

  OGRStyleMgr parts_;
};

}  // namespace

StyleRenderer::StyleRenderer(ShapeKind kind, std::size_t position)
    : default_symbol_{DefaultSymbol(kind, kHues[position % kHues.size()])} {}

Symbol StyleRenderer::SymbolFor(const Feature& feature) const {
  // Throws std::bad_cast for a feature of another class.
  const char* text = dynamic_cast<const GdalFeature&>(feature).StyleString();
  if (text == nullptr) return default_symbol_;
  FeatureStyle style{text};
  return std::visit(style, default_symbol_);
}

Symbol StyleRenderer::SymbolAt(std::size_t /*index*/) const {
  throw std::runtime_error{"the layer has no list of symbols"};
}

}  // namespace velorin::host
