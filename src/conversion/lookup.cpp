/*
 * Finds layers and fields by name. Both searches take the first match, so among duplicates the
 * lowest index wins. FieldColumn keeps the index it found, and reports a missing field only when a
 * value is asked for.
 */
#include "conversion/lookup.h"

#include <stdexcept>
#include <utility>

#include "conversion/xml_text.h"
#include "platform/system/text.h"

namespace velorin {
namespace {

template <class Test>
std::optional<std::size_t> FirstIndex(std::size_t count, const Test& test) {
  for (std::size_t i = 0; i < count; ++i) {
    if (test(i)) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> IndexOfLayer(const Map& map, std::string_view name) {
  return FirstIndex(map.LayerCount(),
                    [&](std::size_t i) { return map.LayerAt(i)->Name() == name; });
}

}  // namespace

std::size_t FindLayerIndex(const Map& map, std::string_view name) {
  // Also 0 for a map without layers, so the result alone does not prove that a layer exists.
  return IndexOfLayer(map, name).value_or(0);
}

std::shared_ptr<const Layer> RequireLayer(const Map& map, std::string_view name) {
  if (const auto index = IndexOfLayer(map, name)) return map.LayerAt(*index);
  throw std::runtime_error{Concat("The map has no layer \"", name, "\"")};
}

std::optional<std::size_t> FindFieldIndex(std::string_view name, const FieldList& fields,
                                          const CodePage& ansi) {
  // Exact first: names in a script that the code page lacks all fold to question marks.
  const auto exact =
      FirstIndex(fields.size(), [&](std::size_t i) { return fields[i].display_text == name; });
  if (exact) return exact;
  // Reached only without an exact match. Both sides are folded, so a name that lost characters to
  // the code page still finds its field.
  const std::string folded = ToAnsiText(name, ansi);
  return FirstIndex(fields.size(), [&](std::size_t i) {
    return ToAnsiText(fields[i].display_text, ansi) == folded;
  });
}

FieldColumn::FieldColumn(const Layer& layer, std::string name, const CodePage& ansi)
    : layer_{&layer}, name_{std::move(name)} {
  // A layer without a field list leaves the index empty, just as an unknown name does.
  if (const FieldList* fields = layer.GetFieldList()) index_ = FindFieldIndex(name_, *fields, ansi);
}

void FieldColumn::AddTo(FeatureQuery& query) const {
  // A missing field adds nothing, which lets the search run for a layer whose features may never
  // need it.
  if (index_ && query.fields) query.fields->push_back(*index_);
}

FieldValue FieldColumn::ValueOf(const Feature& feature) const {
  if (!index_) ThrowMissing();
  return feature.Value(*index_);
}

void FieldColumn::ThrowMissing() const {
  throw std::runtime_error{
      Concat("The layer \"", layer_->Name(), "\" has no field \"", name_, "\"")};
}

}  // namespace velorin
