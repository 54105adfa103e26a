#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/color.h"
#include "platform/ui/layout.h"

// Controls hold their own state and raise their own events; a host only mirrors them. Events are
// synchronous and may nest, and a control's state is already new when its handler runs.
//
// Members named User... are what the user does. They are ignored unless the control is usable,
// never throw, and may end the life of the control's form. All others are for the form's code.

namespace velorin::ui {

class Form;

using Handler = std::function<void()>;

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  const std::string& Tooltip() const { return tooltip_; }

  // What a screen reader calls a control that has neither caption nor label.
  const std::string& AccessibleName() const { return accessible_name_; }
  void SetAccessibleName(std::string name) { accessible_name_ = std::move(name); }

  // On a form, and enabled and visible like all frames around it.
  bool Usable() const;

 protected:
  explicit Control(std::string tooltip = {}) : tooltip_{std::move(tooltip)} {}
  ~Control() = default;

  static void Raise(const Handler& handler);
  void AsUser(const Handler& action);
  // The controls of the same frame, this one included.
  std::vector<AnyControl> Siblings() const;

 private:
  friend class Form;

  std::string tooltip_;
  std::string accessible_name_;
  bool enabled_ = true;
  bool visible_ = true;
  Form* form_ = nullptr;
  const Control* frame_ = nullptr;
};

template <class... Controls>
void SetEnabled(bool enabled, Controls&... controls) {
  (controls.SetEnabled(enabled), ...);
}

class CaptionedControl : public Control {
 public:
  explicit CaptionedControl(std::string caption = {}, std::string tooltip = {})
      : Control{std::move(tooltip)}, caption_{std::move(caption)} {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }

 private:
  std::string caption_;
};

class Label : public CaptionedControl {
 public:
  enum class Style { kPlain, kHeading };

  explicit Label(std::string caption, Style style = Style::kPlain)
      : CaptionedControl{std::move(caption)}, style_{style} {}

  Style GetStyle() const { return style_; }

 private:
  Style style_;
};

// Filled polygons, painted in order. Measures are in pixels at normal resolution.
struct Drawing {
  struct Figure {
    Color fill;
    Color outline;
    std::vector<std::array<double, 2>> corners;
  };

  int width = 0;
  int height = 0;
  std::vector<Figure> figures;
};

class Picture : public Control {
 public:
  explicit Picture(Drawing drawing) : drawing_{std::move(drawing)} {}

  const Drawing& GetDrawing() const { return drawing_; }

 private:
  Drawing drawing_;
};

class Separator : public Control {
 public:
  Separator() = default;
};

class GroupFrame : public CaptionedControl {
 public:
  using CaptionedControl::CaptionedControl;

  const Layout& Content() const { return content_; }
  // Before the form's layout is set.
  void SetContent(Layout content) { content_ = std::move(content); }

 private:
  Layout content_;
};

class Button : public CaptionedControl {
 public:
  using CaptionedControl::CaptionedControl;

  void UserClick();

  Handler on_click;
};

class CheckBox : public CaptionedControl {
 public:
  using CaptionedControl::CaptionedControl;

  bool Checked() const { return checked_; }
  // Raises Click when the value changes.
  void SetChecked(bool checked);
  void UserClick();

  Handler on_click;

 private:
  bool checked_ = false;
};

// The option buttons of one frame exclude each other.
class OptionButton : public CaptionedControl {
 public:
  using CaptionedControl::CaptionedControl;

  bool Selected() const { return selected_; }
  // Raises Click unless it was selected already. The option that loses the selection is silent.
  void Select();
  void UserClick();

  Handler on_click;

 private:
  bool selected_ = false;
};

class TextBox : public Control {
 public:
  explicit TextBox(std::string tooltip = {}, std::string text = {})
      : Control{std::move(tooltip)}, text_{std::move(text)} {}

  const std::string& Text() const { return text_; }
  // Raises Change.
  void SetText(std::string text);
  // Changes whenever code sets the text, and not when the user edits it.
  std::size_t Revision() const { return revision_; }

  // Whether a key may act on the text; `character` is 0 for a key that types none. Not asked for
  // Tab, Enter and Escape, which belong to the window.
  bool UserPressKey(char32_t character);
  // Typed, pasted or dropped. Ignored if it inserts a character whose key would be swallowed.
  void UserEdit(const std::string& text);

  Handler on_change;
  // False swallows the key.
  std::function<bool(char32_t character)> on_key;

 private:
  std::string text_;
  std::size_t revision_ = 0;
};

// A box that takes no input and shows its background colour.
class Swatch : public Control {
 public:
  Swatch() { SetEnabled(false); }

  Color BackColor() const { return color_; }
  void SetBackColor(Color color) { color_ = color; }

 private:
  Color color_;
};

class TabStrip : public Control {
 public:
  struct Tab {
    std::string caption;
    std::string tooltip;
  };

  explicit TabStrip(std::vector<Tab> tabs) : tabs_{std::move(tabs)} {}

  const std::vector<Tab>& Tabs() const { return tabs_; }
  std::size_t Selected() const { return selected_; }
  // Raises Click, also for the selected tab.
  void Select(std::size_t index);
  void UserSelect(std::size_t index);

  Handler on_click;

 private:
  std::vector<Tab> tabs_;
  std::size_t selected_ = 0;
};

class ProgressBar : public Control {
 public:
  ProgressBar() = default;

  void SetRange(std::size_t minimum, std::size_t maximum);
  void SetValue(std::size_t value) { value_ = value; }
  // From 0 to 1, also when the value has left the range.
  double Fraction() const;

 private:
  std::size_t minimum_ = 0;
  std::size_t maximum_ = 1;
  std::size_t value_ = 0;
};

}  // namespace velorin::ui
