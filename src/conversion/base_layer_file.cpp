/*
 * Writes "a.xml" with one r element for each polygon that has a label point, and gathers the
 * attribute values in the same pass so that the attribute files need no second one.
 * CountBasePolygons applies the same test beforehand, when the layer is chosen. The two must stay
 * in step, because a difference in their counts makes the writer fail.
 */
#include <utility>

#include "conversion/base_polygons.h"
#include "conversion/layer_file.h"
#include "conversion/writers.h"
#include "platform/map/label_point.h"
#include "platform/system/text.h"

namespace velorin {
namespace {

bool BuildBasePolygonLine(FeatureReader& feature, std::string& line) {
  Shape& polygon = feature.GetShape();
  // Tested before anything is appended, so a polygon that is left out adds nothing to the line.
  if (!HasLabelPoint(polygon)) return false;
  // Kept in a variable because its c_str() is used in the call below.
  const std::string url = feature.GetUrlElement();
  LayerCoordinates& coordinates = feature.Coordinates();
  // Without a link an empty URL element is written, so each r element has the same children.
  Append(line, "<r><name>", feature.EscapedLabel(), "</name>",
         url.empty() ? "<URL></URL>" : url.c_str(), "<labelpos>",
         coordinates.LabelPosition(LabelPoint(polygon)), "</labelpos>");
  coordinates.ShapeToCoordinates(polygon, line);
  line += "</r>";
  return true;
}

constexpr WriterReport kReport{
    .start = "Writing base thematic layer ... ",
    .error = "Error writing base thematic layer XML file!",
    .completion = " completed. Please wait for remaining layers to convert. ",
};

constexpr LayerFileFormat kFormat{
    .root = "rs",
    .shape_kind = ShapeKind::kPolygon,
    .no_fields_alert = "Error in conversion process...",
    .build_line = BuildBasePolygonLine,
};

}  // namespace

std::size_t CountBasePolygons(const FeatureClass& features) {
  // The empty list asks for no attribute fields, as only the shapes matter for the count.
  const auto cursor = features.Search({.fields = std::vector<std::size_t>{}});
  std::size_t count = 0;
  // One shape is reused for all features instead of creating a new one each time.
  Shape shape;
  while (const Feature* feature = cursor->Next()) {
    feature->CopyShape(shape);
    if (HasLabelPoint(shape)) ++count;
  }
  return count;
}

void WriteBaseLayerXml(Conversion& conversion) {
  conversion.RunWriter(kReport, [&](const Conversion::Announce& announce) {
    const BaseLayerSettings& base = conversion.state.BaseLayerSettings;
    const LayerRecord record{base.BaseLayerName, base.BaseLayerLabelField, base.BaseLayerUrlField};
    // Local until the file has been written. If that fails, base_values is not filled from half a
    // pass, and the attribute writer can read the layer itself.
    ValueLists values{base.AttributeGroups, conversion.xml, conversion.field_text};
    const LayerFile file{
        .name = "a.xml",
        .feature_kind = "base polygon",
        .record = record,
        .value_fields = values.Fields(),
        .on_open = announce,
        .on_written = [&](const FeatureReader& polygon) { polygon.AddValuesTo(values); },
    };
    WriteLayerFile(conversion, kFormat, file);
    // Handed over before the count is checked, so the attribute files can use the lists even if
    // the check fails. With 200 polygons counted and 199 written, this writer reports an error but
    // the lists remain.
    conversion.base_values.emplace(std::move(values));

    // "layers.xml" has already promised the viewer the count taken when the layer was chosen.
    if (conversion.base_values->PolygonCount() != base.BaseFeatureCount) {
      throw std::runtime_error{"The base layer has changed since it was chosen"};
    }
  });
}

}  // namespace velorin
