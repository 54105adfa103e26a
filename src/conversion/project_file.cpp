/*
 * Writes layers.xml, which gives the viewer the map's extent, options, layers and layer groups.
 * The entry point clears the old transform and renumbers the optional layers, then a writer object
 * measures the extent, stores the transform in the shared project state and writes the elements
 * from top to bottom. Texts from the settings are escaped where they are put into an element; the
 * small helpers that build markup insert what they are given. The bar's total is counted
 * beforehand, so the count and the calls that advance the bar must change together.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "conversion/color_schemes.h"
#include "conversion/coordinates.h"
#include "conversion/layer_lists.h"
#include "conversion/lookup.h"
#include "conversion/number_text.h"
#include "conversion/writers.h"
#include "platform/system/text.h"
#include "state/settings.h"

namespace velorin {
namespace {

constexpr WriterReport kReport{
    .start = "Writing layers.xml file ... ",
    .error = "Error writing layers.xml file!",
    .completion = " completed. Please wait as map layers are converted to XML.",
};

// The content goes in as it is, so texts must be escaped before the call.
std::string Element(std::string_view tag, std::string_view content) {
  return Concat("<", tag, ">", content, "</", tag, ">");
}

// The leading blank lets the result follow a tag name or another attribute directly. The value
// must already be escaped, or a quote in it would end the attribute.
std::string Attribute(std::string_view name, std::string_view value) {
  return Concat(" ", name, "=\"", value, "\"");
}

// Rounds down, not toward zero: -2.5 becomes "-3".
std::string FloorText(double value) { return NumberText(std::floor(value)); }

std::string_view FlagText(bool flag) { return flag ? "-1" : "0"; }

bool IsUtm(const std::string& reference_name) {
  return reference_name.find("UTM") != std::string::npos;
}

// "GCS" also occurs within the words of projected references: "CGCS2000", "InGCS".
bool IsGeographic(const std::string& reference_name) {
  // Compares with the ASCII ranges, so the result does not depend on the locale.
  const auto is_letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  // Skips each match that follows a letter. In "CGCS2000" the match at 1 follows a "C" and there
  // is no other, so the result is false; in "GCS_WGS_1984" the match at 0 counts at once.
  std::size_t at = reference_name.find("GCS");
  while (at != std::string::npos && at > 0 && is_letter(reference_name[at - 1])) {
    at = reference_name.find("GCS", at + 1);
  }
  return at != std::string::npos;
}

// UTM is tested first, so a name that holds both marks counts as UTM. A reference of neither kind
// is given by its full name.
std::string GetProjectionType(const std::string& reference_name) {
  if (IsUtm(reference_name)) return "UTM";
  return IsGeographic(reference_name) ? "GEO" : reference_name;
}

// The zone is what follows the last underscore: "WGS_1984_UTM_Zone_33N" gives "33N". A UTM name
// without an underscore is returned whole.
std::string GetUtmZone(const std::string& reference_name) {
  if (!IsUtm(reference_name)) return "0";
  const std::size_t last = reference_name.rfind('_');
  return last == std::string::npos ? reference_name : reference_name.substr(last + 1);
}

// Ids run on through the groups instead of starting again in each: with two layers in group 1 and
// three in group 2 they are 0, 1 and 2, 3, 4. Group 0 is left out, as it is in WriteGroups. Each
// list of groups is numbered from 0, so an id is unique only among layers of its own kind.
template <class Record>
void NumberOptionalLayers(LayerGroupList<Record>& groups) {
  std::size_t next_id = 0;
  for (std::size_t g = 1; g < groups.size(); ++g) {
    for (Record& layer : groups[g].Layers) layer.Id = next_id++;
  }
}

// The 6 is made up of the bar's starting value 1, the four Step() calls in Write() and the final
// value that WriteLayersXml sets. The rest is one step for each item written: two attribute groups
// and three layers alone give 11.
std::size_t CountSteps(const ProjectState& state) {
  const BackgroundSettings& background = state.BackgroundSettings;
  return 6 + state.BaseLayerSettings.AttributeGroupCount() + background.MapServiceCount() +
         background.ImageLayerCount() + background.BackgroundPolygonCount() +
         CountLayers(state.AreaGroups) + CountLayers(state.LineGroups) +
         CountLayers(state.PointGroups);
}

// Writes the file once. Constructing it already creates the file, and Write() closes it at the
// end.
class ProjectFile {
 public:
  explicit ProjectFile(Conversion& conversion)
      : conversion_{conversion},
        state_{conversion.state},
        file_{conversion.CreateXmlFile("layers.xml")} {}

  void Write() {
    Line(R"(<project><globals ext="" lt="default">)");
    // Everything below that dereferences the transform relies on this assignment, and so do the
    // later writers. If measuring throws, the transform stays empty.
    state_.Transform = MeasureExtent();
    Step();
    WriteGeometry(*state_.Transform);
    WriteOptions(*state_.Transform->MapSpatialReference);
    Step();
    const BackgroundSettings& background = state_.BackgroundSettings;
    // Remote services belong inside the globals element, while a local background is written as
    // ordinary layers after the base layer. A project has one or the other.
    if (!background.UseLocalBackground) WriteServices(background.MapServices);
    Line("</globals>");

    WriteBaseLayer();
    if (background.UseLocalBackground) WriteLocalBackground(*state_.Transform);
    WriteLayers(state_.AreaGroups, kAreaNames);
    WriteLayers(state_.LineGroups, kLineNames);
    WriteLayers(state_.PointGroups, kPointNames);

    WriteGroups(state_.PointGroups, kPointNames);
    Step();
    WriteGroups(state_.LineGroups, kLineNames);
    Step();
    WriteGroups(state_.AreaGroups, kAreaNames);
    Line("</project>");
    file_.Close();
  }

 private:
  template <class... Pieces>
  void Line(const Pieces&... pieces) {
    file_.WriteLine(Concat(pieces...));
  }

  // Increments first: the bar already stands at 1, so the first call shows 2.
  void Step() { conversion_.progress.SetBarValue(++step_); }

  std::string Escaped(std::string_view text) const { return conversion_.xml.XmlEscape(text); }

  // The extent comes from the layer chosen in the options, but the spatial reference is that of
  // the whole map.
  CoordinateTransform MeasureExtent() const {
    const Map& map = state_.RequireFocusMap();
    const auto layer = map.LayerAt(FindLayerIndex(map, state_.ProjectOptions.MapExtentLayer));
    const Envelope extent = LayerAs<FeatureLayer>(*layer).GetEnvelope();
    return MakeTransform(extent, map.GetSpatialReference());
  }

  void WriteGeometry(const CoordinateTransform& transform) {
    const double factor = transform.ScaleFactor;
    const Envelope& extent = transform.ExtentEnvelope;
    Line("<inicoor>", Element("x", FloorText(factor * extent.Width())),
         Element("y", FloorText(factor * extent.Height())), "</inicoor>");
    Line("<shift>", Element("x", FloorText(transform.MapShiftX)),
         Element("y", FloorText(transform.MapShiftY)), "</shift>");
    Line(Element("factor", NumberText(factor)));
    // The display is 650 wide and its height keeps the extent's proportions: an extent of 200 by
    // 100 gives 325. With a width of zero the quotient is not finite, and NumberText throws.
    Line("<disp><wid>650</wid>", Element("hei", FloorText(extent.Height() / extent.Width() * 650)),
         "<left>0</left><top>40</top></disp>");
    Line("<leg><left>10</left><wid>40</wid><hei>5</hei><textoffset>3</textoffset>");
    Line("<vertpad>18</vertpad><boxwid>240</boxwid></leg>");
  }

  void WriteOptions(const SpatialReference& reference) {
    const ProjectOptions& options = state_.ProjectOptions;
    Line("<header>", Element("txt", Escaped(options.MapTitle)),
         Element("flag", std::to_string(options.TitleAppearance)),
         Element("icon", Escaped(options.LogoFile)), "<exi>main.htm</exi></header>");
    Line(Element("annot", Escaped(options.AnnotationText)));
    Line("<visib>", Element("leg", FlagText(options.LegendVisible)),
         Element("anno", FlagText(options.AnnotationVisible)),
         Element("labl", FlagText(options.LabelsVisible)),
         Element("speak", FlagText(options.SpeechEnabled)),
         Element("opac", Escaped(options.ObjectOpacity)), "</visib>");
    const std::string name = reference.Name();
    // The id begins with a blank, since viewers may compare it as text.
    Line("<proj", Attribute("id", SignedNumberText(reference.Code())), ">",
         Element("typ", Escaped(GetProjectionType(name))),
         Element("zon", Escaped(GetUtmZone(name))), "</proj>");
    // The interval count is free text, of which only the leading number is used: "5 classes" gives
    // 5, and a text without a number gives 0.
    Line("<opts>", Element("numint", NumberText(LeadingNumber(options.IntervalCount))),
         Element("method", std::to_string(options.ClassificationMethod)), "</opts>");
    Line(Element("colorlist",
                 "#FFFF99,#FFFF33,#FFCC33,#FF9900,#FF6600,#FF3300,#CC3300,#990000,#660000"));
    Line(Element("clrs", kColorSchemes.at(options.ColorPalette).colors));
  }

  void WriteServices(const std::vector<MapService>& services) {
    if (services.empty()) return;
    // The default is given by its position counted from 1, with 0 for none. If the second of three
    // services is marked, the result is 2; if several are marked, the first one counts.
    const auto marked = std::ranges::find(services, true, &MapService::DefaultService);
    const auto default_number = marked == services.end() ? 0 : marked - services.begin() + 1;
    Line("<imageservers",
         Attribute("imageScript", Escaped(kImageScriptAddress.Read(conversion_.system))),
         Attribute("isdefault", std::to_string(default_number)), ">");
    for (const MapService& service : services) {
      const bool is_wms = service.ServiceType == ServiceKind::kWms;
      Line("<is", Attribute("type", is_wms ? "WMS" : "ArcIMS"),
           Attribute("name", Escaped(service.ServiceCaption)), ">");
      for (const ServiceComponent& component : service.Components) {
        WriteComponent(component, is_wms);
      }
      Line("</is>");
      Step();
    }
    Line("</imageservers>");
  }

  void WriteComponent(const ServiceComponent& component, bool is_wms) {
    // The viewer asks remote servers for latitude and longitude only.
    std::string line =
        Concat("<is_part", Attribute("host", Escaped(WithoutHttp(component.ServerHost))),
               Attribute("service", Escaped(component.ServiceName)), Attribute("proj", "4326"));
    // An empty layer list or legend drops the whole attribute instead of writing an empty one.
    if (!component.ServerLayers.empty()) {
      line += Attribute("layers", Escaped(component.ServerLayers));
    }
    line += Attribute("opacity", Escaped(component.ServerOpacity));
    // The value of "other" is written already escaped; an XML parser reads it as
    // "&Styles=&transparent=TRUE".
    if (is_wms) {
      Append(line, Attribute("format", Escaped(component.OutputFormat)),
             Attribute("other", "&amp;Styles=&amp;transparent=TRUE"));
    }
    if (!component.ServerLegend.empty()) {
      line += Attribute("legend", conversion_.xml.XmlEscapeUrl(component.ServerLegend));
    }
    Line(line, "/>");
  }

  // The source "a" is the stem of the file that WriteBaseLayerXml writes. Each "v" element then
  // ties the name of an attribute group to the stem of its value file, by the group's index.
  void WriteBaseLayer() {
    const BaseLayerSettings& base = state_.BaseLayerSettings;
    Line(R"(<l lt="base"><s>a</s>)", Element("n", std::to_string(base.BaseFeatureCount)),
         Element("rend", PolygonRendering(base.Style(), base.BaseLayerOpacity)));
    for (std::size_t i = 0; i < base.AttributeGroupCount(); ++i) {
      Line("<v>", Element("name", Escaped(base.AttributeGroups[i].Name)),
           Element("s", AttributeFileStem(i)), "</v>");
      Step();
    }
    Line("</l>");
  }

  // Polygons come before images. Neither gets a menu entry, so the viewer receives no id or name
  // for them. An image is referred to by its file name, without the folder.
  void WriteLocalBackground(const CoordinateTransform& transform) {
    const BackgroundSettings& background = state_.BackgroundSettings;
    for (std::size_t i = 0; i < background.BackgroundPolygonCount(); ++i) {
      WriteLayer("backr", BackgroundFileStem(i), "", Rendering(background.BackgroundPolygons[i]));
    }
    for (const std::string& name : background.ImageLayerNames) {
      const auto layer = RequireLayer(state_.RequireFocusMap(), name);
      const std::string path = LayerAs<RasterLayer>(*layer).FilePath();
      WriteLayer("backr", Escaped(conversion_.system.Files().FileName(path)), "",
                 ImageRendering(layer->GetEnvelope(), transform));
    }
  }

  // Only optional layers get a menu entry, with the id that NumberOptionalLayers gave them.
  // WriteGroups repeats these ids, which is how the viewer can match layers to groups.
  template <class Record>
  void WriteLayers(const LayerGroupList<Record>& groups, const LayerListNames& names) {
    ForEachLayer(groups, names, [&](const Record& layer, bool in_foreground, const auto& stem) {
      if (in_foreground) return WriteLayer(names.foreground_type, stem, "", Rendering(layer));
      const std::string menu_entry =
          Element("id", std::to_string(layer.Id)) + Element("name", Escaped(layer.LName));
      WriteLayer(names.optional_type, stem, menu_entry, Rendering(layer));
    });
  }

  // The source and the menu entry are inserted as finished markup. The step taken here is the one
  // that CountSteps allows for each layer.
  void WriteLayer(std::string_view type, std::string_view source, std::string_view menu_entry,
                  std::string_view rendering) {
    Line("<l", Attribute("lt", type), ">", Element("s", source), menu_entry,
         Element("rend", rendering), "</l>");
    Step();
  }

  // The ids are joined in layer order, as in "2,3,4". Starting at 1 matches the numbering, which
  // gives group 0 no ids.
  template <class Record>
  void WriteGroups(const LayerGroupList<Record>& groups, const LayerListNames& names) {
    for (std::size_t g = 1; g < groups.size(); ++g) {
      std::vector<std::string> ids;
      for (const Record& layer : groups[g].Layers) ids.push_back(std::to_string(layer.Id));
      Line("<g", Attribute("gt", names.optional_type), ">",
           Element("name", Escaped(groups[g].Name)), Element("ids", Join(ids, ",")), "</g>");
    }
  }

  // The parts are positional. A border width of 0.5 and an opacity text of "0.4" give, for
  // example, "#000000,.5,0,#FF000A,0.4": the width loses its leading zero, the opacity stays as
  // entered.
  std::string PolygonRendering(const OutlinedStyle& style, std::string_view opacity) const {
    return Concat(ColorText(style.BorderColor), ",", NumberText(style.BorderWidth), ",0,",
                  ColorText(style.FillColor), ",", Escaped(opacity));
  }

  std::string Rendering(const PolygonAppearance& layer) const {
    return PolygonRendering(layer, layer.opacity);
  }

  static std::string Rendering(const LineLayer& layer) {
    return Concat(ColorText(layer.LineColor), ",", NumberText(layer.BorderWidth));
  }

  // An image symbol has only a file and a size, without colors or border. Any kind other than
  // image and oval is written as "rect".
  std::string Rendering(const PointLayer& layer) const {
    const std::string size = std::to_string(layer.size);
    if (layer.SymbolType == PointSymbolKind::kImage) {
      return Concat(Escaped(layer.ImageFile), ",", size);
    }
    return Concat(layer.SymbolType == PointSymbolKind::kOval ? "oval," : "rect,", size, ",",
                  ColorText(layer.FillColor), ",", ColorText(layer.BorderColor), ",",
                  NumberText(layer.BorderWidth));
  }

  // All four edges are measured from the extent's lower left corner, then scaled and rounded. With
  // that corner at (100, 200), a factor of 10 and an image from (90, 205) to (110, 215), the text
  // is "image,-100,50,100,150"; an image that reaches beyond the extent gets negative numbers.
  static std::string ImageRendering(const Envelope& image, const CoordinateTransform& transform) {
    const Envelope& extent = transform.ExtentEnvelope;
    std::string text = "image";
    for (const double distance : {image.XMin - extent.XMin, image.YMin - extent.YMin,
                                  image.XMax - extent.XMin, image.YMax - extent.YMin}) {
      Append(text, ",", NumberText(RoundHalfToEven(distance * transform.ScaleFactor)));
    }
    return text;
  }

  const Conversion& conversion_;
  ProjectState& state_;
  TextFile file_;
  // Must equal the value at which StartBar shows the bar.
  std::size_t step_ = 1;
};

}  // namespace

void WriteLayersXml(Conversion& conversion) {
  // Before anything can fail: the later writers must see neither the transform nor the ids of an
  // earlier conversion.
  ProjectState& state = conversion.state;
  state.Transform.reset();
  NumberOptionalLayers(state.AreaGroups);
  NumberOptionalLayers(state.LineGroups);
  NumberOptionalLayers(state.PointGroups);

  conversion.RunWriter(kReport, [&](const Conversion::Announce& announce) {
    const std::size_t last_step = CountSteps(state);
    conversion.progress.StartBar(last_step);
    announce();
    // The temporary writer is gone by the end of this statement, before the bar moves to its last
    // value.
    ProjectFile{conversion}.Write();
    conversion.progress.SetBarValue(last_step);
  });
}

}  // namespace velorin
