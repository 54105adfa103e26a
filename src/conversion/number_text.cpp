/*
 * Formats numbers for the XML files and reads them from settings. Decimal texts go through
 * WriteDecimal, which hands the common range of doubles to a faster integer routine and leaves the
 * rest to the standard library. Floored coordinates take a path of their own that copies digits
 * from a table in groups of four. The functions that write through a pointer check no bounds, so
 * the caller must provide the room.
 */
#include "conversion/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "platform/system/text.h"

namespace velorin {
namespace {

using Buffer = std::array<char, kLongestNumberText>;

// Ends at 10^18; one more factor of ten would still fit 64 bits, but no caller needs it.
constexpr auto kPowersOfTen = [] {
  std::array<std::uint64_t, 19> powers{1};
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = 10 * powers[i - 1];
  return powers;
}();

// Whether the value, times the power of ten that gives it 15 digits, fits 128 bits.
bool IsOrdinary(double value) { return std::abs(value) >= 0.001 && std::abs(value) < 1e14; }

// The same 15 digits as std::to_chars, but fast enough for lists of millions of values.
char* WriteOrdinary(char* out, double value) {
  __extension__ using Wide = unsigned __int128;
  if (value < 0) *out++ = '-';
  const auto bits = std::bit_cast<std::uint64_t>(std::abs(value));
  // A double stores the bits of its mantissa after the leading 1, and above them a biased exponent.
  constexpr int kFractionBits = std::numeric_limits<double>::digits - 1;
  constexpr int kExponentBias = std::numeric_limits<double>::max_exponent - 1;
  constexpr std::uint64_t kImplicitBit = std::uint64_t{1} << kFractionBits;
  // The value is mantissa / 2^shift.
  const Wide mantissa = bits % kImplicitBit + kImplicitBit;
  const std::uint64_t shift = kExponentBias + kFractionBits - (bits >> kFractionBits);

  // Finds the scale that leaves 15 digits before the point. The smallest ordinary value, 0.001,
  // needs all 17 decimals; 2.5 ends at 14, as 250000000000000. At least one decimal is left, since
  // values stay below 10^14.
  std::size_t decimals = 17;
  while ((mantissa * kPowersOfTen[decimals]) >> shift >= kPowersOfTen[15]) --decimals;
  const Wide scaled = mantissa * kPowersOfTen[decimals];
  // Rounds half to even: an exact half falls just short of carrying unless the last digit is odd,
  // when the extra 1 tips it over.
  const Wide just_under_half = (Wide{1} << (shift - 1)) - 1;
  const Wide odd = (scaled >> shift) & 1;
  const auto digits = static_cast<std::uint64_t>((scaled + just_under_half + odd) >> shift);

  const std::uint64_t one = kPowersOfTen[decimals];
  // Rounding may carry a value just below 10^14 up to 10^14 itself, which fills exactly these 15
  // characters.
  char* const point = std::to_chars(out, out + 15, digits / one).ptr;
  // For 1.05, digits is 105000000000000 and one is 10^14. The whole part is "1", and the rest
  // prints as "105000000000000", whose first 1 becomes the point; without the trailing zeros that
  // leaves "1.05".
  if (digits % one == 0) return point;
  // The added 1 keeps the fraction's leading zeros, and then gives way to the point.
  char* end = std::to_chars(point, point + decimals + 1, one + digits % one).ptr;
  *point = '.';
  while (end[-1] == '0') --end;
  return end;
}

template <class Number>
char* WriteDecimal(char* out, Number value) {
  // Fewer digits than the type can hold, which hides binary noise: the double sum 0.1 + 0.2 gives
  // "0.3".
  constexpr int kDigits = std::is_same_v<Number, float> ? 7 : 15;
  if (kDigits == 15 && IsOrdinary(value)) return WriteOrdinary(out, value);
  if (!std::isfinite(value)) throw std::range_error{"A number is not finite"};
  if (value == 0) value = 0;  // Drops the sign of -0.
  char* const end =
      std::to_chars(out, out + kLongestNumberText, value, std::chars_format::general, kDigits).ptr;
  std::replace(out, end, 'e', 'E');
  return end;
}

template <class Number>
std::string DecimalTextOf(Number value) {
  Buffer text;
  return {text.data(), WriteDecimal(text.data(), value)};
}

// "0000" to "9999". A layer has millions of coordinates, nearly all of them one or two such groups.
constexpr std::size_t kGroupCount = 10'000;
constexpr auto kDigitGroups = [] {
  std::array<char, 4 * kGroupCount> digits{};
  for (std::size_t group = 0; group < kGroupCount; ++group) {
    // Fills each group from its last place backwards, so 42 becomes "0042".
    for (std::size_t place = 4, rest = group; place-- > 0; rest /= 10) {
      digits[4 * group + place] = static_cast<char>('0' + rest % 10);
    }
  }
  return digits;
}();

char* WriteWhole(char* out, std::uint64_t number) {
  // 1234567 splits into 123 and 4567. The first group skips its one leading zero and the second
  // keeps all four digits, as its zeros count.
  const std::uint64_t high = number / kGroupCount;
  if (high >= kGroupCount) return std::to_chars(out, out + kLongestNumberText - 1, number).ptr;
  const std::uint64_t first = high > 0 ? high : number;
  const std::size_t zeros = first < 10 ? 3 : first < 100 ? 2 : first < 1000 ? 1 : 0;
  // Copies four characters even when fewer count. The surplus is overwritten by the next group or
  // lies past the returned end, so the buffer needs room for it.
  std::memcpy(out, &kDigitGroups[4 * first + zeros], 4);
  out += 4 - zeros;
  if (high == 0) return out;
  std::memcpy(out, &kDigitGroups[4 * (number % kGroupCount)], 4);
  return out + 4;
}

// "0.5" becomes ".5" and "-0.5" becomes "-.5", while a plain "0" stays.
std::string WithoutLeadingZero(std::string text) {
  if (text.starts_with("0.")) text.erase(0, 1);
  if (text.starts_with("-0.")) text.erase(1, 1);
  return text;
}

}  // namespace

std::string DecimalText(double value) { return DecimalTextOf(value); }

std::string DecimalText(float value) { return DecimalTextOf(value); }

void AppendDecimalText(std::string& text, double value) {
  Buffer digits;
  const char* end = WriteDecimal(digits.data(), value);
  text += std::string_view{digits.data(), end};
}

std::string NumberText(double value) { return WithoutLeadingZero(DecimalText(value)); }

std::string NumberText(float value) { return WithoutLeadingZero(DecimalText(value)); }

char* WriteFloorText(char* out, double value) {
  // NaN and the infinities fail this test and reach WriteDecimal, which throws. Values that pass
  // fit the integer type.
  if (std::abs(value) < 1e15) [[likely]] {
    auto whole = static_cast<std::int64_t>(value);
    // The cast cuts towards zero, so -2.5 gives -2 and needs one step down to -3.
    if (static_cast<double>(whole) > value) --whole;
    if (whole < 0) *out++ = '-';
    return WriteWhole(out, static_cast<std::uint64_t>(std::abs(whole)));
  }
  return WriteDecimal(out, std::floor(value));
}

// A space stands where the minus would be: 5 gives " 5" and -5 gives "-5".
std::string SignedNumberText(double value) { return (value < 0 ? "" : " ") + NumberText(value); }

std::string ColorText(Color color) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string text = "#";
  for (const std::size_t part : {color.red, color.green, color.blue}) {
    // High digit first: 171 is 10 * 16 + 11 and gives "AB".
    Append(text, kDigits[part / 16], kDigits[part % 16]);
  }
  return text;
}

// Relies on the default rounding mode, in which 2.5 gives 2 and 3.5 gives 4.
double RoundHalfToEven(double value) { return std::nearbyint(value); }

double LeadingNumber(std::string_view text) {
  text = Trim(text);
  // std::from_chars accepts a minus but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  // Stops at the first character that does not belong to the number, so "12 m" gives 12. Text
  // without a number leaves the value at 0.
  const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
  if (error == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
  // The words "inf" and "nan" parse as well, but are no numbers to a user.
  return std::isfinite(value) ? value : 0;
}

}  // namespace velorin
