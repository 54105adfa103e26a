#pragma once

#include <QWidget>
#include <functional>

#include "platform/ui/folder_controls.h"

namespace velorin::host {

// How widgets feed back what the user does. The action is dropped when the form has gone, and
// when the signal was only the echo of mirroring.
using ActAsUser = std::function<void(const ui::Handler& action)>;

// The widget that shows one control. The control is the truth: `mirror` brings the widget in line
// with it. A widget touches its control only in `mirror` and in actions, since it may outlive it.
struct ControlView {
  QWidget* widget = nullptr;
  std::function<void()> mirror = [] {};
  // Whether it can use room to spare.
  Qt::Orientations grows;
  // Whether it takes its name from the label before it.
  bool needs_label = false;
};

// The widget has no parent yet.
ControlView MakeView(ui::AnyControl control, const ActAsUser& act);

ControlView ViewOf(ui::ComboBox& control, const ActAsUser& act);
ControlView ViewOf(ui::ListBox& control, const ActAsUser& act);
ControlView ViewOf(ui::FolderList& control, const ActAsUser& act);

}  // namespace velorin::host
