#pragma once

#include <span>
#include <string>

#include "wizard/shared_controls.h"
#include "wizard/wizard_page.h"

namespace velorin {

// Page 2's second tab: raster and polygon layers of the map as background. It takes input only
// while it is the chosen tab.
class LocalLayersFrame : public ui::GroupFrame {
 public:
  explicit LocalLayersFrame(WizardPage& page);

  // With events paused.
  void Prepare();

  ui::ComboBox AvailableImageLayersComboBox{"List of available raster layers"};
  ui::Button AddImageButton{
      "Add",
      "Include the raster layer (after conversion, make sure there is a valid .gif or .jpg file "
      "with the image)"};
  ui::ListBox IncludedImageLayersListBox{ui::ListBox::Mode::kSingleSelection,
                                         "Raster layers to be registered to Velorin project"};
  ui::Button RemoveImageButton{"Remove", "Remove current raster layer"};
  ui::ComboBox AvailablePolygonLayersComboBox{"Available polygon layers "};
  ui::Button AddPolygonButton{"Add", "Include highlighted background layer "};
  ui::ListBox IncludedPolygonsListBox{ui::ListBox::Mode::kSingleSelection,
                                      "Background layers included in Velorin project"};
  ui::Button RemovePolygonButton{"Remove", "Remove highlighted polygon layer"};
  FieldChoice Fields{"Field with polygon labels for background layer",
                     "Field with hotlinks for background layer"};
  ui::ComboBox OpacityComboBox{kLayerOpacityTooltip};
  StyleChoice Style{kCurrentPolygonStyleTooltip, kCustomPolygonStyleTooltip,
                    "Open the style definition dialog"};

 private:
  // The selected polygon layer, unless code is filling the controls.
  BackgroundPolygonLayer* EditedPolygon() const;

  void Arrange();
  void ConnectEvents();
  void ShowPolygon(std::span<const std::string> fields);

  void AddImageButton_Click();
  void RemoveImageButton_Click();
  void AddPolygonButton_Click();
  void RemovePolygonButton_Click();
  void IncludedPolygonsListBox_Click();

  ProjectState& state_;
  BackgroundSettings& background_;
};

}  // namespace velorin
