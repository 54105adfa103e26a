/*
 * Edits a list of map services and the components inside each one, writing straight into the
 * project state. The two number lists carry no data of their own: the position of the selected
 * number is the index into services_ or into that service's Components, so list and vector must
 * grow and shrink together. Showing a service fills its controls, rebuilds the component numbers
 * and then selects the first component. Edit handlers reach their record through EditedService and
 * EditedComponent, which answer null while an EventsPaused object lives, so code can fill controls
 * without storing anything.
 */
#include "wizard/remote_services_frame.h"

#include "platform/system/text.h"
#include "state/settings.h"
#include "wizard/capabilities_request.h"

namespace velorin {
namespace {

// Must stay among the texts added to OutputComboBox, because ShowDefaultFormatAndOpacity selects
// it there by its text.
constexpr const char* kDefaultFormat = "image/gif";

// Adds the next number to the list and selects it.
void AppendNumber(ui::ComboBox& list) {
  // The label is taken from the count before adding: a list of two gets "3", and the next line
  // then selects index 2.
  list.Add(std::to_string(list.Count() + 1));
  list.Select(list.Count() - 1);
}

}  // namespace

// The tooltip is built from the parameter `page`, since page_ has no value yet when the button is
// initialised. Its address is read once here, while a click on the button reads it again.
RemoteServicesFrame::RemoteServicesFrame(WizardPage& page)
    : BrowseGeographyButton{"Browse Geography Network",
                            Concat("Opens ", kServiceDirectoryAddress.Read(page.GetSystem()),
                                   " with IE, to help you discover live map servers")},
      page_{page},
      state_{page.State()},
      services_{state_.BackgroundSettings.MapServices} {
  // The order is part of the data: the position in this list is cast to ServiceKind when the user
  // chooses, and back again in ShowService. A new type must take the position that equals its enum
  // value.
  for (const char* type : {"ArcIMS", "WMS"}) ServiceTypeComboBox.Add(type);
  for (const char* format :
       {kDefaultFormat, "image/jpg", "image/jpeg", "JPG", "JPEG", "GIF", "PNG"}) {
    OutputComboBox.Add(format);
  }
  FillOpacities(ServerOpacityComboBox, kDefaultOpacity);
  EnableServiceControls(false);
  EnableComponentButtons(false);
  EnableComponentEditors(false);
  // These two belong to none of the three enabling groups, so they are set here and switched on by
  // NewServerCommandButton_Click.
  ui::SetEnabled(false, ServerLayersTextBox, ServerNumberComboBox);
  Arrange();
  ConnectServiceEvents();
  ConnectComponentEvents();
}

void RemoteServicesFrame::Arrange() {
  using ui::Row, ui::Space;
  const ui::Layout rows = ui::Grid({
      {"Service# :", ImageServiceListComboBox, NewServiceButton, RemoveServiceButton},
      {"Type :", ServiceTypeComboBox, DefaultServiceCheckBox},
      {"Caption :", ServiceCaptionTextBox},
      {Line1},
      {"Component", ServerNumberComboBox, NewServerCommandButton, RemoveServerCommandButton},
      {"Host URL :", ServerHostTextBox},
      {"Service Name :", ServerServiceTextBox},
      {"Legend :", ServerLegendTextBox},
      {"Layers :", ServerLayersTextBox},
      {"Projection :", Row({ProjectionTextBox, "Opacity :", ServerOpacityComboBox,
                            "Output Image Format :", OutputComboBox})},
  });
  SetContent(ui::Column({rows, Space(), Row({Space(), CapabilityButton, BrowseGeographyButton})}));
}

void RemoteServicesFrame::ConnectServiceEvents() {
  // The handlers keep `this`, so the frame must stay at the same address for as long as its
  // controls can call them.
  NewServiceButton.on_click = [this] { NewServiceButton_Click(); };
  RemoveServiceButton.on_click = [this] { RemoveServiceButton_Click(); };
  ImageServiceListComboBox.on_click = [this] { ShowService(); };
  ServiceTypeComboBox.on_click = [this] {
    if (MapService* service = EditedService()) {
      // Position 1, "WMS", is stored as the ServiceKind whose value is 1. Calling value() throws
      // if the list has no selection.
      service->ServiceType = static_cast<ServiceKind>(ServiceTypeComboBox.Current().value());
    }
  };
  ServiceCaptionTextBox.on_change = [this] {
    if (MapService* service = EditedService())
      service->ServiceCaption = ServiceCaptionTextBox.Text();
  };
  // A key is accepted only while there is a service that can receive the text.
  ServiceCaptionTextBox.on_key = [this](char32_t) { return EditedService() != nullptr; };
  DefaultServiceCheckBox.on_click = [this] { DefaultServiceCheckBox_Click(); };
  BrowseGeographyButton.on_click = [this] {
    System& system = page_.GetSystem();
    OpenInBrowser(system, kServiceDirectoryAddress.Read(system));
  };
}

void RemoteServicesFrame::ConnectComponentEvents() {
  NewServerCommandButton.on_click = [this] { NewServerCommandButton_Click(); };
  RemoveServerCommandButton.on_click = [this] { RemoveServerCommandButton_Click(); };
  ServerNumberComboBox.on_click = [this] { ShowComponent(); };
  CapabilityButton.on_click = [this] { CapabilityButton_Click(); };

  // Builds the handler that copies one control's text into one field of the selected component.
  // `editor` refers to a member of the frame, so the reference stays good after store returns. The
  // component is looked up at every event, so the same handler serves whichever component is
  // selected at that moment.
  const auto store = [this](const auto& editor, std::string ServiceComponent::*field) {
    return [this, &editor, field] {
      if (ServiceComponent* component = EditedComponent()) component->*field = editor.Text();
    };
  };
  ServerHostTextBox.on_change = store(ServerHostTextBox, &ServiceComponent::ServerHost);
  ServerServiceTextBox.on_change = store(ServerServiceTextBox, &ServiceComponent::ServiceName);
  ServerLegendTextBox.on_change = store(ServerLegendTextBox, &ServiceComponent::ServerLegend);
  ServerLayersTextBox.on_change = store(ServerLayersTextBox, &ServiceComponent::ServerLayers);
  ProjectionTextBox.on_change = store(ProjectionTextBox, &ServiceComponent::Projection);
  ServerOpacityComboBox.on_click = store(ServerOpacityComboBox, &ServiceComponent::ServerOpacity);
  OutputComboBox.on_click = store(OutputComboBox, &ServiceComponent::OutputFormat);

  for (ui::TextBox* box :
       {&ServerHostTextBox, &ServerServiceTextBox, &ServerLegendTextBox, &ServerLayersTextBox}) {
    box->on_key = [this](char32_t) { return EditedComponent() != nullptr; };
  }
}

void RemoteServicesFrame::Prepare() { ShowDefaultFormatAndOpacity(); }

MapService* RemoteServicesFrame::EditedService() const {
  return state_.EventsEnabled ? CurrentOf(ImageServiceListComboBox, services_) : nullptr;
}

// The pause is checked through EditedService. The index is looked up in the selected service's own
// vector, so ServerNumberComboBox must list that service's components and no other's; an index
// past the end makes CurrentOf throw.
ServiceComponent* RemoteServicesFrame::EditedComponent() const {
  MapService* service = EditedService();
  return service != nullptr ? CurrentOf(ServerNumberComboBox, service->Components) : nullptr;
}

void RemoteServicesFrame::EnableServiceControls(bool enabled) {
  ui::SetEnabled(enabled, RemoveServiceButton, DefaultServiceCheckBox, ServiceCaptionTextBox,
                 NewServerCommandButton);
}

void RemoteServicesFrame::EnableComponentButtons(bool enabled) {
  ui::SetEnabled(enabled, CapabilityButton, RemoveServerCommandButton);
}

void RemoteServicesFrame::EnableComponentEditors(bool enabled) {
  ui::SetEnabled(enabled, ServerHostTextBox, ServerServiceTextBox, ServerLegendTextBox,
                 ProjectionTextBox, OutputComboBox, ServerOpacityComboBox);
}

void RemoteServicesFrame::ClearComponentTexts() {
  // While paused, the change handlers find no component, so blanking the boxes cannot blank the
  // stored fields. ProjectionTextBox keeps its text, which NewServerCommandButton_Click uses for
  // the next component.
  const EventsPaused paused{state_};
  for (ui::TextBox* box :
       {&ServerHostTextBox, &ServerServiceTextBox, &ServerLegendTextBox, &ServerLayersTextBox}) {
    box->SetText("");
  }
}

void RemoteServicesFrame::ShowDefaultFormatAndOpacity() {
  // Keeps the defaults on screen only; otherwise the handlers of both lists could write them into
  // the selected component.
  const EventsPaused paused{state_};
  ServerOpacityComboBox.SelectText(kDefaultOpacity);
  OutputComboBox.SelectText(kDefaultFormat);
}

void RemoteServicesFrame::ShowService() {
  if (EditedService() == nullptr) return;
  // Fetched before the pause starts, because EditedService answers null from then on.
  const MapService service = *EditedService();
  {
    const EventsPaused paused{state_};
    ServiceTypeComboBox.Select(static_cast<std::size_t>(service.ServiceType));
    ServiceCaptionTextBox.SetText(service.ServiceCaption);
    DefaultServiceCheckBox.SetChecked(service.DefaultService);
    ServerNumberComboBox.Clear();
    // AppendNumber also selects each number it adds, so this has to run inside the pause. Three
    // components give "1", "2", "3", with index 2 selected until SelectFirst moves to index 0.
    while (ServerNumberComboBox.Count() < service.ComponentCount()) {
      AppendNumber(ServerNumberComboBox);
    }
    ClearComponentTexts();
  }
  // Stands outside the block so that events are on again, and a handler run by this selection can
  // find the component and show it. A service without components keeps the blank texts.
  SelectFirst(ServerNumberComboBox);
}

void RemoteServicesFrame::ShowComponent() {
  if (EditedComponent() == nullptr) return;
  // Read before the pause, as in ShowService. The pause then stops the fields being filled from
  // being stored again one by one.
  const ServiceComponent component = *EditedComponent();
  const EventsPaused paused{state_};
  ServerHostTextBox.SetText(component.ServerHost);
  ServerServiceTextBox.SetText(component.ServiceName);
  ServerLegendTextBox.SetText(component.ServerLegend);
  ServerLayersTextBox.SetText(component.ServerLayers);
  ProjectionTextBox.SetText(component.Projection);
  ServerOpacityComboBox.SelectText(component.ServerOpacity);
  OutputComboBox.SelectText(component.OutputFormat);
}

void RemoteServicesFrame::NewServiceButton_Click() {
  if (!state_.EventsEnabled) return;
  // The record goes in before its number: AppendNumber selects the number, and looking up an index
  // that has no record yet would throw. The caption counts the services before the insertion, so
  // with two present it reads "New Service 3".
  services_.push_back({.ServiceCaption = "New Service " + std::to_string(services_.size() + 1)});
  AppendNumber(ImageServiceListComboBox);
  ShowDefaultFormatAndOpacity();
  EnableServiceControls(true);
  // A new service has no component yet that could be removed or asked for its capabilities.
  EnableComponentButtons(false);
}

void RemoteServicesFrame::RemoveServiceButton_Click() {
  if (EditedService() == nullptr) return;
  // Removing the second of three services erases index 1, relabels the old "3" as "2" and returns
  // 0, so the first service is selected next.
  const std::size_t neighbour = RemoveNumbered(ImageServiceListComboBox, services_, 1);
  if (!services_.empty()) return ImageServiceListComboBox.Select(neighbour);
  // From here on there are no services, so EditedService has nothing to return and the caption can
  // be cleared without a pause.
  ServiceCaptionTextBox.SetText("");
  ServerNumberComboBox.Clear();
  ClearComponentTexts();
  EnableServiceControls(false);
  EnableComponentButtons(false);
}

void RemoteServicesFrame::DefaultServiceCheckBox_Click() {
  MapService* service = EditedService();
  if (service == nullptr) return;
  if (DefaultServiceCheckBox.Checked()) {
    // Keeps at most one default service. The loop clears the edited service too, so its own flag
    // must be set afterwards. Unticking skips the loop and leaves the other services unchanged.
    for (MapService& other : services_) other.DefaultService = false;
  }
  service->DefaultService = DefaultServiceCheckBox.Checked();
}

void RemoteServicesFrame::NewServerCommandButton_Click() {
  MapService* service = EditedService();
  if (service == nullptr) return;
  // Takes over the projection now in the box but starts with the default format and opacity,
  // whatever the lists show. As with services, the record must exist before AppendNumber selects
  // its number.
  service->Components.push_back({.Projection = ProjectionTextBox.Text(),
                                 .OutputFormat = kDefaultFormat,
                                 .ServerOpacity = std::string{kDefaultOpacity}});
  AppendNumber(ServerNumberComboBox);
  ui::SetEnabled(true, ServerLayersTextBox, ServerNumberComboBox);
  EnableComponentEditors(true);
  EnableComponentButtons(true);
}

void RemoteServicesFrame::RemoveServerCommandButton_Click() {
  // A component here also means that a service is selected and that ServerNumberComboBox has a
  // current item, which RemoveNumbered requires.
  if (EditedComponent() == nullptr) return;
  const std::size_t neighbour =
      RemoveNumbered(ServerNumberComboBox, EditedService()->Components, 1);
  // With components left, selecting the neighbour is enough. Only when the last one is gone are
  // the editors disabled and put back to blank texts and defaults.
  if (!ServerNumberComboBox.IsEmpty()) return ServerNumberComboBox.Select(neighbour);
  EnableComponentButtons(false);
  EnableComponentEditors(false);
  ClearComponentTexts();
  ShowDefaultFormatAndOpacity();
}

void RemoteServicesFrame::CapabilityButton_Click() {
  if (EditedComponent() == nullptr) return;
  try {
    // Host and service name come from the text boxes, the kind of request from the stored service.
    // A standard exception ends here: its cause is reported, the user sees a general message and
    // the page stays usable.
    RequestCapabilities(page_.GetSystem(), EditedService()->ServiceType, ServerHostTextBox.Text(),
                        ServerServiceTextBox.Text());
  } catch (const std::exception& error) {
    page_.GetSystem().ReportCause(error.what());
    page_.ShowMessage("Error sending Capabilities request");
  }
}

}  // namespace velorin
