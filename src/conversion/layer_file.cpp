/*
 * Writes one layer of the map to one XML file. WriteLayerFile opens the layer by its record's
 * name, then lets a FeatureReader step through the features while the format's build_line turns
 * each into text. The reader resolves its fields once, before the search, and afterwards holds the
 * current feature, a copy of its shape and the layer's coordinate conversion. Its text methods may
 * be called only after Next has returned true.
 */
#include "conversion/layer_file.h"

#include "platform/system/text.h"

namespace velorin {

std::shared_ptr<const FeatureLayer> OpenLayer(const ProjectState& state, std::string_view name,
                                              const char* no_fields_alert) {
  const std::shared_ptr<const Layer> layer = RequireLayer(state.RequireFocusMap(), name);
  const auto& feature_layer = LayerAs<FeatureLayer>(*layer);
  if (no_fields_alert != nullptr && layer->GetFieldList() == nullptr) {
    throw WriterAlert{no_fields_alert};
  }
  // Shares ownership of the layer while pointing at its feature layer, so the map's layer stays
  // alive as long as the result is held.
  return {layer, &feature_layer};
}

FeatureReader::FeatureReader(const Conversion& conversion, const FeatureLayer& layer,
                             const LayerRecord& record, std::span<const std::string> value_fields)
    : conversion_{conversion}, layer_{layer} {
  // An empty list, not an absent one: AddTo adds a field only where a list exists.
  FeatureQuery query{.fields = std::vector<std::size_t>{}};
  // A field that the layer lacks is no error yet; it throws once TextOf asks for its value.
  const auto read = [&](const std::string& name) {
    FieldColumn column{layer, name, conversion.system.AnsiCodePage()};
    column.AddTo(query);
    return column;
  };
  if (!record.nameField.empty()) label_ = read(record.nameField);
  if (!record.URLField.empty() && record.URLField != kNotDefined) url_ = read(record.URLField);
  for (const std::string& name : value_fields) values_.push_back(read(name));
  // Must follow all the reads above, since each of them adds its field to the query.
  cursor_ = layer.GetFeatureClass().Search(query);
}

bool FeatureReader::Next() {
  feature_ = cursor_->Next();
  if (feature_ == nullptr) return false;
  // Writers weed and project this copy, which leaves the feature itself untouched.
  feature_->CopyShape(shape_);
  return true;
}

LayerCoordinates& FeatureReader::Coordinates() {
  // Made on first use: a layer without shapes converts even where nothing could be projected.
  if (!coordinates_) coordinates_.emplace(conversion_.state, layer_);
  return *coordinates_;
}

std::string FeatureReader::Label() const { return label_ ? TextOf(*label_) : std::string{}; }

std::string FeatureReader::EscapedLabel() const { return conversion_.xml.XmlEscape(Label()); }

std::string FeatureReader::GetUrlElement() const {
  const std::string url = url_ ? TextOf(*url_) : std::string{};
  if (url.empty()) return {};
  return Concat("<URL>", conversion_.xml.XmlEscapeUrl(url), "</URL>");
}

std::string FeatureReader::Values() const {
  std::vector<std::string> texts;
  texts.reserve(values_.size());
  // An empty value still gets its entry, or the later values would move under the wrong titles.
  for (const FieldColumn& column : values_) texts.push_back(TextOf(column));
  return conversion_.xml.XmlEscape(Join(texts, "|"));
}

std::string FeatureReader::TextOf(const FieldColumn& column) const {
  return conversion_.field_text.Localized(column.ValueOf(*feature_));
}

void WriteLayerFile(const Conversion& conversion, const LayerFileFormat& format,
                    const LayerFile& layer_file) {
  TextFile file = conversion.CreateXmlFile(layer_file.name);
  file.WriteLine(Concat("<", format.root, ">"));
  if (!layer_file.heading.empty()) file.WriteLine(layer_file.heading);

  const LayerRecord& record = layer_file.record;
  const auto layer = OpenLayer(conversion.state, record.Name, format.no_fields_alert);
  // Two steps more than there are features: with 3 features the bar moves to 2, 3 and 4 in the
  // loop and to 5 once the file is closed.
  const std::size_t last_step = layer->GetFeatureClass().FeatureCount() + 2;
  FeatureReader feature{conversion, *layer, record, layer_file.value_fields};
  conversion.progress.StartBar(last_step);
  if (layer_file.on_open) layer_file.on_open();

  std::size_t step = 1;
  std::string line;
  while (feature.Next()) {
    const Shape& shape = feature.GetShape();
    // A wrong kind of shape ends the whole file, whereas an empty shape is only logged below,
    // whatever its kind.
    if (!shape.IsEmpty() && shape.kind != format.shape_kind) {
      throw std::runtime_error{Concat("The layer \"", record.Name, "\" has other kinds of shapes")};
    }
    // build_line appends, so the text of the previous feature has to go first. Whatever it leaves
    // behind when it returns false is never written.
    line.clear();
    if (!shape.IsEmpty() && format.build_line(feature, line)) {
      file.WriteLine(line);
      if (layer_file.on_written) layer_file.on_written(feature);
    } else {
      conversion.LogConversionError(layer_file.feature_kind, feature.Label(), layer_file.name);
    }
    conversion.progress.SetBarValue(++step);
  }

  file.WriteLine(Concat("</", format.root, ">"));
  file.Close();
  conversion.progress.SetBarValue(last_step);
}

}  // namespace velorin
