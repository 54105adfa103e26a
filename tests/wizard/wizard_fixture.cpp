/*
 * Implements the simulated user and the test host. The constructor fills the map and then creates
 * the command, Start opens the wizard past its first window, and the free functions turn item
 * names and text into the index and key events that controls receive.
 */
#include "wizard/wizard_fixture.h"

#include <algorithm>

namespace velorin::test {
namespace {

std::size_t IndexOf(const ui::ListControl& list, const std::string& item) {
  const auto found = std::ranges::find(list.Items(), item);
  // Throwing ends the test at a misspelt item instead of letting it go on with a wrong one.
  if (found == list.Items().end()) throw std::logic_error{"the list lacks " + item};
  return static_cast<std::size_t>(found - list.Items().begin());
}

LayerData LayerOf(const char* name, ShapeType type, const Shape& shape, const Symbol& symbol) {
  // Values follow the order of the fields. The second feature has an empty shape, so every layer
  // built here also holds a record without geometry.
  return {.name = name,
          .shape_type = type,
          .fields{{"NAME"}, {"POP", true}, {"LINK"}, {"AREA", true}, {"RATE", true}},
          .features{{shape, {"One", 1, "a.htm", 2.5, 0.5}}, {Shape{}, {"None", 2, "", 0.0, 0.0}}},
          .symbol = symbol};
}

}  // namespace

void Pick(ui::ListControl& list, const std::string& item) { list.UserSelect(IndexOf(list, item)); }

void Highlight(ui::ListBox& list, const Texts& items) {
  std::vector<std::size_t> indexes;
  for (const std::string& item : items) indexes.push_back(IndexOf(list, item));
  // The items must not be empty, since back() needs an element.
  list.UserHighlight(indexes.back(), indexes);
}

void Type(ui::TextBox& box, const std::string& text) {
  // Starts empty, so the first accepted key replaces the old text: "0.6" arrives as "0", "0." and
  // "0.6". Refused keys are skipped, and an empty text leaves the box as it was.
  std::string typed;
  for (const char key : text) {
    if (box.UserPressKey(static_cast<unsigned char>(key))) box.UserEdit(typed += key);
  }
}

WizardTest::WizardTest() {
  const Shape box = Box(0, 0, 10, 10);
  const Shape path = Path({{0, 0}, {1, 1}});
  const Shape point = Points({{1, 1}});
  map.layers = {
      {.name = "Relief", .image_path = R"(D:\relief.jpg)"},
      LayerOf("Counties", ShapeType::kPolygon, box, FillSymbol{kRed, LineSymbol{kBlack, 2.5}}),
      LayerOf("Lakes", ShapeType::kPolygon, box, FillSymbol{kBlue, std::nullopt}),
      LayerOf("Parks", ShapeType::kPolygon, box, FillSymbol{kGreen, LineSymbol{kRed, 0.4}}),
      LayerOf("Roads", ShapeType::kPolyline, path, LineSymbol{kRed, 1.5}),
      LayerOf("Rivers", ShapeType::kPath, path, LineSymbol{kBlue, 3}),
      LayerOf("Towns", ShapeType::kPoint, point, SimpleMarkerSymbol{kGreen, 8, kBlack, 2.5}),
      LayerOf("Wells", ShapeType::kMultipoint, point, PictureMarkerSymbol{}),
  };
  // EXPECT is used because ASSERT returns from its function with a value, which a constructor does
  // not allow.
  EXPECT_EQ(command->OnCreate(application.Get()), com::Result::kOk);
}

WizardTest::~WizardTest() {
  // An error in a handler shows as nothing but a message.
  EXPECT_EQ(desktop.TakeMessages(), Texts{});
}

void WizardTest::Start() {
  EXPECT_EQ(command->OnClick(), com::Result::kOk);
  desktop.Shown<AboutForm>().ContinueButton.UserClick();
}

void WizardTest::DefineStyle(ui::Button& button, Color fill, const std::string& width) {
  InDialog<StyleSelectorForm>(button, [&](StyleSelectorForm& dialog) {
    // Has to be set before the click, which takes its colour from here.
    desktop.picked_color = fill;
    dialog.FillColorButton.UserClick();
    Type(dialog.LineWidthTextBox, width);
    dialog.OKButton.UserClick();
  });
}

}  // namespace velorin::test
