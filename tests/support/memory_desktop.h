#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace velorin::test {

// Keeps track of windows and answers dialogs, with no screen.
class MemoryDesktop final : public ui::Desktop {
 public:
  struct Window {
    ui::Form* form = nullptr;
    std::string caption;
    bool visible = false;
    int left = 0;
    int top = 0;
  };

  std::unique_ptr<ui::FrameWindow> CreateFrame(ui::Form& form) override;
  void ShowMessage(const std::string& text, const std::string& title) override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  Color PickColor(Color preset) override;
  std::optional<std::string> PickFileToOpen(const ui::FileRequest& request) override;

  // In the order in which they were made.
  std::vector<Window*> VisibleWindows() const;
  std::vector<std::string> VisibleCaptions() const;

  // The visible form of this kind; throws without one.
  template <class Kind>
  Kind& Shown() const {
    for (const Window* window : VisibleWindows()) {
      if (auto* form = dynamic_cast<Kind*>(window->form)) return *form;
    }
    throw std::logic_error{"the window is not shown"};
  }

  // As "title: text", questions included. Forgets them.
  std::vector<std::string> TakeMessages() { return std::exchange(messages_, {}); }

  // Plays the user in a modal form, and has to close it.
  std::function<void(ui::Form&)> in_dialog;
  std::function<void()> on_repaint;
  bool answer = true;
  // Nothing cancels the picker.
  std::optional<Color> picked_color;
  std::optional<std::string> picked_file;
  ui::FileRequest last_file_request;

 private:
  class Frame;

  std::vector<Window*> windows_;
  std::vector<std::string> messages_;
};

}  // namespace velorin::test
