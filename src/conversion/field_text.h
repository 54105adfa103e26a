#pragma once

#include <string>

#include "platform/map/features.h"
#include "platform/system/system.h"

namespace velorin {

// Field values as text. A missing value, and a number that is not finite, is the empty text.
class FieldText {
 public:
  explicit FieldText(const System& system)
      : system_{system}, decimal_separator_{system.DecimalSeparator()} {}

  // Numbers and dates in the user's locale.
  std::string Localized(const FieldValue& value) const;
  // The same with a decimal point, for lists in which a decimal comma would split a value in two.
  std::string WithDecimalPoint(const FieldValue& value) const;

 private:
  const System& system_;
  std::string decimal_separator_;
};

}  // namespace velorin
