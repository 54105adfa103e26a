/*
 * Supplies what the line page adds to the shared layer-group skeleton: its captions, a style frame
 * below the group controls, and the three hooks for a line record. A new record gets its style
 * from the map layer in InitOwnFields, before any control shows it. From then on the style
 * controls edit whichever record EditedLayer returns at that moment.
 */
#include "wizard/line_layers_page.h"

#include "wizard/style_capture.h"

namespace velorin {
namespace {

constexpr LayerGroupPageDesign kDesign{
    .number = 4,
    .offer = LayerOffer::kLines,
    .frame_caption = "Define Line Layers",
    .new_group_tooltip = "Create a new group of line layers",
    .available_tooltip = "Line layers available in the project",
    .name_field_tooltip = "Field with line labels for the current layer",
};

}  // namespace

ArcGISConverterStep4Form::ArcGISConverterStep4Form(ProjectState& state, WizardFlow& flow)
    : LayerGroupPage{state, flow, state.LineGroups, kDesign} {
  // The frame gets its content before Arrange places it below the group controls. The empty braces
  // mean that lines add no rows of their own after the field lists.
  Frame1.SetContent(Style.Arrangement());
  Arrange({}, ui::Column({Frame1, ui::Space()}));

  // Asked anew at each event instead of holding a record, because the current layer changes and
  // EditedLayer is null while code fills the controls.
  const auto edited = [this] { return EditedLayer(); };
  Style.Connect(edited);
  ConnectStyleDialog(Style.ChooseStyleButton, flow, StyleCaller::kLineLayer, edited);
}

void ArcGISConverterStep4Form::InitOwnFields(const Layer& layer, LineLayer& record) const {
  CaptureStyle(layer, record);
}

void ArcGISConverterStep4Form::ShowOwnDetails(const LineLayer& record,
                                              std::span<const std::string> /*fields*/) {
  Style.Show(record.StyleSource);
  Style.EnableOptions();
}

void ArcGISConverterStep4Form::ClearOwnDetails() { Style.Disable(); }

}  // namespace velorin
