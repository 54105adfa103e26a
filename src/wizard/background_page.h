#pragma once

#include "wizard/local_layers_frame.h"
#include "wizard/remote_services_frame.h"
#include "wizard/wizard_page.h"

namespace velorin {

// Page 2: what lies behind the thematic layers. The tab chosen last decides which of its two
// frames counts; the other keeps its contents.
class ArcGisConverterStep2Form : public WizardPage {
 public:
  ArcGisConverterStep2Form(ProjectState& state, WizardFlow& flow);

  void Prepare() override { InitBackgroundPage(); }

  ui::GroupFrame Frame1{"Define Background Images or Layers"};
  ui::TabStrip TabStrip1{{
      {"Get Images from Remote Map Servers",
       "Specify live map servers as source of images for your map background"},
      {"Add Local Images or Layers from ArcMAP",
       "Include local raster or vector layers in your Velorin project"},
  }};
  RemoteServicesFrame frmRemoteServers{*this};
  LocalLayersFrame frmLocalimages{*this};

 private:
  void InitBackgroundPage();
  void TabStrip1_Click();
};

}  // namespace velorin
