#include "platform/system/code_page.h"

#include <array>

#include "platform/system/text.h"

namespace velorin {
namespace {

// Bytes 0x80 to 0x9F; all others are their own character. The five unassigned ones map to
// themselves as well, so that every byte survives the round trip.
constexpr std::u32string_view kFrom0x80 = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kFrom0x80.size() == 32);

// What stands in for each of the characters from `first` on.
struct LookAlikes {
  char32_t first;
  std::u32string_view substitutes;
};

constexpr auto kLookAlikes = std::to_array<LookAlikes>({
    // Latin letters lose the accents that the code page lacks.
    {U'Ā',
     U"AaAaAaCcCcCcCcDdÐdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi?\?JjKk?LlLlLlL"
     U"lLlNnNnNn?\??OoOoOo?\?RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZz"},
    {U'Ơ', U"Oo"},
    {U'Ư', U"Uu"},
    {U'Ǎ', U"AaIiOoUuUuUuUuUu"},
    {U'Ș', U"SsTt"},
    {U'Ạ',
     U"AaAaAaAaAaAaAaAaAaAaAaAaEeEeEeEeEeEeEeEeIiIiOoOoOoOoOoOoOoOoOoOo"
     U"OoOoUuUuUuUuUuUuUuYyYyYyYy"},
    // Modifier letters, Greek mu, spaces, dashes, primes and operators.
    {U'ʹ', U"'\"''"},
    {U'μ', U"µ"},
    {U'\u2000', U"           "},
    {U'‐', U"---"},
    {U'′', U"'\""},
    {U'⁄', U"/"},
    {U'−', U"-"},
    {U'∕', U"/\\*"},
    {U'\u2329', U"<>"},
    {U'\u3000', U" "},
    {U'\u3008', U"<>«»"},
});

char32_t LookAlike(char32_t character) {
  if (character >= U'！' && character <= U'～') return character - U'！' + U'!';
  for (const auto& [first, substitutes] : kLookAlikes) {
    if (character >= first && character - first < substitutes.size()) {
      return substitutes[character - first];
    }
  }
  return U'?';
}

class Windows1252CodePage final : public CodePage {
 public:
  char EncodeCharacter(char32_t character) const override {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
      return static_cast<char>(character);
    }
    const std::size_t index = kFrom0x80.find(character);
    if (index != std::u32string_view::npos) return static_cast<char>(0x80 + index);
    return static_cast<char>(LookAlike(character));
  }

  char32_t DecodeByte(char byte) const override {
    const auto code = static_cast<unsigned char>(byte);
    return code >= 0x80 && code < 0xA0 ? kFrom0x80[code - 0x80U] : char32_t{code};
  }
};

}  // namespace

std::string CodePage::Encode(std::string_view text) const {
  std::string bytes;
  bytes.reserve(text.size());
  while (!text.empty()) bytes += EncodeCharacter(TakeCharacter(text).value_or(U'?'));
  return bytes;
}

std::string CodePage::Decode(std::string_view bytes) const {
  std::string text;
  for (const char byte : bytes) AppendCharacter(text, DecodeByte(byte));
  return text;
}

const CodePage& Windows1252() {
  static const Windows1252CodePage code_page;
  return code_page;
}

}  // namespace velorin
