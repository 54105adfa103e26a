/*
 * Makes a form's frame window on demand and drops it again, while the form object and its contents
 * live on. Frame() creates the window and ReleaseFrame() destroys it, and the two together keep
 * the count of open frames that all forms share. ShowModal() releases the frame on every way out,
 * whereas Hide() leaves it in place. Messages, error reports and help pages go through the host
 * application.
 */
#include "windows/converter_form.h"

#include <stdexcept>
#include <utility>

#include "platform/system/text.h"

namespace velorin {
namespace {

std::size_t open_frame_count = 0;

}  // namespace

ConverterForm::ConverterForm(ProjectState& state, std::string caption,
                             std::optional<Position> position)
    : state_{state},
      application_{state.ArcMapApplication},
      caption_{std::move(caption)},
      position_{position} {
  // GetDesktop() and GetSystem() use this pointer without a check, so no form may exist without
  // it.
  if (!application_) throw std::logic_error{"The command has no application"};
}

// Goes through ReleaseFrame() because destroying the member alone would leave the count one too
// high.
ConverterForm::~ConverterForm() { ReleaseFrame(); }

ui::FrameWindow& ConverterForm::Frame() {
  if (!frame_) {
    frame_ = GetDesktop().CreateFrame(*this);
    ++open_frame_count;
    frame_->SetCaption(caption_);
  }
  if (position_) frame_->Move(position_->left, position_->top, 0, 0);
  return *frame_;
}

void ConverterForm::ReleaseFrame() {
  // Makes a repeated call harmless: the destructor calls again after ShowModal() has released the
  // frame, and the unsigned count must not pass below zero.
  if (!frame_) return;
  frame_.reset();
  --open_frame_count;
}

void ConverterForm::Hide() {
  if (frame_) frame_->SetVisible(false);
}

void ConverterForm::ShowModal() {
  try {
    Frame().ShowModal();
  } catch (...) {
    ReleaseFrame();
    throw;
  }
  ReleaseFrame();
}

void ConverterForm::RepaintFrame() {
  if (frame_) frame_->Repaint();
}

std::size_t ConverterForm::OpenFrameCount() { return open_frame_count; }

void ConverterForm::ShowMessage(const std::string& text) const {
  GetDesktop().ShowMessage(text, kDefaultTitle);
}

void ConverterForm::ReportError(const std::string& cause) noexcept {
  // Reported before the message box is tried, so the cause is passed on even if the box cannot be
  // shown.
  GetSystem().ReportCause(cause);
  try {
    ShowMessage(cause);
  } catch (const std::exception& error) {
    GetSystem().ReportCause(error.what());
  }
}

void ConverterForm::ShowHelp(std::string_view page, std::string_view not_found) const {
  System& system = GetSystem();
  const std::string path = Concat(state_.ConverterDirectory, system.Files().Separator(), page);
  if (system.Files().FileExists(path)) {
    system.StartProgram(kFileExplorer, path);
  } else {
    ShowMessage(Concat("Help file ", path, not_found,
                       "\n\rHelp files must be in the converter's directory."));
  }
}

}  // namespace velorin
