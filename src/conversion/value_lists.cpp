/*
 * Collects, in one pass over the polygons, a comma-separated value list for each distinct field.
 * Fields, lists and the caller's columns share one index, so the columns must come in the order of
 * Fields().
 */
#include "conversion/value_lists.h"

#include <algorithm>
#include <cmath>

#include "conversion/number_text.h"

namespace velorin {

ValueLists::ValueLists(std::span<const AttributeGroup> groups, const XmlText& xml,
                       const FieldText& field_text)
    : xml_{xml}, field_text_{field_text} {
  // Groups with the fields A, B and B, C give A, B, C.
  for (const AttributeGroup& group : groups) {
    for (const std::string& field : group.Fields) {
      if (std::ranges::count(fields_, field) == 0) fields_.push_back(field);
    }
  }
  lists_.resize(fields_.size());
}

void ValueLists::Add(const Feature& polygon, std::span<const FieldColumn> columns) {
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    if (!columns[i].Exists()) continue;
    std::string& list = lists_[i];
    // The comma is written even when no value follows, which keeps positions aligned: 1, NaN, 3
    // becomes "1,,3".
    if (polygon_count_ > 0) list += ',';
    const FieldValue value = columns[i].ValueOf(polygon);
    if (const double* number = std::get_if<double>(&value)) {
      // Nearly every value is one, and needs neither a string of its own nor escaping.
      if (std::isfinite(*number)) AppendDecimalText(list, *number);
    } else {
      list += xml_.XmlEscape(field_text_.WithDecimalPoint(value));
    }
  }
  ++polygon_count_;
}

const std::string& ValueLists::ListOf(std::string_view field) const {
  // An unknown field yields the index past the end, for which at() throws.
  return lists_.at(static_cast<std::size_t>(std::ranges::find(fields_, field) - fields_.begin()));
}

}  // namespace velorin
