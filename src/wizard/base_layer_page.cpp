/*
 * Runs the page that picks the base polygon layer with its fields, opacity and style, and sorts
 * its numeric fields into attribute groups. Choosing a layer runs LoadBaseLayerDetails(), which
 * drops the former layer's groups and reads the fields, the style and the polygon count anew.
 * Entry i of the group box stands for element i of AttributeGroups, so both have to change
 * together. ShowGroup() copies the current group to the controls with events paused, and
 * EditedGroup() gives nothing meanwhile, so this is not stored as an edit.
 */
#include "wizard/base_layer_page.h"

#include "conversion/base_polygons.h"
#include "wizard/map_lists.h"
#include "wizard/style_capture.h"

namespace velorin {
namespace {

// Groups are numbered " 1", " 2", ...
constexpr const char* kGroupLabelPrefix = " ";

}  // namespace

ArcGISConverterStep1Form::ArcGISConverterStep1Form(ProjectState& state, WizardFlow& flow)
    : WizardPage{state, flow, 1} {
  Style.Show(StyleMode::kCurrent);
  Arrange();
  ConnectEvents();
}

void ArcGISConverterStep1Form::Arrange() {
  using ui::Column, ui::Row, ui::Space;
  StyleFrame.SetContent(Column({Style.Arrangement(), Space()}));
  const ui::Layout layer = ui::Grid({
      {"Base layer name :", BaseLayerComboBox},
      {"Name field :", Fields.NameComboBox},
      {"URL field :", Fields.URLComboBox},
      {"Base layer opacity :", OpacityComboBox},
  });
  SetBody(BaseLayerFrame,
          Column({
              Row({layer, StyleFrame}),
              GroupSeparator,
              Row({"Group#:", GroupNumComboBox, "Group name:", GroupNameTextBox, NewGroupButton,
                   RemoveGroupButton}),
              Row({Column({"Available fields :", AvailableListBox, AddFieldButton}),
                   Column({"Included fields :", IncludedListBox, RemoveFieldButton})}),
          }));
}

void ArcGISConverterStep1Form::ConnectEvents() {
  BaseLayerComboBox.on_click = [this] { LoadBaseLayerDetails(); };
  // The name field has no handler beside this one; its text reaches the settings in
  // StoreChoices().
  Fields.URLComboBox.on_click = [this] { Base().BaseLayerUrlField = Fields.UrlField(); };
  OpacityComboBox.on_click = [this] { Base().BaseLayerOpacity = OpacityComboBox.Text(); };
  Style.CurrentStyleButton.on_click = [this] { CurrentStyleButton_Click(); };
  Style.CustomStyleButton.on_click = [this] { CustomStyleButton_Click(); };
  Style.ChooseStyleButton.on_click = [this] { ChooseStyleButton_Click(); };

  GroupNumComboBox.on_click = [this] {
    // LoadBaseLayerDetails() clears this box with events paused and then calls ShowGroup() itself.
    if (State().EventsEnabled) ShowGroup();
  };
  GroupNameTextBox.on_change = [this] {
    if (AttributeGroup* group = EditedGroup()) group->Name = GroupNameTextBox.Text();
  };
  // A key counts only while there is a group whose name it can change.
  GroupNameTextBox.on_key = [this](char32_t) { return EditedGroup() != nullptr; };
  NewGroupButton.on_click = [this] { NewGroupButton_Click(); };
  RemoveGroupButton.on_click = [this] { RemoveGroupButton_Click(); };
  AddFieldButton.on_click = AvailableListBox.on_double_click = [this] { AddFieldButton_Click(); };
  RemoveFieldButton.on_click =
      IncludedListBox.on_double_click = [this] { RemoveFieldButton_Click(); };
}

// The pointer leads into the settings' vector, so it is good only until a group is added or
// removed.
AttributeGroup* ArcGISConverterStep1Form::EditedGroup() const {
  return State().EventsEnabled ? CurrentOf(GroupNumComboBox, Base().AttributeGroups) : nullptr;
}

void ArcGISConverterStep1Form::InitBaseLayerPage() {
  if (OpacityComboBox.IsEmpty()) FillOpacities(OpacityComboBox, "0.7");
  // On a later visit the list is already filled. Selecting the first layer again would replace the
  // user's choice.
  if (!BaseLayerComboBox.IsEmpty()) return;
  BaseLayerComboBox.Fill(OfferedLayers(State(), LayerOffer::kPolygons));
  SelectFirst(BaseLayerComboBox);
}

void ArcGISConverterStep1Form::StoreChoices() {
  Base().BaseLayerName = BaseLayerComboBox.Text();
  Base().BaseLayerOpacity = OpacityComboBox.Text();
  Base().BaseLayerLabelField = Fields.NameComboBox.Text();
  Base().BaseLayerUrlField = Fields.URLComboBox.Text();
}

void ArcGISConverterStep1Form::LoadBaseLayerDetails() {
  const EventsPaused paused{State()};
  BaseLayerSettings& base = Base();
  base.BaseLayerName = BaseLayerComboBox.Text();
  // Count and groups belong to the former layer. They go before the early return and before any
  // reading that can fail, so that they never stand beside the new name.
  base.BaseFeatureCount = 0;
  base.AttributeGroups.clear();
  GroupNumComboBox.Clear();
  // With no group left, this blanks the name and the included fields and disables the buttons that
  // need a group.
  ShowGroup();
  AvailableListBox.Clear();
  Fields.Clear();
  if (base.BaseLayerName.empty()) return;

  const auto layer = ListedLayer(State(), base.BaseLayerName);
  // A layer without a field list leaves the field boxes empty, but its style and polygon count are
  // still read.
  if (layer->GetFieldList() != nullptr) {
    Fields.Offer(OfferedFields(*layer));
    AvailableListBox.Fill(OfferedNumericFields(*layer));
    SelectFirst(Fields.URLComboBox);
    SelectFirst(Fields.NameComboBox);
  }
  CaptureStyle(*layer, base);
  base.BaseFeatureCount = CountBasePolygons(LayerAs<FeatureLayer>(*layer).GetFeatureClass());
}

void ArcGISConverterStep1Form::ShowGroup() {
  const EventsPaused paused{State()};
  const AttributeGroup* current = CurrentOf(GroupNumComboBox, Base().AttributeGroups);
  // An empty group stands in when none is current, so the same lines below fill the controls or
  // blank them.
  const AttributeGroup shown = current != nullptr ? *current : AttributeGroup{};
  ui::SetEnabled(current != nullptr, RemoveGroupButton, AddFieldButton);
  GroupNameTextBox.SetText(shown.Name);
  IncludedListBox.Fill(shown.Fields);
  RemoveFieldButton.SetEnabled(!IncludedListBox.IsEmpty());
}

void ArcGISConverterStep1Form::CurrentStyleButton_Click() {
  Style.ChooseStyleButton.SetEnabled(false);
  // Without a captured symbol there is no current style to return to, so mode and style stay as
  // they are.
  if (!Base().BaseLayerSymbol) return;
  Base().BaseLayerStyleMode = StyleMode::kCurrent;
  Base().SetStyle(OutlinedStyle::Of(*Base().BaseLayerSymbol));
}

// Changes the mode only. The stored style stays until ChooseStyleButton_Click() brings another.
void ArcGISConverterStep1Form::CustomStyleButton_Click() {
  Style.ChooseStyleButton.SetEnabled(true);
  Base().BaseLayerStyleMode = StyleMode::kCustom;
}

void ArcGISConverterStep1Form::ChooseStyleButton_Click() {
  if (BaseLayerComboBox.Text().empty()) return;
  // The dialog starts from the stored style, and an empty result leaves that style unchanged.
  if (const auto style = Flow().DefineStyle(StyleCaller::kBaseLayer, Base().Style())) {
    Base().SetStyle(*style);
  }
}

void ArcGISConverterStep1Form::NewGroupButton_Click() {
  // With two groups present, the index is 2 and the label " 3": positions count from 0, labels
  // from 1.
  const std::size_t index = Base().AttributeGroupCount();
  const std::string label = kGroupLabelPrefix + std::to_string(index + 1);
  // Has to come before the box entry is selected, since ShowGroup() looks the group up by the
  // position in the box.
  Base().AttributeGroups.push_back({.Name = "NewGroup " + label});
  GroupNumComboBox.Add(label);
  GroupNumComboBox.Select(index);
}

void ArcGISConverterStep1Form::RemoveGroupButton_Click() {
  if (!GroupNumComboBox.Current()) return;
  // The 1 and the prefix match the labels that NewGroupButton_Click() makes.
  const std::size_t neighbour =
      RemoveNumbered(GroupNumComboBox, Base().AttributeGroups, 1, kGroupLabelPrefix);
  // Nothing is left to select, so the controls are blanked directly.
  if (GroupNumComboBox.IsEmpty()) return ShowGroup();
  GroupNumComboBox.Select(neighbour);
}

void ArcGISConverterStep1Form::AddFieldButton_Click() {
  if (GroupNumComboBox.IsEmpty()) {
    return ShowMessage("You need to add a new attribure group first.");
  }
  AttributeGroup* group = EditedGroup();
  if (group == nullptr || !AvailableListBox.Current()) return;
  for (const std::string& field : AvailableListBox.HighlightedItems()) {
    // Keeps a field from entering the same group twice.
    if (!IncludedListBox.Contains(field)) IncludedListBox.Add(field);
  }
  // The list box is the working copy, and the group takes over its whole contents in the order
  // shown.
  group->Fields = IncludedListBox.Items();
  RemoveFieldButton.SetEnabled(!IncludedListBox.IsEmpty());
}

void ArcGISConverterStep1Form::RemoveFieldButton_Click() {
  AttributeGroup* group = CurrentOf(GroupNumComboBox, Base().AttributeGroups);
  if (group == nullptr || !IncludedListBox.Current()) return;
  // Runs from the end, since a removal shifts the entries after it. With entries 0 and 1
  // highlighted, removing 1 first leaves 0 in place, while an upward loop would remove 0 and then
  // miss the entry that moved into its position. An empty list ends the loop at once.
  for (std::size_t i = IncludedListBox.Count(); i-- > 0;) {
    if (IncludedListBox.IsHighlighted(i)) IncludedListBox.Remove(i);
  }
  group->Fields = IncludedListBox.Items();
  RemoveFieldButton.SetEnabled(!IncludedListBox.IsEmpty());
}

}  // namespace velorin
