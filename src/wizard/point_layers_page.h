/*
 * Declares the point page: the shared group page plus controls for symbol, image, size and extra
 * fields. One set of controls serves all point layers, showing and editing whichever is current.
 */
#pragma once

#include "wizard/layer_group_page.h"

namespace velorin {

// Page 5: point layers, each with a symbol and the fields for the viewer's information window.
class ArcGISConverterStep5Form : public LayerGroupPage<PointLayer> {
 public:
  ArcGISConverterStep5Form(ProjectState& state, WizardFlow& flow);

  // Several fields can be highlighted at once; the whole highlighted set replaces the record's
  // list on each click.
  ui::ListBox AddFieldsListBox{
      ui::ListBox::Mode::kExtendedSelection,
      "Additional point attributes to be exposed in Velorin information window"};
  ui::OptionButton OvalStyleButton{
      "Oval", "Points in this layer will be shown as circles with color and size specified below"};
  ui::OptionButton RectangleStyleButton{
      "Rectangle",
      "Points in this layer will be shown as squares with color and size specified below"};
  ui::OptionButton ImageStyleButton{"Image",
                                    "Point symbols for this layer will use icons specified below"};
  ui::TextBox ImageFileTextBox{
      "GIF or JPG file with point symbol for this layer (must be flipped, placed in "
      "\"/velor/icons\" folder)"};
  ui::Button ImageCommandButton{". . .", "Browse for an image file"};
  // Filled by the constructor with sizes from -10 to +10, where "Standard" stands for 0.
  ui::ComboBox SizeComboBox{
      "Size of point symbols: 0 is standard size; make it bigger (with positive) or smaller (with "
      "negative value)"};
  ui::Button ChooseStyleButton{
      "Choose",
      "Open a dialog to define color and size of point outline, for circle and square symbols"};

 private:
  void InitOwnFields(const Layer& layer, PointLayer& record) const override;
  void ShowOwnDetails(const PointLayer& record, std::span<const std::string> fields) override;
  void ClearOwnDetails() override;

  // Maps a symbol kind to its button, so that connecting and selecting share one mapping. A kind
  // other than oval or rectangle gets the image button.
  ui::OptionButton& ButtonOf(PointSymbolKind kind);
  // The current layer if the image symbol is chosen, otherwise null.
  PointLayer* EditedImageLayer() const;
  void EnableControlsFor(PointSymbolKind kind);
  void ConnectEvents();
  void ImageCommandButton_Click();
};

}  // namespace velorin
