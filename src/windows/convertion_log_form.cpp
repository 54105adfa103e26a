/*
 * Shows the steps of a running conversion as a list with a progress bar, and limits the time spent
 * on drawing. SetBarValue() goes through RepaintWhenDue(), which draws only once the moment set by
 * the last Repaint() has come. ProgressWindow keeps one form and hands out shared pointers to it,
 * until Close releases the frame and makes it let go of the form.
 */
#include "windows/convertion_log_form.h"

#include <algorithm>
#include <utility>

namespace velorin {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration kRepaintInterval = std::chrono::milliseconds{80};

}  // namespace

ConvertionLogForm::ConvertionLogForm(ProjectState& state, ui::Handler discard)
    : ConverterForm{state, "Conversion Progress Info", Position{100, 100}} {
  ListBox.SetFont("Arial");
  ListBox.SetAccessibleName("Conversion steps");
  ProgressBar1.SetAccessibleName("Progress");
  SetDesign({
      .layout = ui::Column({ListBox, ProgressBar1, ui::Row({ui::Space(), CloseButton})}),
      .main_button = &CloseButton,
      .cancel_button = &CloseButton,
      .size{700, 440},
  });

  CloseButton.on_click = [this, discard = std::move(discard)] {
    // Close does nothing while events are paused, so the form is not discarded in the middle of
    // the work that paused them.
    if (!State().EventsEnabled) return;
    ReleaseFrame();
    // Comes last, since it may drop the last reference to this form.
    discard();
  };
}

void ConvertionLogForm::AddLine(std::string line) { ListBox.Add(std::move(line)); }

std::size_t ConvertionLogForm::LineCount() const { return ListBox.Count(); }

void ConvertionLogForm::RemoveLine(std::size_t index) { ListBox.Remove(index); }

// Times its own drawing to set the next one, counted from the start of this one: a drawing of 5 ms
// leads to the minimum of 80 ms, one of 30 ms to 300 ms.
void ConvertionLogForm::Repaint() {
  const Clock::time_point start = Clock::now();
  RepaintFrame();
  // However long the list or slow the display, drawing gets at most a tenth of the time.
  next_repaint_ = start + std::max(kRepaintInterval, 10 * (Clock::now() - start));
}

void ConvertionLogForm::RepaintWhenDue() {
  if (Clock::now() >= next_repaint_) Repaint();
}

void ConvertionLogForm::StartBar(std::size_t maximum) {
  ProgressBar1.SetRange(1, maximum);
  ProgressBar1.SetVisible(true);
  SetBarValue(1);
}

void ConvertionLogForm::SetBarValue(std::size_t value) {
  ProgressBar1.SetValue(value);
  RepaintWhenDue();
}

void ConvertionLogForm::HideBar() { ProgressBar1.SetVisible(false); }

void ConvertionLogForm::Alert(const std::string& message) { ShowMessage(message); }

std::shared_ptr<ConvertionLogForm> ProgressWindow::Get() {
  // The callback holds a pointer to this ProgressWindow, which therefore has to outlive every form
  // whose Close button can still be clicked.
  if (!form_) form_ = std::make_shared<ConvertionLogForm>(state_, [this] { form_.reset(); });
  return form_;
}

}  // namespace velorin
