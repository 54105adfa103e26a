#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/conversion.h"
#include "conversion/coordinates.h"
#include "conversion/lookup.h"

namespace velorin {

// Finds the feature layer that a record names. When it offers no field list and there is a
// `no_fields_alert`, the writer ends with that message.
std::shared_ptr<const FeatureLayer> OpenLayer(const ProjectState& state, std::string_view name,
                                              const char* no_fields_alert);

// A pass over a layer, and the pieces that the writers build the current feature's line from.
class FeatureReader {
 public:
  FeatureReader(const Conversion& conversion, const FeatureLayer& layer, const LayerRecord& record,
                std::span<const std::string> value_fields);

  // False after the last feature.
  bool Next();

  // The reader's own copy.
  Shape& GetShape() { return shape_; }
  LayerCoordinates& Coordinates();

  std::string Label() const;
  std::string EscapedLabel() const;
  // "<URL>...</URL>"; empty without a hyperlink.
  std::string GetUrlElement() const;
  // The escaped values of the `value_fields`, joined by "|".
  std::string Values() const;
  // The `value_fields` must be those of the lists.
  void AddValuesTo(ValueLists& lists) const { lists.Add(*feature_, values_); }

 private:
  std::string TextOf(const FieldColumn& column) const;

  const Conversion& conversion_;
  const FeatureLayer& layer_;
  std::optional<FieldColumn> label_;
  std::optional<FieldColumn> url_;
  std::vector<FieldColumn> values_;
  std::unique_ptr<FeatureCursor> cursor_;
  const Feature* feature_ = nullptr;
  Shape shape_;
  std::optional<LayerCoordinates> coordinates_;
};

// What all layer files of one writer have in common.
struct LayerFileFormat {
  std::string_view root;
  ShapeKind shape_kind;
  // Null to go on without a field list.
  const char* no_fields_alert;
  // Appends the line of a feature that has a shape; false leaves the feature out.
  bool (*build_line)(FeatureReader& feature, std::string& line);
};

struct LayerFile {
  std::string name;
  // What skip lines call a feature.
  std::string_view feature_kind;
  const LayerRecord& record;
  std::span<const std::string> value_fields;
  // A line before the features; empty for none.
  std::string heading;
  // Called when the layer is open and its features are about to be written.
  std::function<void()> on_open;
  // Called for each feature that the file holds.
  std::function<void(const FeatureReader&)> on_written;
};

// The feature loop of all layer writers. After an error the file keeps the lines that were
// complete.
void WriteLayerFile(const Conversion& conversion, const LayerFileFormat& format,
                    const LayerFile& layer_file);

}  // namespace velorin
