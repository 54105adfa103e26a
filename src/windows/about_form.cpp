/*
 * Arranges the start window and connects its three buttons to their actions.
 */
#include "windows/about_form.h"

#include <utility>

namespace velorin {

using ui::Column;
using ui::Row;
using ui::Space;

AboutForm::AboutForm(ProjectState& state, ui::Handler start_wizard)
    : ConverterForm{state, "Welcome to Velorin Converter"} {
  AboutFrame.SetContent(
      Column({Row({ToolImage, Column({VelorinLabel, Label1}), Space()}), AboutImage}));
  // The group must have its content by now, because SetDesign walks into it to adopt the controls
  // inside.
  SetDesign({
      .layout = Column({AboutFrame, Row({Space(), ContinueButton, CancelButton, HelpButton})}),
      .main_button = &ContinueButton,
      .cancel_button = &CancelButton,
  });

  // The closure owns the handler, so it stays callable after the constructor has returned.
  ContinueButton.on_click = [this, start_wizard = std::move(start_wizard)] {
    ReleaseFrame();
    start_wizard();
  };
  CancelButton.on_click = [this] { ReleaseFrame(); };
  HelpButton.on_click = [this] { ShowHelp("qh0hlp.htm", " not found. "); };
}

}  // namespace velorin
