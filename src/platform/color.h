#pragma once

#include <cstdint>

namespace velorin {

// An RGB colour, black unless set. Symbols, swatches and the colour picker all exchange this value.
struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  bool operator==(const Color&) const = default;
};

}  // namespace velorin
