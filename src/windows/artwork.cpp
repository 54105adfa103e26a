/*
 * Composes two pictures from filled polygons, with y growing downwards. The product picture turns
 * a text map into rows of hexagons and adds a colour key; the icon is three overlapping sheets.
 * All take their class colours from one palette, so a change there shows in both pictures.
 */
#include "windows/artwork.h"

#include <array>
#include <string_view>

namespace velorin {
namespace {

constexpr Color kWhite{0xFF, 0xFF, 0xFF};
constexpr Color kSea{0xD4, 0xE6, 0xF1};
constexpr std::array<Color, 5> kClassColors{{{0xFF, 0xF2, 0xB0},
                                             {0xFE, 0xD0, 0x6B},
                                             {0xF8, 0x9C, 0x3F},
                                             {0xE0, 0x5E, 0x28},
                                             {0xA3, 0x2A, 0x1C}}};

// An island of hexagons; each digit is a district's class.
constexpr std::array<std::string_view, 7> kIsland{
    "    001 10   ",  //
    "  01122210   ",  //
    "  0123432100 ",  //
    " 012344321   ",  //
    "  112332210 1",  //
    "   012110  0 ",  //
    "    00 1     ",
};

// Centred on x, y, 24 wide and 28 high. Columns 24 apart share their upright edges; rows 21 apart
// and shifted by 12 share the slanted ones.
ui::Drawing::Figure Hexagon(double x, double y, Color fill) {
  return {fill,
          kWhite,
          {{x, y - 14},
           {x + 12, y - 7},
           {x + 12, y + 7},
           {x, y + 14},
           {x - 12, y + 7},
           {x - 12, y - 7}}};
}

ui::Drawing::Figure Rectangle(double left, double top, double right, double bottom, Color fill) {
  return {fill, fill, {{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

// A diamond 42 wide and 22 high.
ui::Drawing::Figure Sheet(double top, Color fill) {
  return {fill, kWhite, {{22, top}, {43, top + 11}, {22, top + 22}, {1, top + 11}}};
}

}  // namespace

ui::Drawing ProductPicture() {
  ui::Drawing picture{.width = 380, .height = 190, .figures{Rectangle(0, 0, 380, 190, kSea)}};
  double y = 32;
  bool shifted = false;
  for (const std::string_view row : kIsland) {
    // Every other row starts half a hexagon further right, so that the rows interlock.
    double x = shifted ? 58 : 46;
    for (const char district : row) {
      if (district != ' ') {
        // '3' gives index 3, the fourth colour. A digit above 4 would make at() throw.
        picture.figures.push_back(
            Hexagon(x, y, kClassColors.at(static_cast<std::size_t>(district - '0'))));
      }
      // Blanks advance too, which keeps the columns in place.
      x += 24;
    }
    y += 21;
    shifted = !shifted;
  }

  picture.figures.push_back(Rectangle(12, 110, 36, 178, kWhite));
  // Five boxes of 12 stack upwards from 174 to 114, leaving a margin of 4 inside the white panel.
  double bottom = 174;
  for (const Color color : kClassColors) {
    picture.figures.push_back(Rectangle(16, bottom - 12, 32, bottom, color));
    bottom -= 12;
  }
  return picture;
}

ui::Drawing ToolIcon() {
  // The tops are 10 apart and each sheet is 22 high, so neighbours overlap; the lowest ends at 43,
  // within the 44.
  return {
      .width = 44,
      .height = 44,
      .figures{Sheet(21, kClassColors[4]), Sheet(11, kClassColors[2]), Sheet(1, kClassColors[1])}};
}

}  // namespace velorin
