/*
 * Gathers the controls for editing remote map services, together with the handlers that connect
 * them to the project state. The frame owns the controls but no service data: it keeps references
 * to the page, its state and the state's service vector, so edits take effect there at once and
 * need no storing step. The private helpers fall into three kinds: finding the edited record,
 * enabling groups of controls, and showing records.
 */
#pragma once

#include <string>
#include <vector>

#include "wizard/shared_controls.h"
#include "wizard/wizard_page.h"

namespace velorin {

// Page 2's first tab: map services on remote servers, each made of components. Texts are stored
// as typed.
class RemoteServicesFrame : public ui::GroupFrame {
 public:
  // The page and its state must outlive the frame, which keeps references to both.
  explicit RemoteServicesFrame(WizardPage& page);

  // With events paused.
  void Prepare();

  ui::ComboBox ImageServiceListComboBox{"Sequential number of background map service to include. "};
  ui::Button NewServiceButton{"New Service", "Add a new background map service "};
  ui::Button RemoveServiceButton{"Remove Service", "Remove the current background map service"};
  ui::ComboBox ServiceTypeComboBox{"ArcIMS or WMS"};
  ui::TextBox ServiceCaptionTextBox{"Caption of the service, as it will appear in Velorin menu"};
  ui::CheckBox DefaultServiceCheckBox{"Set the service as default",
                                      "The service will display when your map initially loads"};
  ui::Separator Line1;
  ui::ComboBox ServerNumberComboBox{
      "Background map services can have one or more components, which refer to actual remote "
      "servers"};
  ui::Button NewServerCommandButton{"New Component",
                                    "Add a component to the current background map service"};
  ui::Button RemoveServerCommandButton{
      "Remove Component", "Remove the current server component of the background map service"};
  ui::TextBox ServerHostTextBox{
      "URL of the remote map service component, such as maps.example.org"};
  ui::TextBox ServerServiceTextBox{
      "Service name of remote map service component, e.g. world.example.org"};
  ui::TextBox ServerLegendTextBox{
      "Optional: an image file with the legend (ArcIMS generates legend along with the map)"};
  ui::TextBox ServerLayersTextBox{
      "Optional in ArcIMS, mandatory in WMS: a comma-separated list of layer names to include"};
  ui::TextBox ProjectionTextBox{
      "(currently, only lat/lon are supported for remote image server integration)", "4326"};
  ui::ComboBox ServerOpacityComboBox{
      "1 for completely opaque; should be < 1 for the upper components if combining two or more "
      "JPG sources"};
  ui::ComboBox OutputComboBox{
      "Required to WMS, omit for ArcIMS. If more than one component in a service, PNG8 or GIF "
      "would be better due to their support of transparency"};
  ui::Button CapabilityButton{
      "Get Capabilities", "Send GetCapabiliies (to WMS) or GET_SERVER_INFO (to ArcIMS) requests"};
  // Has no initialiser here because its tooltip contains an address that the constructor must
  // first read through the page's system object.
  ui::Button BrowseGeographyButton;

 private:
  // The selected service and component, unless code is filling the controls.
  MapService* EditedService() const;
  ServiceComponent* EditedComponent() const;

  void Arrange();
  void ConnectServiceEvents();
  void ConnectComponentEvents();

  // Three groups, since they change at different moments. The first needs a service and includes
  // New Component; the second acts on an existing component; the third holds the component's input
  // fields. Adding a service, for example, turns the second group off without touching the third.
  void EnableServiceControls(bool enabled);
  void EnableComponentButtons(bool enabled);
  void EnableComponentEditors(bool enabled);
  void ClearComponentTexts();
  void ShowDefaultFormatAndOpacity();
  void ShowService();
  void ShowComponent();

  void NewServiceButton_Click();
  void RemoveServiceButton_Click();
  void DefaultServiceCheckBox_Click();
  void NewServerCommandButton_Click();
  void RemoveServerCommandButton_Click();
  void CapabilityButton_Click();

  // The order of these three matters: members are initialised as declared, and state_ is taken
  // from page_, then services_ from state_. Moving one up would make it read a reference that is
  // not bound yet.
  WizardPage& page_;
  ProjectState& state_;
  std::vector<MapService>& services_;
};

}  // namespace velorin
