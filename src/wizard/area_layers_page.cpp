/*
 * Adds to the shared layer group page what is particular to polygon layers: an opacity and a
 * style. The base class runs the groups and lists, and calls the three overrides here when a layer
 * is added, shown or cleared. Edits take the opposite way, through handlers that ask EditedLayer()
 * for the record.
 */
#include "wizard/area_layers_page.h"

#include "wizard/style_capture.h"

namespace velorin {
namespace {

constexpr LayerGroupPageDesign kDesign{
    .number = 3,
    .offer = LayerOffer::kPolygons,
    .frame_caption = "Define Area Layers",
    .new_group_tooltip = "Create a new group of area layers",
    .available_tooltip = "Area layers available in the project",
    .name_field_tooltip = "Field with area labels for the current layer",
};

}  // namespace

ArcGISConverterStep3Form::ArcGISConverterStep3Form(ProjectState& state, WizardFlow& flow)
    : LayerGroupPage{state, flow, state.AreaGroups, kDesign} {
  FillOpacities(OpacityComboBox, kDefaultOpacity);
  StyleFrame.SetContent(Style.Arrangement());
  Arrange({{"Layer opacity :", OpacityComboBox}}, ui::Column({StyleFrame, ui::Space()}));

  OpacityComboBox.on_click = [this] {
    // There is no record while events are paused, so filling the box in ShowOwnDetails() changes
    // nothing.
    if (AreaLayer* layer = EditedLayer()) layer->opacity = OpacityComboBox.Text();
  };
  // Handed on as a function and not as a pointer, because the record to edit changes with the
  // selection and moves when its vector grows.
  const auto edited = [this] { return EditedLayer(); };
  Style.Connect(edited);
  ConnectStyleDialog(Style.ChooseStyleButton, flow, StyleCaller::kAreaLayer, edited);
}

void ArcGISConverterStep3Form::InitOwnFields(const Layer& layer, AreaLayer& record) const {
  CaptureStyle(layer, record);
  record.opacity = kDefaultOpacity;
}

void ArcGISConverterStep3Form::ShowOwnDetails(const AreaLayer& record,
                                              std::span<const std::string> /*fields*/) {
  OpacityComboBox.SelectText(record.opacity);
  Style.Show(record.StyleSource);
  // ShowLayer() clears the details first, which disables the style choice, so it has to be enabled
  // again here.
  Style.EnableOptions();
}

void ArcGISConverterStep3Form::ClearOwnDetails() {
  OpacityComboBox.SelectText(kDefaultOpacity);
  Style.Disable();
}

}  // namespace velorin
