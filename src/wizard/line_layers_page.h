/*
 * Declares the line page as a thin layer over the shared group page: only style handling is its
 * own, while groups, layer lists and field choices come from the base.
 */
#pragma once

#include "wizard/layer_group_page.h"

namespace velorin {

// Page 4: line layers, each with a colour and a width.
class ArcGISConverterStep4Form : public LayerGroupPage<LineLayer> {
 public:
  ArcGISConverterStep4Form(ProjectState& state, WizardFlow& flow);

  ui::GroupFrame Frame1{"Style Selection"};
  StyleChoice Style{"Select to carry over line rendering from ArcMap to Velorin",
                    "Define line color and width for the layer",
                    "Open a dialog to define line color and width "};

 private:
  // Called by the base as it adds, shows and clears layers, so none of the three decides which
  // record is current.
  void InitOwnFields(const Layer& layer, LineLayer& record) const override;
  void ShowOwnDetails(const LineLayer& record, std::span<const std::string> fields) override;
  void ClearOwnDetails() override;
};

}  // namespace velorin
