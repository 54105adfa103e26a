/*
 * Prints a Guid by filling the pattern's x places in order: byte 0x5C gives "5C".
 */
#include "platform/com/guid.h"

namespace velorin::com {

std::string Guid::ToString() const {
  std::string text{kPattern};
  for (const std::size_t byte : bytes_) {
    text[text.find('x')] = kDigits[byte / 16];
    text[text.find('x')] = kDigits[byte % 16];
  }
  return text;
}

}  // namespace velorin::com
