/*
 * Lets the user choose between remote map servers and local layers as the background, with a tab
 * for each. The tab handler stores the choice in BackgroundSettings and shows the frame that
 * belongs to it, and the constructor selects the tab from that same setting. Preparing the page
 * prepares both frames, whichever tab is chosen.
 */
#include "wizard/background_page.h"

namespace velorin {
namespace {

constexpr std::size_t kRemoteTab = 0;
constexpr std::size_t kLocalTab = 1;

}  // namespace

ArcGisConverterStep2Form::ArcGisConverterStep2Form(ProjectState& state, WizardFlow& flow)
    : WizardPage{state, flow, 2} {
  SetBody(Frame1, ui::Column({TabStrip1, ui::Stack({frmRemoteServers, frmLocalimages})}));
  TabStrip1.on_click = [this] { TabStrip1_Click(); };
  TabStrip1.Select(state.BackgroundSettings.UseLocalBackground ? kLocalTab : kRemoteTab);
}

void ArcGisConverterStep2Form::InitBackgroundPage() {
  // Handlers that check EventsEnabled must not take the filling of the frames for edits by the
  // user.
  const EventsPaused paused{State()};
  frmLocalimages.Prepare();
  frmRemoteServers.Prepare();
}

void ArcGisConverterStep2Form::TabStrip1_Click() {
  const bool local = TabStrip1.Selected() == kLocalTab;
  State().BackgroundSettings.UseLocalBackground = local;
  frmRemoteServers.SetVisible(!local);
  frmLocalimages.SetVisible(local);
}

}  // namespace velorin
