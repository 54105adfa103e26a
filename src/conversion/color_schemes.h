/*
 * Holds the colour lists that can be chosen for the viewer, in a table fixed at compile time. The
 * position in the table is the ColorPalette value, so inserting or moving a scheme changes what
 * existing values select; a new one belongs at the end. The table's size follows from its entries.
 */
#pragma once

#include <array>
#include <string_view>

namespace velorin {

// Both members are views that own no text, so they must refer to string literals or to something
// else that lives as long as the table.
struct ColorScheme {
  std::string_view name;
  // The viewer reads them by position, so the short and the empty entries have to stay.
  std::string_view colors;
};

// By ColorPalette.
inline constexpr auto kColorSchemes = std::to_array<ColorScheme>({
    {"metallic",
     "6A93B3,6699ff,000080,ffffff,0000ff,ffffff,7098A0,ffffff,0000ff,ffffff,000080,"
     "FFFFFF,FFFFFF,FFFFCC,CD5C5C,6A93B3,8F8FBD,FF1CAE,ffff00,ffff00,0000FF,ffffff,"
     "FFC,000080,800000,ffff00,ffff00,ccffcc,ffffcc,ffffff,,000000"},
    {"green1",
     "999900,cc9933,008800,ffffff,ffff00,000000,990000,ffffff,ffff00,ff0000,999900,"
     "FFFFFF,FFFFFF,FFFFCC,FFFF66,999900,8F8FBD,FF1CAE,ff0000,ff0000,0000FF,999900,"
     "FFC,000080,800000,ffff00,ff00cc,ccffcc,ffffcc,000000,,000000"},
    {"green2",
     "006400,cccccc,006666,ffffff,999999,ffffff,ffffff,006666,999999,000000,006400,"
     "ffffff,FFFFFF,FFFFFF,FFFFFF,006400,8F8FBD,FF1CAE,000000,ffffcc,ffffff,006400,"
     "cccccc,cccccc,cccccc,000080,800000,ffff00,ff00cc,ccffcc,ffffcc,000000"},
    {"brown",
     "CC6600,CC6600,996600,000000,000000,FFF8DC,CC6600,ffffff,FFF8DC,ffffff,FFFFFF,"
     "FFFFFF,FFFFFF,FFFFCC,CC6600,CC6600,8F8FBD,FFF8DC,FFF8DC,FFF8DC,FFFfff,CC6600,"
     "FFF8DC,000080,800000,ffff00,ff00cc,ccffcc,ffffcc,000000,,000000"},
    {"lightblue",
     "dddddd,aaaaaa,6666cc,000000,6666cc,ffffff,33ffff,000000,66ccff,ff0000,FFFFFF,"
     "FFFFFF,FFFFFF,FFFFCC,FFFF66,dddddd,8F8FBD,FF1CAE,0000ff,ff0000,0000FF,000000,"
     "FFC,000080,800000,ffff00,ff00cc,ccffcc,ffffcc,000000,,000000"},
    {"pink",
     "FF8080,FF9999,FFCC66,000000,FFCC66,FF0066,009900,000000,FFFF00,000000,FFFFFF,"
     "FFFFFF,FFFFFF,FFFFCC,FFFF66,FF9966,8F8FBD,FF1CAE,FFFF00,FFFF00,0000FF,FF8080,"
     "FFC,000080,800000,ffff00,ff00cc,ccffcc,ffffcc,000000,,000000"},
});

}  // namespace velorin
