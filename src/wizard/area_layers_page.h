/*
 * Declares the area layer page as a LayerGroupPage of AreaLayer records that adds controls for
 * opacity and style and supplies the base's hooks for them.
 */
#pragma once

#include "wizard/layer_group_page.h"

namespace velorin {

// Page 3: polygon layers, each with an opacity and a style.
class ArcGISConverterStep3Form : public LayerGroupPage<AreaLayer> {
 public:
  ArcGISConverterStep3Form(ProjectState& state, WizardFlow& flow);

  ui::ComboBox OpacityComboBox{kLayerOpacityTooltip};
  ui::GroupFrame StyleFrame{"Style Selection"};
  StyleChoice Style{
      kCurrentPolygonStyleTooltip, kCustomPolygonStyleTooltip,
      "Open a dialog to define color and size of area boundaries, and area fill color "};

 private:
  // Works on a new record before AddLayer() puts it into the group, so EditedLayer() does not give
  // it yet.
  void InitOwnFields(const Layer& layer, AreaLayer& record) const override;
  void ShowOwnDetails(const AreaLayer& record, std::span<const std::string> fields) override;
  void ClearOwnDetails() override;
};

}  // namespace velorin
