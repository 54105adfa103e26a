#include <algorithm>
#include <cmath>

#include "conversion/layer_file.h"
#include "conversion/layer_lists.h"
#include "conversion/number_text.h"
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

struct ValueList {
  FieldColumn column;
  // Escaped.
  std::string text;
};

void AppendValue(const Conversion& conversion, const FieldValue& value, std::string& list) {
  if (const double* number = std::get_if<double>(&value)) {
    // Nearly every value is one, and needs neither a string of its own nor escaping.
    if (std::isfinite(*number)) AppendDecimalText(list, *number);
  } else {
    list += conversion.xml.XmlEscape(conversion.field_text.WithDecimalPoint(value));
  }
}

// Fills all lists in one pass over the layer, with a value for each polygon of "a.xml" and for no
// other feature, since the viewer pairs them by position. Returns how many that are.
std::size_t ReadValueLists(const Conversion& conversion, const FeatureLayer& layer,
                           std::vector<ValueList>& lists) {
  // Reading the shapes again is only needed when "a.xml" could not be finished.
  const std::optional<std::vector<bool>>& known = conversion.base_polygons;
  FeatureQuery query{.shapes = !known, .fields = std::vector<std::size_t>{}};
  for (const ValueList& list : lists) list.column.AddTo(query);
  const auto cursor = layer.GetFeatureClass().Search(query);

  const std::size_t expected = conversion.state.BaseLayerSettings.BaseFeatureCount;
  std::size_t position = 0;
  std::size_t count = 0;
  Shape shape;
  while (const Feature* feature = cursor->Next()) {
    if (!known) feature->CopyShape(shape);
    if (!(known ? known->at(position++) : HasLabelPoint(shape))) continue;
    for (ValueList& list : lists) {
      if (!list.column.Exists()) continue;
      if (count > 0) list.text += ',';
      AppendValue(conversion, list.column.ValueOf(*feature), list.text);
    }
    ++count;
    // The bar has one step per field, and the time goes here.
    conversion.progress.SetBarValue(1 + lists.size() * count / std::max(expected, count));
  }
  if (known && position != known->size()) {
    throw std::runtime_error{"The base layer has changed during the conversion"};
  }
  return count;
}

void WriteAttributeFile(const Conversion& conversion, std::size_t number) {
  const BaseLayerSettings& base = conversion.state.BaseLayerSettings;
  const AttributeGroup& group = base.AttributeGroups[number];
  TextFile file = conversion.CreateXmlFile(AttributeFileStem(number) + ".xml");
  file.WriteLine("<vs>");

  const auto layer =
      OpenLayer(conversion.state, base.BaseLayerName, "Error in base layer attribute conversion!");
  const std::size_t last_step = group.FieldCount() + 2;
  conversion.progress.StartBar(last_step);

  std::vector<ValueList> lists;
  for (const std::string& field : group.Fields) {
    lists.push_back({FieldColumn{*layer, field, conversion.system.AnsiCodePage()}});
  }
  const std::size_t value_count = lists.empty() ? 0 : ReadValueLists(conversion, *layer, lists);

  const XmlText& xml = conversion.xml;
  for (std::size_t i = 0; i < lists.size(); ++i) {
    if (value_count > 0 && !lists[i].column.Exists()) lists[i].column.ThrowMissing();
    file.Write(Concat("<v><name>", xml.XmlEscape(group.Fields[i]), "</name><values>"));
    file.Write(lists[i].text);
    file.WriteLine("</values></v>");
  }
  file.WriteLine("</vs>");
  file.Close();
  conversion.progress.SetBarValue(last_step);
}

}  // namespace

void WriteAttributeXmlFiles(Conversion& conversion) {
  conversion.RunWriter(kReport, [&](const Conversion::Announce& announce) {
    const std::size_t count = conversion.state.BaseLayerSettings.AttributeGroupCount();
    if (count > 0) announce();
    for (std::size_t i = 0; i < count; ++i) WriteAttributeFile(conversion, i);
  });
}

}  // namespace velorin
