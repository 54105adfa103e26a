#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/form.h"
#include "state/project_state.h"

namespace velorin {

// For message boxes that have no title of their own.
inline constexpr const char* kDefaultTitle = "Velorin";

// What all windows of the converter share: the project state, the host's services, and a frame
// window that exists only while it is needed.
class ConverterForm : public ui::Form {
 public:
  struct Position {
    int left;
    int top;
  };

  ~ConverterForm() override;

  // Created on first use. A form that has a position is moved there on every access.
  ui::FrameWindow& Frame();
  // Closes the window. The form keeps its contents for the next frame.
  void ReleaseFrame();

  void Show() { Frame().SetVisible(true); }
  void Hide();

  ProjectState& State() const { return state_; }
  ui::Desktop& GetDesktop() const { return application_->GetDesktop(); }
  System& GetSystem() const { return application_->GetSystem(); }

  void ShowMessage(const std::string& text) const;
  void ReportError(const std::string& cause) noexcept override;

  // Of all forms together. The component cannot be unloaded while there is one.
  static std::size_t OpenFrameCount();

 protected:
  ConverterForm(ProjectState& state, std::string caption, std::optional<Position> position = {});

  // Returns when a handler has hidden the form.
  void ShowModal();
  // Draws the window at once, where it stands.
  void RepaintFrame();

  // Opens the help page beside the component, or says that it is missing; `not_found` follows its
  // path in that message.
  void ShowHelp(std::string_view page, std::string_view not_found) const;

 private:
  ProjectState& state_;
  com::Ptr<IApplication> application_;
  std::string caption_;
  std::optional<Position> position_;
  std::unique_ptr<ui::FrameWindow> frame_;
};

}  // namespace velorin
