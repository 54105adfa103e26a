#pragma once

#include <QDialog>
#include <QTimer>
#include <vector>

#include "host/qt/control_views.h"
#include "platform/ui/form.h"

namespace velorin::host {

// Draws any form from its design, mirrors its controls and feeds back what the user does.
class FormWindow : public QDialog {
 public:
  FormWindow(ui::Form& form, QWidget* parent);

  // Brings the widgets in line with the controls.
  void Mirror();
  // A handler may have changed any form, not only its own.
  static void MirrorAll();

  // Draws the form at once, from inside a handler that keeps the event loop waiting.
  void RepaintWhileBusy();

  // Closes the window and lets go of the form. The window is deleted later, since the call may
  // come from one of its own events.
  void Detach();

  // The close button of the window's frame, and Escape where the form allows it.
  void reject() override;

 private:
  void keyPressEvent(QKeyEvent* event) override;
  void ActAsUser(const ui::Handler& action);

  ui::Form* form_;
  std::vector<ControlView> views_;
  bool mirroring_ = false;
  QTimer busy_;
};

}  // namespace velorin::host
