/*
 * Replaces the screen with records: each frame keeps its caption, position and visibility, and is
 * registered with the desktop for as long as it lives. Tests read those records and the stored
 * messages, and set beforehand what the dialogs will answer. A frame unregisters itself in its
 * destructor, so the desktop has to outlive it.
 */
#include "support/memory_desktop.h"

#include <gtest/gtest.h>

namespace velorin::test {

class MemoryDesktop::Frame final : public ui::FrameWindow {
 public:
  Frame(MemoryDesktop& desktop, ui::Form& form) : desktop_{desktop}, window_{&form} {
    desktop_.windows_.push_back(&window_);
  }
  // The desktop holds the address of this frame's own window, and a copy's window would never be
  // registered.
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  ~Frame() override { std::erase(desktop_.windows_, &window_); }

  void SetCaption(const std::string& caption) override { window_.caption = caption; }
  void SetVisible(bool visible) override { window_.visible = visible; }
  void Move(int left, int top, int /*width*/, int /*height*/) override {
    window_.left = left;
    window_.top = top;
  }
  // Returns only after in_dialog has played the user, who has to get the window hidden again. With
  // no such function the window stays visible and the test fails.
  void ShowModal() override {
    window_.visible = true;
    if (desktop_.in_dialog) desktop_.in_dialog(*window_.form);
    EXPECT_FALSE(window_.visible) << window_.caption << " was left open";
  }
  void Repaint() override {
    if (desktop_.on_repaint) desktop_.on_repaint();
  }

 private:
  MemoryDesktop& desktop_;
  Window window_;
};

std::unique_ptr<ui::FrameWindow> MemoryDesktop::CreateFrame(ui::Form& form) {
  return std::make_unique<Frame>(*this, form);
}

void MemoryDesktop::ShowMessage(const std::string& text, const std::string& title) {
  messages_.push_back(title + ": " + text);
}

bool MemoryDesktop::AskYesNo(const std::string& text, const std::string& title) {
  // Logs the question among the messages, in the order of asking.
  ShowMessage(text, title);
  return answer;
}

Color MemoryDesktop::PickColor(Color preset) { return picked_color.value_or(preset); }

std::optional<std::string> MemoryDesktop::PickFileToOpen(const ui::FileRequest& request) {
  last_file_request = request;
  return picked_file;
}

std::vector<MemoryDesktop::Window*> MemoryDesktop::VisibleWindows() const {
  // Filters a copy, so hidden windows stay registered. The pointers are good only while their
  // frames live.
  std::vector<Window*> visible = windows_;
  std::erase_if(visible, [](const Window* window) { return !window->visible; });
  return visible;
}

std::vector<std::string> MemoryDesktop::VisibleCaptions() const {
  std::vector<std::string> captions;
  for (const Window* window : VisibleWindows()) captions.push_back(window->caption);
  return captions;
}

}  // namespace velorin::test
