#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/color.h"

namespace velorin::ui {

class Form;

// The host's window around a form. Destroying it closes the window, which the form's own handlers
// may do. It must not outlive the form.
class FrameWindow {
 public:
  virtual ~FrameWindow() = default;

  virtual void SetCaption(const std::string& caption) = 0;
  // A window that was made visible can be drawn on as soon as this returns.
  virtual void SetVisible(bool visible) = 0;
  // In pixels. A width or height of 0 keeps the present one.
  virtual void Move(int left, int top, int width, int height) = 0;
  // Shows the window and blocks all others. Returns once a handler has made it invisible.
  virtual void ShowModal() = 0;
  // Draws the form as it is now, without processing any message. Otherwise a window follows its
  // form only when the running handler has returned.
  virtual void Repaint() = 0;
};

struct FileRequest {
  // Empty for the host's own.
  std::string title;
  // Descriptions and patterns in turn: "GIF Images (*.gif)|*.gif|...".
  std::string filter;
  // The file to offer first; may be empty.
  std::string file_name;
};

// All dialogs are modal.
class Desktop {
 public:
  virtual ~Desktop() = default;

  // Invisible at first.
  virtual std::unique_ptr<FrameWindow> CreateFrame(Form& form) = 0;

  virtual void ShowMessage(const std::string& text, const std::string& title) = 0;
  // True for Yes.
  virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;
  // The preset when cancelled.
  virtual Color PickColor(Color preset) = 0;
  // The path of an existing file; nothing when cancelled.
  virtual std::optional<std::string> PickFileToOpen(const FileRequest& request) = 0;
};

}  // namespace velorin::ui
