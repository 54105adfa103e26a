#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/field_text.h"
#include "conversion/lookup.h"
#include "conversion/xml_text.h"
#include "state/records.h"

namespace velorin {

// The value lists of the "b" files, for all attribute groups at once. The viewer pairs values and
// polygons by position, and two searches need not give one order, so the lists are filled by the
// pass that writes the polygons.
class ValueLists {
 public:
  // `xml` and `field_text` must outlive the lists.
  ValueLists(std::span<const AttributeGroup> groups, const XmlText& xml,
             const FieldText& field_text);

  // The fields of all groups, each once.
  std::span<const std::string> Fields() const { return fields_; }

  // Appends the values of one polygon. `columns` are those of Fields(); one that the layer lacks
  // is passed over.
  void Add(const Feature& polygon, std::span<const FieldColumn> columns);
  std::size_t PolygonCount() const { return polygon_count_; }

  // The escaped values of one of Fields(), joined by commas.
  const std::string& ListOf(std::string_view field) const;

 private:
  const XmlText& xml_;
  const FieldText& field_text_;
  std::vector<std::string> fields_;
  std::vector<std::string> lists_;
  std::size_t polygon_count_ = 0;
};

}  // namespace velorin
