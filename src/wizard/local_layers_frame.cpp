/*
 * Lets the user pick raster and polygon layers of the map as background, and keeps the project's
 * background settings in step with the two lists. Item i of an included list stands for element i
 * of its vector, so each addition or removal changes both. Handlers reach the current polygon
 * record through EditedPolygon, which yields null while events are paused; that keeps code that
 * fills the controls from writing into a record. Images are stored as bare names, whereas polygons
 * also carry fields, opacity and a style.
 */
#include "wizard/local_layers_frame.h"

#include <utility>

#include "wizard/map_lists.h"
#include "wizard/style_capture.h"

namespace velorin {
namespace {

// A filled list is left alone, so coming back to the page keeps the user's selection. A list that
// stayed empty is read from the map again on the next call.
void OfferOnce(ui::ComboBox& list, const ProjectState& state, LayerOffer offer) {
  if (!list.IsEmpty()) return;
  list.Fill(OfferedLayers(state, offer));
  SelectFirst(list);
}

// The text is empty when nothing is chosen. A name may be included once, so adding the same layer
// again does nothing.
bool CanInclude(const std::string& name, const ui::ListBox& included) {
  return !name.empty() && !included.Contains(name);
}

// Expects the caller to have appended the record already. The new item goes last and becomes
// current: as the third item it has index 2, the same as its record.
void Include(const std::string& name, ui::ListBox& included, ui::Button& remove_button) {
  included.Add(name);
  included.Select(included.Count() - 1);
  remove_button.SetEnabled(true);
}

// Leaves the list without a selection.
template <class Record>
void ExcludeSelected(ui::ListBox& included, std::vector<Record>& records,
                     ui::Button& remove_button) {
  // Needs a selection, since value() throws without one; both callers check first. The index is
  // read before the list changes and then serves for the record and the item alike.
  const std::size_t index = included.Current().value();
  records.erase(records.begin() + static_cast<std::ptrdiff_t>(index));
  included.Remove(index);
  remove_button.SetEnabled(!included.IsEmpty());
}

}  // namespace

// background_ is bound through state_, so state_ has to stay declared before it in the class.
LocalLayersFrame::LocalLayersFrame(WizardPage& page)
    : state_{page.State()}, background_{state_.BackgroundSettings} {
  FillOpacities(OpacityComboBox, kDefaultOpacity);
  Arrange();
  ConnectEvents();
  const auto edited = [this] { return EditedPolygon(); };
  Style.Connect(edited);
  ConnectStyleDialog(Style.ChooseStyleButton, page.Flow(), StyleCaller::kBackgroundPolygon, edited);
}

void LocalLayersFrame::Arrange() {
  using ui::Column, ui::Row;
  const ui::Layout images =
      Column({"Image layers :", Row({AvailableImageLayersComboBox, AddImageButton}),
              IncludedImageLayersListBox, RemoveImageButton});
  const ui::Layout polygons =
      Column({"Polygon layers :", Row({AvailablePolygonLayersComboBox, AddPolygonButton}),
              IncludedPolygonsListBox, RemovePolygonButton});
  const ui::Layout parameters = ui::Grid({
      {"Name field :", Fields.NameComboBox},
      {"URL field :", Fields.URLComboBox},
      {"Layer opacity :", OpacityComboBox},
  });
  SetContent(Row({images, polygons,
                  Column({"Polygon parameters :", parameters, Style.Arrangement(), ui::Space()})}));
}

void LocalLayersFrame::ConnectEvents() {
  AddImageButton.on_click = [this] { AddImageButton_Click(); };
  RemoveImageButton.on_click =
      IncludedImageLayersListBox.on_double_click = [this] { RemoveImageButton_Click(); };
  AddPolygonButton.on_click = [this] { AddPolygonButton_Click(); };
  RemovePolygonButton.on_click =
      IncludedPolygonsListBox.on_double_click = [this] { RemovePolygonButton_Click(); };
  IncludedPolygonsListBox.on_click = [this] { IncludedPolygonsListBox_Click(); };

  // Builds one handler per list that copies the chosen text into the given member of the current
  // polygon. The list is captured by reference, which holds because lists and handlers are members
  // of the same frame; the member pointer is captured by value, as it is a parameter that ends
  // with the call.
  const auto store = [this](ui::ComboBox& list, std::string BackgroundPolygonLayer::*field) {
    list.on_click = [this, &list, field] {
      if (BackgroundPolygonLayer* record = EditedPolygon()) record->*field = list.Text();
    };
  };
  store(Fields.NameComboBox, &BackgroundPolygonLayer::nameField);
  store(Fields.URLComboBox, &BackgroundPolygonLayer::URLField);
  store(OpacityComboBox, &BackgroundPolygonLayer::opacity);
}

void LocalLayersFrame::Prepare() {
  OfferOnce(AvailablePolygonLayersComboBox, state_, LayerOffer::kPolygons);
  OfferOnce(AvailableImageLayersComboBox, state_, LayerOffer::kRasters);
}

BackgroundPolygonLayer* LocalLayersFrame::EditedPolygon() const {
  if (!state_.EventsEnabled) return nullptr;
  return CurrentOf(IncludedPolygonsListBox, background_.BackgroundPolygons);
}

void LocalLayersFrame::ShowPolygon(std::span<const std::string> fields) {
  const EventsPaused paused{state_};
  // A copy, so the values on show do not depend on the vector staying unchanged while the controls
  // are filled.
  const BackgroundPolygonLayer record =
      background_.BackgroundPolygons.at(IncludedPolygonsListBox.Current().value());
  // The lists of fields must be offered before Show can pick the record's fields in them.
  Fields.Offer(fields);
  Fields.Show(record);
  OpacityComboBox.SelectText(record.opacity);
  Style.Show(record.StyleSource);
}

void LocalLayersFrame::AddImageButton_Click() {
  const std::string name = AvailableImageLayersComboBox.Text();
  if (!CanInclude(name, IncludedImageLayersListBox)) return;
  background_.ImageLayerNames.push_back(name);
  Include(name, IncludedImageLayersListBox, RemoveImageButton);
}

void LocalLayersFrame::RemoveImageButton_Click() {
  if (!IncludedImageLayersListBox.Current()) return;
  ExcludeSelected(IncludedImageLayersListBox, background_.ImageLayerNames, RemoveImageButton);
}

void LocalLayersFrame::AddPolygonButton_Click() {
  const std::string name = AvailablePolygonLayersComboBox.Text();
  if (!CanInclude(name, IncludedPolygonsListBox)) return;

  BackgroundPolygonLayer record;
  // Everything that reads the map comes before the first change to the vector or the list. If it
  // throws, the half-filled local record is dropped and the page stays as it was.
  const std::vector<std::string> fields = InitLayerRecord(
      state_, name, record, [&](const Layer& layer) { CaptureStyle(layer, record); });
  // A new polygon starts with the opacity now on show, which may be the one set for the layer
  // shown before it.
  record.opacity = OpacityComboBox.Text();

  // Selecting the new item and filling its details would otherwise look like user input and could
  // store the old control values in the new record.
  const EventsPaused paused{state_};
  background_.BackgroundPolygons.push_back(std::move(record));
  Include(name, IncludedPolygonsListBox, RemovePolygonButton);
  Style.EnableOptions();
  ShowPolygon(fields);
}

void LocalLayersFrame::RemovePolygonButton_Click() {
  if (!IncludedPolygonsListBox.Current()) return;
  // Clearing the controls below must not reach a record, as their handlers would take the cleared
  // texts for choices.
  const EventsPaused paused{state_};
  ExcludeSelected(IncludedPolygonsListBox, background_.BackgroundPolygons, RemovePolygonButton);
  Fields.NameComboBox.Clear();
  OpacityComboBox.SelectText(kDefaultOpacity);
  Style.Disable();
  if (IncludedPolygonsListBox.IsEmpty()) {
    Fields.URLComboBox.Clear();
    Style.CurrentStyleButton.Select();
  }
}

void LocalLayersFrame::IncludedPolygonsListBox_Click() {
  // Covers both a click without a selection and one raised while code is changing the list.
  if (EditedPolygon() == nullptr) return;
  // Twice, so that the previous layer's settings do not stay on show if the map cannot be read.
  ShowPolygon({});
  // The field list is a temporary that lives to the end of this statement, long enough for the
  // span ShowPolygon receives.
  ShowPolygon(OfferedFields(*ListedLayer(state_, IncludedPolygonsListBox.Text())));
}

}  // namespace velorin
