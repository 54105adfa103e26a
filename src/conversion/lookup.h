#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/map/map.h"
#include "platform/system/code_page.h"

// Records hold layers and fields by name; these find them again.

namespace velorin {

// The first layer with exactly this name, else the map's first layer.
std::size_t FindLayerIndex(const Map& map, std::string_view name);

// The first layer with exactly this name. Throws without one, since no other layer's features may
// pass for it.
std::shared_ptr<const Layer> RequireLayer(const Map& map, std::string_view name);

// The field with exactly this display text, else the first that equals it once both are folded to
// the code page.
std::optional<std::size_t> FindFieldIndex(std::string_view name, const FieldList& fields,
                                          const CodePage& ansi);

// A field that a record names, looked up once for a whole layer.
class FieldColumn {
 public:
  FieldColumn(const Layer& layer, std::string name, const CodePage& ansi);

  bool Exists() const { return index_.has_value(); }
  // Has the search deliver this field.
  void AddTo(FeatureQuery& query) const;
  // Throws when the layer lacks the field. Until a value is needed, that is no error.
  FieldValue ValueOf(const Feature& feature) const;
  [[noreturn]] void ThrowMissing() const;

 private:
  const Layer* layer_;
  std::string name_;
  std::optional<std::size_t> index_;
};

}  // namespace velorin
