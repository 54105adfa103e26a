/*
 * Writes one XML file for each attribute group of the base layer, with one list of values per
 * field. The lists normally come from the writer of "a.xml" through the conversion's base_values.
 * If they are not there, the first file that needs them reads the layer again and leaves them in
 * the shared optional for the files after it.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "conversion/layer_file.h"
#include "conversion/layer_lists.h"
#include "conversion/writers.h"
#include "platform/map/label_point.h"
#include "platform/system/text.h"

namespace velorin {
namespace {

constexpr WriterReport kReport{
    .start = "Writing base thematic layer attributes ...",
    .error = "Error writing base thematic layer attribute XML files!",
    .error_hides_bar = false,
};

// The lists that "a.xml" would have left, had it been finished.
ValueLists ReadValueLists(const Conversion& conversion, const FeatureLayer& layer,
                          std::size_t bar_steps) {
  const BaseLayerSettings& base = conversion.state.BaseLayerSettings;
  ValueLists values{base.AttributeGroups, conversion.xml, conversion.field_text};
  // The record is empty because only the value fields are needed here, neither label nor link.
  FeatureReader feature{conversion, layer, LayerRecord{}, values.Fields()};
  while (feature.Next()) {
    // The same test as for "a.xml", so that the lists cover the same polygons.
    if (!HasLabelPoint(feature.GetShape())) continue;
    feature.AddValuesTo(values);
    const std::size_t count = values.PolygonCount();
    // The larger of the two counts keeps the bar from passing 1 + bar_steps if the layer has
    // grown. With 4 steps and 50 of 200 polygons read, the bar is at 2.
    conversion.progress.SetBarValue(1 + bar_steps * count / std::max(base.BaseFeatureCount, count));
  }
  return values;
}

void WriteAttributeFile(const Conversion& conversion, std::size_t number,
                        std::optional<ValueLists>& values) {
  const BaseLayerSettings& base = conversion.state.BaseLayerSettings;
  const AttributeGroup& group = base.AttributeGroups[number];
  TextFile file = conversion.CreateXmlFile(AttributeFileStem(number) + ".xml");
  file.WriteLine("<vs>");

  const auto layer =
      OpenLayer(conversion.state, base.BaseLayerName, "Error in base layer attribute conversion!");
  // With 3 fields the bar ends at 5: it is at 2, 3 and 4 after the fields and reaches 5 only when
  // the file is closed.
  const std::size_t last_step = group.FieldCount() + 2;
  conversion.progress.StartBar(last_step);

  for (std::size_t i = 0; i < group.FieldCount(); ++i) {
    // Inside the loop, so that a group without fields does not cause a read.
    if (!values) values.emplace(ReadValueLists(conversion, *layer, group.FieldCount()));
    const std::string& field = group.Fields[i];
    const FieldColumn column{*layer, field, conversion.system.AnsiCodePage()};
    // A missing field is an error only if there are polygons to have values; otherwise its list is
    // simply written as it is.
    if (values->PolygonCount() > 0 && !column.Exists()) column.ThrowMissing();
    file.Write(Concat("<v><name>", conversion.xml.XmlEscape(field), "</name><values>"));
    file.Write(values->ListOf(field));
    file.WriteLine("</values></v>");
    conversion.progress.SetBarValue(2 + i);
  }
  file.WriteLine("</vs>");
  file.Close();
  conversion.progress.SetBarValue(last_step);
}

}  // namespace

void WriteAttributeXmlFiles(Conversion& conversion) {
  conversion.RunWriter(kReport, [&](const Conversion::Announce& announce) {
    // Taken over, so that their memory is free again for the writers after this one.
    std::optional<ValueLists> values = std::move(conversion.base_values);
    const std::size_t count = conversion.state.BaseLayerSettings.AttributeGroupCount();
    // Without groups nothing is announced, and RunWriter then adds no line to the log.
    if (count > 0) announce();
    for (std::size_t i = 0; i < count; ++i) WriteAttributeFile(conversion, i, values);
  });
}

}  // namespace velorin
