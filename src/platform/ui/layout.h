#pragma once

#include <concepts>
#include <string>
#include <variant>
#include <vector>

namespace velorin::ui {

class Control;
class Label;
class Picture;
class Separator;
class Button;
class CheckBox;
class OptionButton;
class TextBox;
class Swatch;
class ComboBox;
class ListBox;
class FolderList;
class TabStrip;
class ProgressBar;
class GroupFrame;

// Every kind of control that a host has to draw.
using AnyControl =
    std::variant<Label*, Picture*, Separator*, Button*, CheckBox*, OptionButton*, TextBox*, Swatch*,
                 ComboBox*, ListBox*, FolderList*, TabStrip*, ProgressBar*, GroupFrame*>;

// How a form arranges its controls, without any measures. Reading order is tab order, and a text
// or label names the input that follows it.
struct Layout {
  enum class Kind { kSpace, kText, kControl, kRow, kColumn, kGrid, kStack };

  // Both convert silently, so that a layout reads like the form: Row({"Size :", SizeComboBox}).
  Layout(const char* fixed_text) : kind{Kind::kText}, text{fixed_text} {}
  template <std::derived_from<Control> Placed>
  Layout(Placed& placed) : kind{Kind::kControl}, control{&placed} {}

  Layout() = default;
  Layout(Kind container, std::vector<Layout> items);

  Kind kind = Kind::kSpace;
  std::string text;
  AnyControl control;
  std::vector<Layout> children;
};

// Takes up the room that its row or column has to spare.
Layout Space();
Layout Row(std::vector<Layout> items);
Layout Column(std::vector<Layout> items);
// Rows whose cells line up. The last cell of a short row spans the remaining columns.
using GridRows = std::vector<std::vector<Layout>>;
Layout Grid(GridRows rows);
// Items of the same place and size, of which the form shows one at a time.
Layout Stack(std::vector<Layout> items);

}  // namespace velorin::ui
