#include "wizard/wizard.h"

#include "conversion/driver.h"
#include "platform/system/text.h"
#include "wizard/area_layers_page.h"
#include "wizard/background_page.h"
#include "wizard/base_layer_page.h"
#include "wizard/folder_dialog_form.h"
#include "wizard/line_layers_page.h"
#include "wizard/point_layers_page.h"
#include "wizard/project_options_page.h"
#include "wizard/style_selector_form.h"

namespace velorin {
namespace {

template <class Form>
std::shared_ptr<WizardPage> MakePage(ProjectState& state, WizardFlow& flow) {
  return std::make_shared<Form>(state, flow);
}

constexpr std::array kPageMakers{
    MakePage<ArcGISConverterStep1Form>, MakePage<ArcGisConverterStep2Form>,
    MakePage<ArcGISConverterStep3Form>, MakePage<ArcGISConverterStep4Form>,
    MakePage<ArcGISConverterStep5Form>, MakePage<ArcGISConverterStep6Form>,
};

std::string NowText(const System& system) { return system.DateTimeText(system.Now()); }

}  // namespace

void Wizard::Start() {
  // Fresh pages show empty lists, however the last run ended.
  if (!pages_.front()) state_.ClearRecordLists();
  try {
    Page(1).Prepare();
  } catch (...) {
    // A damaged first layer must not keep the user from choosing another.
    ShowOnly(1);
    throw;
  }
  ShowOnly(1);
}

void Wizard::Next(std::size_t from_page) {
  HideStyleDialog();
  Page(from_page).StoreChoices();
  // Prepared first, so that a failure leaves the user on a page and not without any.
  Page(from_page + 1).Prepare();
  ShowOnly(from_page + 1);
}

void Wizard::Back(std::size_t from_page) {
  HideStyleDialog();
  ShowOnly(from_page - 1);
}

void Wizard::Cancel() {
  HideStyleDialog();
  UnloadPages();
  state_.ClearRecordLists();
}

void Wizard::Finish() {
  HideStyleDialog();
  if (state_.BaseLayerSettings.BaseLayerName.empty()) return OfferToCorrectBaseLayer();
  WizardPage& page = Page(kPageCount);
  page.StoreChoices();
  const std::string& folder = state_.ProjectOptions.ProjectFolder;
  // The empty location is the current folder.
  if (!folder.empty() && !page.GetSystem().Files().FolderExists(folder)) {
    return page.ShowMessage(Concat("The project folder \"", folder, "\" does not exist."));
  }
  Convert();
}

std::optional<OutlinedStyle> Wizard::DefineStyle(StyleCaller caller, OutlinedStyle style) {
  if (!style_dialog_) style_dialog_ = std::make_shared<StyleSelectorForm>(state_);
  const EventsPaused paused{state_};
  state_.StyleDialogCaller = caller;
  return style_dialog_->Edit(style);
}

std::optional<std::string> Wizard::ChooseFolder(const std::string& preset) {
  if (!folder_dialog_) folder_dialog_ = std::make_shared<FolderDialogForm>(state_);
  return folder_dialog_->Choose(preset);
}

WizardPage& Wizard::Page(std::size_t number) {
  std::shared_ptr<WizardPage>& page = pages_.at(number - 1);
  if (!page) page = kPageMakers.at(number - 1)(state_, *this);
  return *page;
}

void Wizard::ShowOnly(std::size_t number) {
  Page(number).Show();
  if (number != 1) Page(1).Hide();
  for (std::size_t other = 2; other <= kPageCount; ++other) {
    if (other != number && pages_[other - 1]) pages_[other - 1]->ReleaseFrame();
  }
}

void Wizard::HideStyleDialog() {
  if (style_dialog_) style_dialog_->Hide();
}

void Wizard::UnloadPages() {
  for (std::shared_ptr<WizardPage>& page : pages_) {
    // The page whose handler is running lives until that returns, but its window goes now.
    if (page) page->ReleaseFrame();
    page.reset();
  }
}

void Wizard::OfferToCorrectBaseLayer() {
  const WizardPage& page = Page(kPageCount);
  if (page.GetDesktop().AskYesNo("Base Layer was not selected. Do you want to correct this?",
                                 "VelorinConverter")) {
    return ShowOnly(1);
  }
  page.ShowMessage("Converter will shutdown now");
  Cancel();
}

void Wizard::Convert() {
  UnloadPages();
  const std::shared_ptr<ConvertionLogForm> log = progress_window_.Get();
  System& system = log->GetSystem();
  log->Show();
  log->CloseButton.SetEnabled(false);
  log->AddLine("ArcMAP to Velorin XML Converter v.1.1");
  log->AddLine("");
  log->AddLine("Conversion started " + NowText(system));
  log->Repaint();

  const bool succeeded = WriteAllXml(state_, system, *log);
  state_.ClearRecordLists();

  log->AddLine("");
  log->AddLine(Concat(succeeded ? "Conversion completed  " : "Conversion completed with errors  ",
                      NowText(system), " ."));
  log->AddLine("");
  log->AddLine("Copy program files from the copy_to_map folder,");
  log->AddLine("and load index.htm to see your map.");
  log->AddLine("See User's Manual for customization options.");
  log->CloseButton.SetEnabled(true);
  state_.EventsEnabled = true;
}

}  // namespace velorin
