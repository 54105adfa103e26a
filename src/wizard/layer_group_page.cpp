/*
 * Runs the page, shared by area, line and point layers, that sorts map layers into groups and
 * edits one layer at a time. The group box matches groups_ by position, and the included list
 * matches the Layers of the current group, so a change has to reach both sides. Group 0 is
 * "Foreground", made by Prepare() and neither renamed nor removed; the groups after it are
 * optional. ShowGroup() and ShowLayer() fill the controls with events paused, and EditedLayer()
 * gives null meanwhile, so filling is not stored as an edit. Derived pages add their own controls
 * through Arrange() and the hooks for own details.
 */
#include "wizard/layer_group_page.h"

#include <optional>
#include <utility>

namespace velorin {

template <class Record>
LayerGroupPage<Record>::LayerGroupPage(ProjectState& state, WizardFlow& flow,
                                       LayerGroupList<Record>& groups,
                                       const LayerGroupPageDesign& design)
    : WizardPage{state, flow, design.number},
      LayersFrame{design.frame_caption},
      NewGroupButton{"New", design.new_group_tooltip},
      AvailableListBox{ui::ListBox::Mode::kExtendedSelection, design.available_tooltip},
      Fields{design.name_field_tooltip, "Field with hyperlinks for the current layer"},
      groups_{groups},
      offer_{design.offer} {
  // Only the events are connected here. Arrange() has to wait for the derived constructor, because
  // its rows hold controls of the derived page that do not exist yet.
  ConnectEvents();
}

template <class Record>
void LayerGroupPage<Record>::Arrange(ui::GridRows own_rows, ui::Layout below) {
  using ui::Column, ui::Row;
  // The shared rows go in front of the page's own: the area page passes one row for opacity, which
  // becomes the fourth.
  own_rows.insert(own_rows.begin(), {{"Layer name :", NameTextBox},
                                     {"Name field :", Fields.NameComboBox},
                                     {"URL field :", Fields.URLComboBox}});
  SetBody(LayersFrame,
          Column({
              Row({"Group ID :", GroupNumComboBox, "Group name:", GroupNameTextBox, NewGroupButton,
                   RemoveGroupButton}),
              GroupSeparator,
              Row({Row({Column({"Available layers :", AvailableListBox, AddLayerButton}),
                        Column({"Included layers :", IncludedListBox, RemoveLayerButton})}),
                   Column({ui::Grid(std::move(own_rows)), std::move(below)})}),
          }));
}

template <class Record>
void LayerGroupPage<Record>::ConnectEvents() {
  GroupNumComboBox.on_click = [this] {
    if (State().EventsEnabled) ShowGroup();
  };
  GroupNameTextBox.on_change = [this] {
    // The check also makes sure that a group is current, so the result of CurrentOf() is used
    // without a test for null.
    if (IsOptionalGroupEdited())
      CurrentOf(GroupNumComboBox, groups_)->Name = GroupNameTextBox.Text();
  };
  GroupNameTextBox.on_key = [this](char32_t) { return IsOptionalGroupEdited(); };
  NewGroupButton.on_click = [this] { NewGroupButton_Click(); };
  RemoveGroupButton.on_click = [this] { RemoveGroupButton_Click(); };

  AddLayerButton.on_click = AvailableListBox.on_double_click = [this] { AddLayerButton_Click(); };
  RemoveLayerButton.on_click =
      IncludedListBox.on_double_click = [this] { RemoveLayerButton_Click(); };
  IncludedListBox.on_click = [this] { IncludedListBox_Click(); };

  // Only optional layers appear in the viewer's menu, so only they can be renamed.
  const auto can_rename = [this] { return IsOptionalGroupEdited() && EditedLayer() != nullptr; };
  NameTextBox.on_change = [this, can_rename] {
    if (can_rename()) EditedLayer()->LName = NameTextBox.Text();
  };
  NameTextBox.on_key = [can_rename](char32_t) { return can_rename(); };
  Fields.NameComboBox.on_click = [this] {
    if (Record* layer = EditedLayer()) layer->nameField = Fields.NameComboBox.Text();
  };
  Fields.URLComboBox.on_click = [this] {
    if (Record* layer = EditedLayer()) layer->URLField = Fields.UrlField();
  };
}

template <class Record>
void LayerGroupPage<Record>::Prepare() {
  // A filled box means that the page is set up already. Going on would replace groups_ and lose
  // the user's groups.
  if (!GroupNumComboBox.IsEmpty()) return;
  AvailableListBox.Fill(OfferedLayers(State(), offer_));
  // Has to be in place before the entry is selected below, since ShowGroup() reads the group at
  // that position.
  groups_ = {LayerGroup<Record>{.Name = "Foreground"}};
  GroupNumComboBox.Add("Foreground");
  GroupNumComboBox.Select(0);
}

// Gives null when no group or no layer is current, or while events are paused. The pointer leads
// into the group's Layers vector, so it is good only until a layer is added or removed.
template <class Record>
Record* LayerGroupPage<Record>::EditedLayer() const {
  LayerGroup<Record>* group = CurrentOf(GroupNumComboBox, groups_);
  if (group == nullptr || !State().EventsEnabled) return nullptr;
  return CurrentOf(IncludedListBox, group->Layers);
}

template <class Record>
bool LayerGroupPage<Record>::IsOptionalGroupShown() const {
  const std::optional<std::size_t> group = GroupNumComboBox.Current();
  // Position 0 is the foreground group, so the optional ones begin at 1.
  return group && *group >= 1;
}

// ShowGroup() works with events paused and so has to ask IsOptionalGroupShown(), as this method
// would then say no for every group.
template <class Record>
bool LayerGroupPage<Record>::IsOptionalGroupEdited() const {
  return State().EventsEnabled && IsOptionalGroupShown();
}

template <class Record>
void LayerGroupPage<Record>::ShowGroup() {
  const EventsPaused paused{State()};
  // Needs a current group: without one, value() throws.
  const std::size_t index = GroupNumComboBox.Current().value();
  GroupNameTextBox.SetText(groups_.at(index).Name);
  IncludedListBox.Clear();
  for (const Record& layer : groups_[index].Layers) IncludedListBox.Add(layer.Name);
  // The list has just been refilled, so the details of the layer shown before no longer belong to
  // it.
  ClearLayerDetails();
  ui::SetEnabled(IsOptionalGroupShown(), RemoveGroupButton, GroupNameTextBox, NameTextBox);
}

// Needs a current group and a current layer, and throws without them. The field boxes offer what
// `fields` holds, which may be nothing.
template <class Record>
void LayerGroupPage<Record>::ShowLayer(std::span<const std::string> fields) {
  const EventsPaused paused{State()};
  // A copy keeps the values to show apart from whatever the controls' handlers do while the
  // controls are cleared and refilled.
  const Record record =
      groups_.at(GroupNumComboBox.Current().value()).Layers.at(IncludedListBox.Current().value());
  ClearLayerDetails();
  NameTextBox.SetText(record.LName);
  Fields.Offer(fields);
  Fields.Show(record);
  ShowOwnDetails(record, fields);
  RemoveLayerButton.SetEnabled(true);
}

template <class Record>
void LayerGroupPage<Record>::ClearLayerDetails() {
  const EventsPaused paused{State()};
  NameTextBox.SetText("");
  Fields.Clear();
  RemoveLayerButton.SetEnabled(false);
  ClearOwnDetails();
}

template <class Record>
void LayerGroupPage<Record>::NewGroupButton_Click() {
  // With the foreground group and one optional group present, the index is 2, the name "Optional
  // Group 2" and the entry "2". Label and position agree because the foreground group takes
  // position 0.
  const std::size_t index = groups_.size();
  groups_.push_back({.Name = "Optional Group " + std::to_string(index)});
  GroupNumComboBox.Add(std::to_string(index));
  GroupNumComboBox.Select(index);
}

template <class Record>
void LayerGroupPage<Record>::RemoveGroupButton_Click() {
  // The 0 fits the labels here, which equal the positions. The foreground group stays, and the
  // page returns to it in either case.
  if (IsOptionalGroupShown()) RemoveNumbered(GroupNumComboBox, groups_, 0);
  GroupNumComboBox.Select(0);
}

template <class Record>
void LayerGroupPage<Record>::AddLayerButton_Click() {
  if (GroupNumComboBox.IsEmpty()) return ShowMessage("You need to add a new layer group first.");
  if (!AvailableListBox.Current() || !GroupNumComboBox.Current() || !State().EventsEnabled) return;
  // Each added layer is selected and shown at once, so after several the last one is on display. A
  // name already in this group is passed over.
  for (const std::string& name : AvailableListBox.HighlightedItems()) {
    if (!IncludedListBox.Contains(name)) AddLayer(name);
  }
}

template <class Record>
void LayerGroupPage<Record>::AddLayer(const std::string& name) {
  Record record;
  // The record is completed before the group and the list are touched, so a failure while reading
  // the layer leaves both as they were. The returned field names serve ShowLayer() below without a
  // second reading.
  const std::vector<std::string> fields = InitLayerRecord(
      State(), name, record, [&](const Layer& layer) { InitOwnFields(layer, record); });
  record.LName = name;

  // With events paused, IncludedListBox_Click() does nothing when the new entry is selected, and
  // ShowLayer() is called here with the fields already at hand.
  const EventsPaused paused{State()};
  // AddLayerButton_Click() has checked that a group is current, so this is not null.
  CurrentOf(GroupNumComboBox, groups_)->Layers.push_back(std::move(record));
  IncludedListBox.Add(name);
  IncludedListBox.Select(IncludedListBox.Count() - 1);
  ShowLayer(fields);
}

template <class Record>
void LayerGroupPage<Record>::RemoveLayerButton_Click() {
  LayerGroup<Record>* group = CurrentOf(GroupNumComboBox, groups_);
  if (group == nullptr || !IncludedListBox.Current()) return;
  std::vector<Record> kept;
  // Relies on the list and Layers having the same order. With A, B and C included and B
  // highlighted, A and C are kept. The highlights have to be read before ShowGroup() clears the
  // list and fills it from the shortened vector.
  for (std::size_t i = 0; i < group->LayerCount(); ++i) {
    if (!IncludedListBox.IsHighlighted(i)) kept.push_back(std::move(group->Layers[i]));
  }
  group->Layers = std::move(kept);
  ShowGroup();
  SelectFirst(IncludedListBox);
  // The user has to click a layer before the next removal.
  RemoveLayerButton.SetEnabled(false);
}

template <class Record>
void LayerGroupPage<Record>::IncludedListBox_Click() {
  // Ignores a click that comes while code fills the list or when no layer is selected, as
  // ShowLayer() would throw without a selection.
  if (EditedLayer() == nullptr) return;
  // Twice, so that the previous layer's details do not stay on show if the map cannot be read.
  ShowLayer({});
  ShowLayer(OfferedFields(*ListedLayer(State(), IncludedListBox.Text())));
}

// The template's member functions are defined in this source file, so each record type that a page
// uses has to be instantiated here, or its page will not link.
template class LayerGroupPage<AreaLayer>;
template class LayerGroupPage<LineLayer>;
template class LayerGroupPage<PointLayer>;

}  // namespace velorin
