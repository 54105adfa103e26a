// The files of pages 2 to 5: background polygons, areas, lines and points.

#include <type_traits>

#include "conversion/layer_file.h"
#include "conversion/layer_lists.h"
#include "conversion/writers.h"
#include "platform/system/text.h"

namespace velorin {
namespace {

// Serves polygons and lines alike. ShapeToCoordinates weeds and projects the reader's copy in
// place, so the shape no longer holds the layer's own coordinates afterwards. If it throws, the
// half-built line is dropped, because WriteLayerFile writes a line only after this returns.
bool BuildShapeLine(FeatureReader& feature, std::string& line) {
  Append(line, "<l><name>", feature.EscapedLabel(), "</name>", feature.GetUrlElement());
  feature.Coordinates().ShapeToCoordinates(feature.GetShape(), line);
  line += "</l>";
  return true;
}

// The viewer knows no multipoints: each member becomes a point of its own.
bool BuildPointLines(FeatureReader& feature, std::string& lines) {
  // These belong to the feature, not to its members, so they are read and escaped once and
  // repeated for each point.
  const std::string label = feature.EscapedLabel();
  const std::string url = feature.GetUrlElement();
  const std::string values = feature.Values();
  for (const Point point : feature.GetShape().points) {
    // Only separates lines: three members need two line ends here, and WriteLayerFile's WriteLine
    // finishes the last one. This relies on the text being empty when a feature starts.
    if (!lines.empty()) lines += TextFile::kLineEnd;
    Append(lines, "<p><name>", label, "</name><c>", feature.Coordinates().PointToCoordinates(point),
           "</c>", url, "<v>", values, "</v></p>");
  }
  return true;
}

// Shared by the background and the area files, which differ only in their reports, names and
// feature kinds.
constexpr LayerFileFormat kPolygonFormat{
    .root = "ls",
    .shape_kind = ShapeKind::kPolygon,
    .no_fields_alert = "Error in conversion process...",
    .build_line = BuildShapeLine,
};

constexpr WriterReport kBackgroundReport{
    .start = "Writing background area layers ... ",
    .error = "Error writing background area layer XML files!",
};

// Everything in which the area, line and point writers differ, so that WriteGroupList can serve
// all three. The two feature kinds are the words used in the log when a feature is skipped.
struct GroupListWriter {
  WriterReport report;
  LayerListNames names;
  LayerFileFormat format;
  std::string_view foreground_feature_kind;
  std::string_view optional_feature_kind;
};

constexpr GroupListWriter kAreaWriter{
    .report{.start = "Writing area layers ...", .error = "Error writing area layer XML files!"},
    .names = kAreaNames,
    .format = kPolygonFormat,
    .foreground_feature_kind = "foreground polygon",
    .optional_feature_kind = "area feature",
};

// Without an alert a line layer that offers no field list still gets past OpenLayer. A label or
// hyperlink field that its record names then throws at the first feature whose line needs it.
constexpr GroupListWriter kLineWriter{
    .report{.start = "Writing line layers ...", .error = "Error writing line layer XML files!"},
    .names = kLineNames,
    .format{
        .root = "ls",
        .shape_kind = ShapeKind::kPolyline,
        .no_fields_alert = nullptr,
        .build_line = BuildShapeLine,
    },
    .foreground_feature_kind = "foreground line",
    .optional_feature_kind = "line feature",
};

constexpr GroupListWriter kPointWriter{
    .report{.start = "Writing point layers ...", .error = "Error writing point layer XML files!"},
    .names = kPointNames,
    .format{
        .root = "ps",
        .shape_kind = ShapeKind::kPoints,
        .no_fields_alert = "Error in point layer conversion...",
        .build_line = BuildPointLines,
    },
    .foreground_feature_kind = "point",
    .optional_feature_kind = "point",
};

// Writes one file per layer of the groups. An exception from one layer leaves the loop, so the
// layers after it in the same list are not written.
template <class Record>
void WriteGroupList(Conversion& conversion, const GroupListWriter& writer,
                    const LayerGroupList<Record>& groups) {
  // The stem comes from ForEachLayer: the first foreground area layer goes to "fr0.xml", an
  // optional one with Id 7 to "r7.xml". The LayerFile only refers to the record and its field
  // names, which outlive this call.
  const auto write_layer = [&](const Record& layer, bool in_foreground, const std::string& stem) {
    LayerFile file{
        .name = stem + ".xml",
        .feature_kind =
            in_foreground ? writer.foreground_feature_kind : writer.optional_feature_kind,
        .record = layer,
    };
    // Only point layers carry extra values. The titles are joined in the order of AddFields, the
    // same order in which FeatureReader::Values joins the values, so the two lists match by
    // position.
    if constexpr (std::is_same_v<Record, PointLayer>) {
      file.value_fields = layer.AddFields;
      file.heading =
          Concat("<titles>", conversion.xml.XmlEscape(Join(layer.AddFields, "|")), "</titles>");
    }
    WriteLayerFile(conversion, writer.format, file);
  };
  conversion.RunWriter(writer.report, [&](const Conversion::Announce& announce) {
    if (CountLayers(groups) > 0) announce();
    ForEachLayer(groups, writer.names, write_layer);
  });
}

}  // namespace

void WriteBackgroundPolygonXmlFiles(Conversion& conversion) {
  conversion.RunWriter(kBackgroundReport, [&](const Conversion::Announce& announce) {
    const BackgroundSettings& background = conversion.state.BackgroundSettings;
    // Image layers and map services also count for the announcement, though the loop below writes
    // files for polygons only.
    if (background.BackgroundPolygonCount() > 0 || background.ImageLayerCount() > 0 ||
        background.MapServiceCount() > 0) {
      announce();
    }
    // Written on either tab, although "layers.xml" lists them only for the local one.
    for (std::size_t i = 0; i < background.BackgroundPolygonCount(); ++i) {
      // Numbered by position, so the third background polygon goes to "d2.xml".
      const LayerFile file{.name = BackgroundFileStem(i) + ".xml",
                           .feature_kind = "background polygon",
                           .record = background.BackgroundPolygons[i]};
      WriteLayerFile(conversion, kPolygonFormat, file);
    }
  });
}

void WriteAreaLayerXmlFiles(Conversion& conversion) {
  WriteGroupList(conversion, kAreaWriter, conversion.state.AreaGroups);
}

void WriteLineLayerXmlFiles(Conversion& conversion) {
  WriteGroupList(conversion, kLineWriter, conversion.state.LineGroups);
}

void WritePointLayerXmlFiles(Conversion& conversion) {
  WriteGroupList(conversion, kPointWriter, conversion.state.PointGroups);
}

}  // namespace velorin
