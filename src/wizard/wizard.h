#pragma once

#include <array>
#include <memory>

#include "windows/convertion_log_form.h"
#include "wizard/wizard_flow.h"

namespace velorin {

class FolderDialogForm;
class StyleSelectorForm;
class WizardPage;

// Owns the pages and dialogs, and moves between them. Each is made on first use; a page that is
// left keeps its contents until the run ends, and the dialogs keep theirs for good.
class Wizard final : private WizardFlow {
 public:
  Wizard(ProjectState& state, ProgressWindow& progress_window)
      : state_{state}, progress_window_{progress_window} {}
  Wizard(const Wizard&) = delete;
  Wizard& operator=(const Wizard&) = delete;

  // Shows page 1. In a run that is still open, all choices stay.
  void Start();

 private:
  void Next(std::size_t from_page) override;
  void Back(std::size_t from_page) override;
  void Cancel() override;
  void Finish() override;
  std::optional<OutlinedStyle> DefineStyle(StyleCaller caller, OutlinedStyle style) override;
  std::optional<std::string> ChooseFolder(const std::string& preset) override;

  WizardPage& Page(std::size_t number);
  void ShowOnly(std::size_t number);
  void HideStyleDialog();
  void UnloadPages();
  void OfferToCorrectBaseLayer();
  void Convert();

  ProjectState& state_;
  ProgressWindow& progress_window_;
  std::array<std::shared_ptr<WizardPage>, kPageCount> pages_;
  std::shared_ptr<StyleSelectorForm> style_dialog_;
  std::shared_ptr<FolderDialogForm> folder_dialog_;
};

}  // namespace velorin
