#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "command/velorin_converter.h"
#include "support/memory_application.h"
#include "wizard/area_layers_page.h"
#include "wizard/background_page.h"
#include "wizard/base_layer_page.h"
#include "wizard/line_layers_page.h"
#include "wizard/point_layers_page.h"
#include "wizard/project_options_page.h"
#include "wizard/style_selector_form.h"

namespace velorin::test {

using Page1 = ArcGISConverterStep1Form;
using Page2 = ArcGisConverterStep2Form;
using Page3 = ArcGISConverterStep3Form;
using Page4 = ArcGISConverterStep4Form;
using Page5 = ArcGISConverterStep5Form;
using Page6 = ArcGISConverterStep6Form;

using Texts = std::vector<std::string>;

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 128, 0};
inline constexpr Color kBlue{0, 0, 255};

// What a user does.
void Pick(ui::ListControl& list, const std::string& item);
// The last one becomes the current item.
void Highlight(ui::ListBox& list, const Texts& items);
// Over the box's text, key by key.
void Type(ui::TextBox& box, const std::string& text);

// The command, created in an in-memory host with a small map.
class WizardTest : public ::testing::Test {
 protected:
  WizardTest();
  ~WizardTest() override;

  // Clicks the command and Continue.
  void Start();

  // Presses Next until the page shows, after starting the wizard if need be.
  template <class Page>
  Page& GoTo() {
    if (desktop.VisibleWindows().empty()) Start();
    for (std::size_t step = 1; step < WizardFlow::kPageCount; ++step) {
      if (dynamic_cast<Page*>(&CurrentPage()) == nullptr) CurrentPage().NextButton.UserClick();
    }
    return desktop.Shown<Page>();
  }

  WizardPage& CurrentPage() const { return desktop.Shown<WizardPage>(); }

  // Presses the button, and has `use` work the dialog that it opens.
  template <class Dialog>
  void InDialog(ui::Button& button, const std::function<void(Dialog&)>& use) {
    bool opened = false;
    desktop.in_dialog = [&](ui::Form& form) {
      opened = true;
      use(dynamic_cast<Dialog&>(form));
    };
    button.UserClick();
    desktop.in_dialog = nullptr;
    EXPECT_TRUE(opened);
  }

  // Sets the fill colour and the width in the style dialog.
  void DefineStyle(ui::Button& button, Color fill, const std::string& width);

  com::Ptr<MemoryApplication> application = com::Make<MemoryApplication>();
  MemoryMap& map = *application->map;
  MemorySystem& system = application->system;
  MemoryDesktop& desktop = application->desktop;
  Faults& faults = application->faults;
  Component component{R"(C:\Conv\)"};
  ProjectState& state = component.State();
  com::Ptr<VelorinConverter> command = com::Make<VelorinConverter>(component);
};

}  // namespace velorin::test
