#pragma once

#include <string>
#include <string_view>

namespace velorin {

// A single-byte character set that extends ASCII.
class CodePage {
 public:
  virtual ~CodePage() = default;

  // The byte of the character, else that of a similar-looking one, else '?'.
  virtual char EncodeCharacter(char32_t character) const = 0;
  virtual char32_t DecodeByte(char byte) const = 0;

  // From and to UTF-8.
  std::string Encode(std::string_view text) const;
  std::string Decode(std::string_view bytes) const;
};

const CodePage& Windows1252();

}  // namespace velorin
