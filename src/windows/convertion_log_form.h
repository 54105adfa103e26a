#pragma once

#include <chrono>
#include <memory>

#include "conversion/progress.h"
#include "platform/ui/list_controls.h"
#include "windows/converter_form.h"

namespace velorin {

// The progress window.
class ConvertionLogForm : public ConverterForm, public Progress {
 public:
  // Close calls `discard`, which lets go of the form.
  ConvertionLogForm(ProjectState& state, ui::Handler discard);

  void AddLine(std::string line) override;
  std::size_t LineCount() const override;
  void RemoveLine(std::size_t index) override;
  void Repaint() override;
  void RepaintWhenDue() override;
  void StartBar(std::size_t maximum) override;
  void SetBarValue(std::size_t value) override;
  void HideBar() override;
  void Alert(const std::string& message) override;

  ui::ListBox ListBox{ui::ListBox::Mode::kLog};
  ui::ProgressBar ProgressBar1;
  ui::Button CloseButton{"Close"};

 private:
  std::chrono::steady_clock::time_point next_repaint_;
};

// The one shared progress window: made on first use, and anew after Close.
class ProgressWindow {
 public:
  explicit ProgressWindow(ProjectState& state) : state_{state} {}

  std::shared_ptr<ConvertionLogForm> Get();

 private:
  ProjectState& state_;
  std::shared_ptr<ConvertionLogForm> form_;
};

}  // namespace velorin
