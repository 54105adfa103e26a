#pragma once

#include <span>
#include <string>

#include "wizard/map_lists.h"
#include "wizard/shared_controls.h"
#include "wizard/wizard_page.h"

namespace velorin {

struct LayerGroupPageDesign {
  std::size_t number;
  LayerOffer offer;
  const char* frame_caption;
  const char* new_group_tooltip;
  const char* available_tooltip;
  const char* name_field_tooltip;
};

// The skeleton of pages 3 to 5, which sort layers into groups. The controls mirror the records
// index for index: GroupNumComboBox the groups, IncludedListBox the layers of the current group.
template <class Record>
class LayerGroupPage : public WizardPage {
 public:
  void Prepare() final;

  ui::GroupFrame LayersFrame;
  ui::ComboBox GroupNumComboBox{
      "Foreground: layers will always show on the map; optional: users will be able to turn "
      "layers on/off from the menu"};
  ui::TextBox GroupNameTextBox{
      "You can change names of optional groups; they will show in the menu"};
  ui::Button NewGroupButton;
  ui::Button RemoveGroupButton{"Remove", "Remove current group of layers"};
  ui::Separator GroupSeparator;
  ui::ListBox AvailableListBox;
  ui::ListBox IncludedListBox{ui::ListBox::Mode::kExtendedSelection,
                              "Layers included in the current group"};
  ui::Button AddLayerButton{"Add Layer", "Add one or more highlighted layers to the group"};
  ui::Button RemoveLayerButton{"Remove Layer",
                               "Remove one or more highlighted layers from the group"};
  ui::TextBox NameTextBox{"Layer name as it will appear in Velorin menu"};
  FieldChoice Fields;

 protected:
  LayerGroupPage(ProjectState& state, WizardFlow& flow, LayerGroupList<Record>& groups,
                 const LayerGroupPageDesign& design);

  // Once, from the constructor: the page's own rows follow the field lists, then comes `below`.
  void Arrange(ui::GridRows own_rows, ui::Layout below);

  // The current layer, unless code is filling the controls. Valid until the next nested handler.
  Record* EditedLayer() const;

  // Fills the page's own fields of a new record. It may fail, and touches no control.
  virtual void InitOwnFields(const Layer& layer, Record& record) const = 0;
  // Both run with events paused.
  virtual void ShowOwnDetails(const Record& record, std::span<const std::string> fields) = 0;
  virtual void ClearOwnDetails() = 0;

 private:
  bool IsOptionalGroupShown() const;
  bool IsOptionalGroupEdited() const;

  void ConnectEvents();
  void ShowGroup();
  void ShowLayer(std::span<const std::string> fields);
  void ClearLayerDetails();
  void AddLayer(const std::string& name);

  void NewGroupButton_Click();
  void RemoveGroupButton_Click();
  void AddLayerButton_Click();
  void RemoveLayerButton_Click();
  void IncludedListBox_Click();

  LayerGroupList<Record>& groups_;
  LayerOffer offer_;
};

extern template class LayerGroupPage<AreaLayer>;
extern template class LayerGroupPage<LineLayer>;
extern template class LayerGroupPage<PointLayer>;

}  // namespace velorin
