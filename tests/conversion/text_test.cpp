#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>

#include "conversion/lookup.h"
#include "conversion/number_text.h"
#include "conversion/xml_text.h"
#include "support/memory_map.h"

namespace velorin::test {
namespace {

TEST(XmlText, EscapesAndFolds) {
  const XmlText ansi{"iso-8859-1", Windows1252()};
  const XmlText utf8{" UTF-8 ", Windows1252()};
  const struct {
    std::string text;
    std::string in_ansi;
    std::string in_utf8;
  } cases[] = {
      {"<&\">it's &amp;", "&lt;&amp;&quot;&gt;it&apos;s &amp;amp;",
       "&lt;&amp;&quot;&gt;it&apos;s &amp;amp;"},
      {"Šé€ Łódź 北😀", "Šé€ Lódz ??", "Šé€ Łódź 北😀"},
      {"＜b＞＆＂", "&lt;b&gt;&amp;&quot;", "＜b＞＆＂"},
      {std::string{"a\0\x1B\t\n", 5} + "\uFFFF", "a??\t\n?", "a??\t\n?"},
      // A stray byte, an overlong "<", a surrogate, and a cut-off sequence.
      {"\xFF|\xC0\xBC|\xED\xA0\x80|\xE2\x82", R"(?|??|???|??)", R"(?|??|???|??)"},
  };
  for (const auto& [text, in_ansi, in_utf8] : cases) {
    EXPECT_EQ(ansi.XmlEscape(text), in_ansi);
    EXPECT_EQ(utf8.XmlEscape(text), in_utf8);
  }
  EXPECT_EQ(ansi.XmlEscapeUrl("my page.htm?a=1&b=%2#\u3000"), "my%20page.htm?a=1&amp;b=%2#%20");
  EXPECT_EQ(utf8.XmlDeclaration(), R"(<?xml version="1.0" encoding="UTF-8"?>)");
}

TEST(NumberText, HasTheViewersForm) {
  const std::pair<double, const char*> cases[] = {
      {0.4, ".4"},       {-0.5, "-.5"},
      {100, "100"},      {-0.0, "0"},
      {0.1 + 0.2, ".3"}, {1.0 / 3, ".333333333333333"},
      {0.0001, ".0001"}, {0.00001, "1E-05"},
      {1e15, "1E+15"},   {0.99999999999999989, "1"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(NumberText(number), text);
  EXPECT_EQ(NumberText(0.4F), ".4");
  EXPECT_EQ(DecimalText(1.0F / 3), "0.3333333");
  EXPECT_THROW(NumberText(std::nan("")), std::range_error);
}

// Both have fast paths of their own.
TEST(NumberText, AgreesWithTheCLibrary) {
  const auto printed = [](double number) {
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), "%.15G", number + 0.0);
    return std::string{text.data()};
  };
  std::mt19937_64 random{1};
  std::vector<double> numbers;
  for (int exponent = -5; exponent <= 16; ++exponent) {
    const double power = std::pow(10.0, exponent);
    numbers.insert(numbers.end(), {power, std::nextafter(power, 0.0), -power, power - 1});
    for (int i = 0; i < 2000; ++i) {
      const double number = std::uniform_real_distribution{-power, power}(random);
      // Eighths give the ties, and thousandths the trailing zeros.
      numbers.insert(numbers.end(), {number, std::floor(number) / 8, std::floor(number) / 1000});
    }
  }
  for (const double number : numbers) {
    ASSERT_EQ(DecimalText(number), printed(number));
    std::array<char, kLongestNumberText> whole{};
    ASSERT_EQ(std::string(whole.data(), WriteFloorText(whole.data(), number)),
              printed(std::floor(number)));
  }
}

TEST(Lookup, FindsLayersExactlyAndFieldsExactlyFirst) {
  Faults faults;
  MemoryMap map{faults};
  map.layers = {{.name = "Lakes"}, {.name = "Roads"}, {.name = "Roads"}};
  EXPECT_EQ(FindLayerIndex(map, "Roads"), 1);
  EXPECT_EQ(FindLayerIndex(map, "roads"), 0);

  const FieldList fields{{"人口"}, {"面积"}, {"Lódz"}};
  EXPECT_EQ(FindFieldIndex("面积", fields, Windows1252()), 1);
  EXPECT_EQ(FindFieldIndex("Łódź", fields, Windows1252()), 2);
  EXPECT_EQ(FindFieldIndex("lódz", fields, Windows1252()), std::nullopt);
}

}  // namespace
}  // namespace velorin::test
