/*
 * Turns a field value into text by visiting it with one overload per kind of value. Both public
 * methods share the visitor and differ only in the decimal separator that they hand it.
 */
#include "conversion/field_text.h"

#include <cmath>
#include <concepts>

#include "conversion/number_text.h"

namespace velorin {
namespace {

struct ToText {
  const System& system;
  std::string_view decimal_separator;

  std::string operator()(Null /*missing*/) const { return {}; }
  std::string operator()(std::int64_t number) const { return std::to_string(number); }
  std::string operator()(std::string_view text) const { return std::string{text}; }
  std::string operator()(const DateTime& when) const { return system.DateTimeText(when); }

  template <std::floating_point Number>
  std::string operator()(Number number) const {
    if (!std::isfinite(number)) return {};
    std::string text = DecimalText(number);
    const std::size_t point = text.find('.');
    // With a comma as separator 1.5 becomes "1,5"; a text without a point, such as "2", stays as
    // it is.
    if (point != std::string::npos) text.replace(point, 1, decimal_separator);
    return text;
  }
};

}  // namespace

std::string FieldText::Localized(const FieldValue& value) const {
  return std::visit(ToText{system_, decimal_separator_}, value);
}

std::string FieldText::WithDecimalPoint(const FieldValue& value) const {
  return std::visit(ToText{system_, "."}, value);
}

}  // namespace velorin
