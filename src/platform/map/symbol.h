#pragma once

#include <optional>
#include <variant>

#include "platform/color.h"

namespace velorin {

// Widths and sizes are in points. A symbol made without arguments is the platform's default.

struct LineSymbol {
  Color color;
  double width = 1;
};

struct FillSymbol {
  Color color{0xD9, 0xD9, 0xD9};
  std::optional<LineSymbol> outline = LineSymbol{.color{0x6E, 0x6E, 0x6E}};
};

struct SimpleMarkerSymbol {
  Color color;
  double size = 8;
  Color outline_color;
  double outline_size = 0;
};

// A marker drawn from an image: it has no colours to take over.
struct PictureMarkerSymbol {};

using NoSymbol = std::monostate;

using Symbol =
    std::variant<NoSymbol, FillSymbol, LineSymbol, SimpleMarkerSymbol, PictureMarkerSymbol>;

}  // namespace velorin
