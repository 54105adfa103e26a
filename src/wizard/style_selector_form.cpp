/*
 * Runs a modal dialog that edits two colours and a width and returns them as one style. Edit
 * arranges the form for its caller, fills the controls, and waits in ShowModal; the result travels
 * through confirmed_, which only the OK handler fills. The swatches hold the chosen colours
 * themselves as their background, so no separate copy is kept while the dialog is open.
 */
#include "wizard/style_selector_form.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "conversion/number_text.h"

namespace velorin {

using ui::Column;
using ui::Row;
using ui::Space;

StyleSelectorForm::StyleSelectorForm(ProjectState& state)
    : ConverterForm{state, "Style Selection"} {
  StyleFrame.SetContent(ui::Grid({
      {FillColorLabel, FillColorTextBox, FillColorButton},
      {BorderColorLabel, BorderColorTextBox, BorderColorButton},
      {BorderLineLabel, LineWidthTextBox, Space()},
  }));
  SetDesign({
      .layout = Column({StyleFrame, Row({Space(), OKButton, CancelButton})}),
      .main_button = &OKButton,
      .cancel_button = &CancelButton,
  });

  FillColorButton.on_click = [this] { PickColor(FillColorTextBox); };
  BorderColorButton.on_click = [this] { PickColor(BorderColorTextBox); };
  // Digits only, so neither a sign nor a decimal point can be typed.
  LineWidthTextBox.on_key = [](char32_t key) { return key >= U'0' && key <= U'9'; };
  OKButton.on_click = [this] { OKButton_Click(); };
  CancelButton.on_click = [this] { Hide(); };
}

std::optional<OutlinedStyle> StyleSelectorForm::Edit(const OutlinedStyle& style) {
  const StyleCaller caller = State().StyleDialogCaller;
  ArrangeFor(caller);
  FillColorTextBox.SetBackColor(style.FillColor);
  BorderColorTextBox.SetBackColor(style.BorderColor);
  // The dialog shows whole widths, with halves going to the even neighbour: 2.5 becomes 2 and 3.5
  // becomes 4. Confirming without a change therefore returns the rounded width.
  const double width = RoundHalfToEven(style.BorderWidth);
  LineWidthTextBox.SetText(caller == StyleCaller::kBaseLayer ? NumberText(width)
                                                             : SignedNumberText(width));
  // Clears the result of an earlier call; without this, Cancel would return the style confirmed
  // last time.
  confirmed_.reset();
  ShowModal();
  return confirmed_;
}

void StyleSelectorForm::ArrangeFor(StyleCaller caller) {
  const bool line = caller == StyleCaller::kLineLayer;
  FillColorLabel.SetCaption(line ? "Line Color :" : "Fill Color :");
  BorderLineLabel.SetCaption(line ? "Line Width :" : "Outline Width :");
  // Hidden for a line, but the swatch still holds the colour it was given, so OK returns the
  // incoming BorderColor unchanged.
  BorderColorLabel.SetVisible(!line);
  BorderColorTextBox.SetVisible(!line);
  BorderColorButton.SetVisible(!line);
}

void StyleSelectorForm::PickColor(ui::Swatch& swatch) {
  swatch.SetBackColor(GetDesktop().PickColor(swatch.BackColor()));
}

void StyleSelectorForm::OKButton_Click() {
  const double width = LeadingNumber(LineWidthTextBox.Text());
  // Checked before the cast, because converting a double beyond float's range is undefined
  // behaviour. On the throw, confirmed_ stays unset and Hide is not reached.
  if (std::abs(width) > std::numeric_limits<float>::max()) {
    throw std::range_error{"The width is too large"};
  }
  confirmed_ = {FillColorTextBox.BackColor(), BorderColorTextBox.BackColor(),
                static_cast<float>(width)};
  Hide();
}

}  // namespace velorin
