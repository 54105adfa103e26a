/*
 * Declares the start window, whose controls are members because its layout and design refer to
 * them by address.
 */
#pragma once

#include "windows/artwork.h"
#include "windows/converter_form.h"

namespace velorin {

// The start window.
class AboutForm : public ConverterForm {
 public:
  // The handler is kept and runs when Continue is pressed, after ReleaseFrame.
  AboutForm(ProjectState& state, ui::Handler start_wizard);

  ui::GroupFrame AboutFrame;
  ui::Label VelorinLabel{"Velorin 1.5 Converter", ui::Label::Style::kHeading};
  ui::Label Label1{"Version for ArcGIS 9"};
  ui::Picture AboutImage{ProductPicture()};
  ui::Picture ToolImage{ToolIcon()};
  ui::Button ContinueButton{"Continue"};
  ui::Button CancelButton{"Cancel"};
  ui::Button HelpButton{"Help"};
};

}  // namespace velorin
