#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Text is UTF-8 everywhere.

namespace velorin {

// Removes the first character from `text`, which is not empty. For a byte that begins no valid
// sequence, removes that byte and gives nothing.
std::optional<char32_t> TakeCharacter(std::string_view& text);

void AppendCharacter(std::string& text, char32_t character);

bool IsAscii(std::string_view text);
bool IsValidUtf8(std::string_view text);
// For UTF-8 that is valid but for ending within a character: what comes before that character.
std::optional<std::string_view> BeforeCutCharacter(std::string_view bytes);

// Without leading and trailing blanks.
std::string_view Trim(std::string_view text);

std::string Join(std::span<const std::string> texts, std::string_view separator);

template <class... Pieces>
void Append(std::string& text, const Pieces&... pieces) {
  ((text += pieces), ...);
}

template <class... Pieces>
std::string Concat(const Pieces&... pieces) {
  std::string text;
  Append(text, pieces...);
  return text;
}

}  // namespace velorin
