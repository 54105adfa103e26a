#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/layout.h"

namespace velorin::ui {

// In pixels at normal resolution.
struct Size {
  int width = 0;
  int height = 0;
};

// The contents of a window. A form is always owned by a shared_ptr.
class Form : public std::enable_shared_from_this<Form> {
 public:
  struct Design {
    Layout layout;
    // Pressed by Enter, unless another button has the focus.
    Button* main_button = nullptr;
    // Pressed by closing the window through its frame.
    Button* cancel_button = nullptr;
    // Whether Escape presses it too.
    bool escape_cancels = true;
    // The window opens no smaller than this.
    Size size;
  };

  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form() = default;

  const Design& GetDesign() const { return design_; }
  // In tab order.
  const std::vector<AnyControl>& Controls() const { return controls_; }

  // Runs what the user asked for. The form outlives the action, even one that discards it, and an
  // error that the action does not trap goes to ReportError().
  void Dispatch(const Handler& action) noexcept;

 protected:
  Form() = default;

  // Once, from the constructor.
  void SetDesign(Design design);

  virtual void ReportError(const std::string& cause) noexcept = 0;

 private:
  void Adopt(const Layout& layout, const Control* frame);

  Design design_;
  std::vector<AnyControl> controls_;
};

Control& AsControl(AnyControl control);

}  // namespace velorin::ui
