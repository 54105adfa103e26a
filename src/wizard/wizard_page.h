#pragma once

#include "windows/converter_form.h"
#include "wizard/wizard_flow.h"

namespace velorin {

// The frame and the navigation buttons of a page. Pages edit the project state as the user works.
class WizardPage : public ConverterForm {
 public:
  // On every arrival from the page before. A page fills only what is still empty.
  virtual void Prepare() = 0;
  // On leaving forwards: stores what no handler has stored yet.
  virtual void StoreChoices() {}

  WizardFlow& Flow() const { return flow_; }

  // Not shown on the first page.
  ui::Button BackButton;
  // Reads "Finish" on the last page.
  ui::Button NextButton;
  ui::Button CancelButton{"Cancel", "Cancel the Velorin converter session"};
  ui::Button HelpButton{"Help", "Opens Internet Explorer with Help information about this screen"};

 protected:
  WizardPage(ProjectState& state, WizardFlow& flow, std::size_t number);

  // Once, from the constructor: the frame that stands above the buttons.
  void SetBody(ui::GroupFrame& frame, ui::Layout content);

 private:
  WizardFlow& flow_;
  std::size_t number_;
};

}  // namespace velorin
