#pragma once

#include <optional>

#include "windows/converter_form.h"

namespace velorin {

// The style dialog. It arranges itself for the page that StyleDialogCaller names; for a line, the
// fill colour is the line's and there is no outline row.
class StyleSelectorForm : public ConverterForm {
 public:
  explicit StyleSelectorForm(ProjectState& state);

  // Modal. Gives the style as the user confirmed it, and nothing after Cancel.
  std::optional<OutlinedStyle> Edit(const OutlinedStyle& style);

  ui::GroupFrame StyleFrame{"Select style for item"};
  ui::Label FillColorLabel{""};
  ui::Swatch FillColorTextBox;
  ui::Button FillColorButton{"Change"};
  ui::Label BorderColorLabel{"Outline Color :"};
  ui::Swatch BorderColorTextBox;
  ui::Button BorderColorButton{"Change"};
  ui::Label BorderLineLabel{""};
  ui::TextBox LineWidthTextBox;
  ui::Button OKButton{"OK"};
  ui::Button CancelButton{"Cancel"};

 private:
  void ArrangeFor(StyleCaller caller);
  void PickColor(ui::Swatch& swatch);
  void OKButton_Click();

  std::optional<OutlinedStyle> confirmed_;
};

}  // namespace velorin
