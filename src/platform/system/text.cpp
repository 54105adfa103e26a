/*
 * Decodes, encodes and checks UTF-8, and trims and joins text. TakeCharacter shortens the caller's
 * view from the front, so a loop until the view is empty visits a whole text, as IsValidUtf8 does.
 * Reading and writing share the table of smallest characters: it rejects overlong forms in one and
 * picks the shortest length in the other.
 */
#include "platform/system/text.h"

#include <array>
#include <bit>

namespace velorin {
namespace {

// The smallest character that needs a sequence of this many bytes.
constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};

// Of the sequence that the byte begins; 0 for ASCII, and 1 for a byte that continues one.
std::size_t LengthFrom(char lead) {
  // Counts leading one bits: 0xE2 is 11100010 and gives 3. Results above 4 are possible, and
  // callers reject them.
  return static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(lead)));
}

}  // namespace

std::optional<char32_t> TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t length = LengthFrom(text.front());
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || text.size() < length - 1) return std::nullopt;

  char32_t character = lead & (0x7FU >> length);
  for (const char next : text.substr(0, length - 1)) {
    const auto byte = static_cast<unsigned char>(next);
    if (byte >> 6 != 0b10) return std::nullopt;
    character = character << 6 | (byte & 0x3FU);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < kSmallestOfLength[length] || character > 0x10FFFF || surrogate) {
    return std::nullopt;
  }
  // Continuation bytes go only with a valid sequence. After a failure the caller resumes right
  // behind the lead, where a good character may begin.
  text.remove_prefix(length - 1);
  return character;
}

void AppendCharacter(std::string& text, char32_t character) {
  if (character < 0x80) {
    text += static_cast<char>(character);
    return;
  }
  std::size_t length = 4;
  while (character < kSmallestOfLength[length]) --length;
  // For length 3, 0xFF00 >> 3 is 0x1FE0, and the cast keeps 0xE0, the marker of a three-byte lead.
  text += static_cast<char>(0xFF00U >> length | character >> (6 * (length - 1)));
  while (--length > 0) text += static_cast<char>(0x80U | (character >> (6 * (length - 1)) & 0x3FU));
}

bool IsAscii(std::string_view text) {
  // No early exit, so that the compiler can test many bytes at a time.
  unsigned char bits = 0;
  for (const char byte : text) bits |= static_cast<unsigned char>(byte);
  return bits < 0x80;
}

bool IsValidUtf8(std::string_view text) {
  if (IsAscii(text)) return true;
  while (!text.empty()) {
    if (!TakeCharacter(text)) return false;
  }
  return true;
}

std::optional<std::string_view> BeforeCutCharacter(std::string_view bytes) {
  // Counts the bytes from the last lead to the end. For E2 82 that is 2, fewer than the 3 that E2
  // announces, so the character is cut.
  std::size_t present = 1;
  while (present <= bytes.size() && LengthFrom(bytes[bytes.size() - present]) == 1) ++present;
  if (present > bytes.size()) return std::nullopt;
  const std::string_view before = bytes.substr(0, bytes.size() - present);
  const std::size_t length = LengthFrom(bytes[before.size()]);
  if (present >= length || length > 4 || !IsValidUtf8(before)) return std::nullopt;
  return before;
}

std::string_view Trim(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

std::string Join(std::span<const std::string> texts, std::string_view separator) {
  std::string joined;
  for (const std::string& text : texts) {
    // Compares addresses, not values, so that a later text equal to the first still gets its
    // separator.
    if (&text != texts.data()) joined += separator;
    joined += text;
  }
  return joined;
}

}  // namespace velorin
