#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/color.h"

// Numbers as text, the same in every locale. A number that is not finite throws.

namespace velorin {

// Up to 15 significant digits for a double and 7 for a float: "0.4", "12", "1E-05", never "-0".
std::string DecimalText(double value);
std::string DecimalText(float value);
void AppendDecimalText(std::string& text, double value);

// The viewer's form, which drops the zero before the point: ".4", "-.5".
std::string NumberText(double value);
std::string NumberText(float value);

// Writes the number text of floor(value) and returns its end. It may use all of the
// `kLongestNumberText` bytes at `out`.
inline constexpr std::ptrdiff_t kLongestNumberText = sizeof "-1.23456789012345E+308" - 1;
char* WriteFloorText(char* out, double value);

// Number text with a blank in the place of a missing minus sign: " 4326".
std::string SignedNumberText(double value);

// "#FF000A"
std::string ColorText(Color color);

double RoundHalfToEven(double value);

// The number that the text begins with, after any blanks; 0 when there is none, and infinity for
// one that no double can hold.
double LeadingNumber(std::string_view text);

}  // namespace velorin
