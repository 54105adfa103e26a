/*
 * Declares the first wizard page, where the base layer gets its fields, opacity, style and groups
 * of numeric fields. The controls hold what the user sees, while the lasting data sits in the
 * project's BaseLayerSettings, reached through Base(). Prepare() fills the controls, the handlers
 * carry edits over to the settings, and StoreChoices() copies the layer's own boxes once more.
 */
#pragma once

#include "wizard/shared_controls.h"
#include "wizard/wizard_page.h"

namespace velorin {

// Page 1: the polygon layer that the viewer colours, and the groups of fields it colours it by.
class ArcGISConverterStep1Form : public WizardPage {
 public:
  // Arranges and connects the controls. The lists of layers and opacities stay empty until
  // Prepare().
  ArcGISConverterStep1Form(ProjectState& state, WizardFlow& flow);

  // Can be called again: boxes that are already filled keep their contents and selection.
  void Prepare() override { InitBaseLayerPage(); }
  // Copies the layer, opacity, name and URL boxes as they stand, blank ones included.
  void StoreChoices() override;

  ui::GroupFrame BaseLayerFrame{"Define Base Layer and Thematic Attributes"};
  ui::ComboBox BaseLayerComboBox{"Select base layer for choropleth mapping"};
  FieldChoice Fields{"Select field with polygon labels",
                     "Select field with with polygon hotlinks "};
  ui::ComboBox OpacityComboBox{
      "Set to value below 1 if you want to make background layers visible (such as images "
      "retrieved from remote servers)"};
  ui::GroupFrame StyleFrame{"Style selection"};
  StyleChoice Style{
      kCurrentPolygonStyleTooltip,
      "Define initial rendering for the base layer: polygon fill color, outline color and outline "
      "width",
      "Open the style definition dialog"};
  ui::Separator GroupSeparator;
  ui::ComboBox GroupNumComboBox{
      "Sequential number of group of numeric variables for choropleth mapping"};
  ui::TextBox GroupNameTextBox{"Name of the group of variables as it will appear on Velorin menu"};
  ui::Button NewGroupButton{"New"};
  ui::Button RemoveGroupButton{"Remove"};
  // Entries stay in this list when they are added to a group, so one field can belong to several
  // groups.
  ui::ListBox AvailableListBox{ui::ListBox::Mode::kExtendedSelection,
                               "Numeric fields available for the current layer"};
  ui::ListBox IncludedListBox{ui::ListBox::Mode::kExtendedSelection,
                              "Numeric fields included in the current group of variables"};
  ui::Button AddFieldButton{"Add Field",
                            "Add highlighted variable or group of variables to the current group "};
  ui::Button RemoveFieldButton{
      "Remove Field", "Remove highlighted variable or group of variables from the current group "};

 private:
  BaseLayerSettings& Base() const { return State().BaseLayerSettings; }
  // The current group, unless code is filling the controls.
  AttributeGroup* EditedGroup() const;

  void Arrange();
  void ConnectEvents();
  void InitBaseLayerPage();
  // Does not check whether the layer has changed: each call clears all attribute groups.
  void LoadBaseLayerDetails();
  // Goes from the data to the controls and leaves the group itself unchanged.
  void ShowGroup();

  void CurrentStyleButton_Click();
  void CustomStyleButton_Click();
  void ChooseStyleButton_Click();
  void NewGroupButton_Click();
  void RemoveGroupButton_Click();
  void AddFieldButton_Click();
  void RemoveFieldButton_Click();
};

}  // namespace velorin
