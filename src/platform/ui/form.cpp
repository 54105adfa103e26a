/*
 * Runs user actions for a form and flattens its layout tree into the list of controls. SetDesign
 * stores the design first, then Adopt walks the stored tree and ties each control to the form and
 * its enclosing group.
 */
#include "platform/ui/form.h"

#include <exception>
#include <utility>

#include "platform/ui/folder_controls.h"
#include "platform/ui/list_controls.h"

namespace velorin::ui {

void Form::Dispatch(const Handler& action) noexcept {
  const std::shared_ptr<Form> alive = weak_from_this().lock();
  try {
    action();
  } catch (const std::exception& error) {
    // The local shared_ptr still holds the form here, even if the action dropped the last other
    // owner.
    ReportError(error.what());
  }
}

void Form::SetDesign(Design design) {
  design_ = std::move(design);
  Adopt(design_.layout, nullptr);
}

void Form::Adopt(const Layout& layout, const Control* frame) {
  for (const Layout& child : layout.children) Adopt(child, frame);
  if (layout.kind != Layout::Kind::kControl) return;

  Control& control = AsControl(layout.control);
  control.form_ = this;
  control.frame_ = frame;
  controls_.push_back(layout.control);
  // A group comes before its content in tab order, and nested controls get the innermost group as
  // their frame.
  if (auto* const* inner = std::get_if<GroupFrame*>(&layout.control)) {
    Adopt((*inner)->Content(), *inner);
  }
}

Control& AsControl(AnyControl control) {
  return std::visit([](Control* any) -> Control& { return *any; }, control);
}

}  // namespace velorin::ui
