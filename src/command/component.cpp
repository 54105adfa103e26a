/*
 * Starts the wizard on the host's current map and decides, by counting uses and open windows, when
 * the library may be unloaded.
 */
#include "command/component.h"

#include <utility>

namespace velorin {

Component::Component(std::string folder) : folder_{std::move(folder)} {}

void Component::StartWizard() {
  ui::Desktop& desktop = state_.ArcMapApplication->GetDesktop();
  // Fetched anew at each start, as the user may have changed documents. ArcMapApplication must
  // have been set before.
  state_.Document = state_.ArcMapApplication->CurrentDocument();
  if (!state_.Document) {
    return desktop.ShowMessage("There are no open documents in the ArcMAP project ", kDefaultTitle);
  }
  state_.FocusMap = state_.Document->FocusMap();
  if (!state_.FocusMap) {
    return desktop.ShowMessage("There is no focused map in the ArcMAP project", kDefaultTitle);
  }
  state_.EventsEnabled = true;
  wizard_.Start();
}

void Component::RemoveUse() {
  // A host may unlock what it never locked.
  if (uses_ > 0) --uses_;
}

// An open window still runs this library's code, even when the host holds nothing.
bool Component::CanUnload() const { return uses_ == 0 && ConverterForm::OpenFrameCount() == 0; }

}  // namespace velorin
