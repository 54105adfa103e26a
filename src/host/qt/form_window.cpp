#include "host/qt/form_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScopedValueRollback>
#include <algorithm>

#include "host/qt/form_layout.h"

namespace velorin::host {

FormWindow::FormWindow(ui::Form& form, QWidget* parent) : QDialog{parent}, form_{&form} {
  const ui::Form::Design& design = form.GetDesign();
  views_ = LayOutForm(design, *this, [this](const ui::Handler& action) { ActAsUser(action); });
  Mirror();

  if (design.size.width > 0) {
    resize(sizeHint().expandedTo({design.size.width, design.size.height}));
  } else {
    layout()->setSizeConstraint(QLayout::SetFixedSize);
  }

  // Enter presses the focused button, so no other than the main one may have the focus at first.
  const auto first_input = std::ranges::find_if(views_, [this](const ControlView& view) {
    const QWidget& widget = *view.widget;
    const auto* button = qobject_cast<const QPushButton*>(&widget);
    return widget.focusPolicy() != Qt::NoFocus && widget.isEnabled() && widget.isVisibleTo(this) &&
           (button == nullptr || button->isDefault());
  });
  if (first_input != views_.end()) first_input->widget->setFocus();
}

void FormWindow::Mirror() {
  const QScopedValueRollback scope{mirroring_, true};
  for (const ControlView& view : views_) view.mirror();
}

void FormWindow::MirrorAll() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = dynamic_cast<FormWindow*>(widget)) window->Mirror();
  }
}

void FormWindow::RepaintWhileBusy() {
  Mirror();
  // Another window may have covered this one, and repaint() alone leaves out widgets that paint
  // their own background.
  for (QWidget* widget : findChildren<QWidget*>()) widget->update();
  // Qt's own notes to itself, such as a scroll bar that has become necessary; no input.
  QApplication::sendPostedEvents();
  repaint();
  // Input queues up behind the handler. It was meant for the window as it looks now, where Close
  // may be disabled, so it is dropped until the event loop has run for a moment.
  busy_.setSingleShot(true);
  busy_.start(std::chrono::milliseconds{30});
}

void FormWindow::Detach() {
  form_ = nullptr;
  views_.clear();
  hide();
  deleteLater();
}

void FormWindow::reject() {
  ActAsUser([this] {
    if (ui::Button* cancel = form_->GetDesign().cancel_button) cancel->UserClick();
  });
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel) && form_ != nullptr &&
      !form_->GetDesign().escape_cancels)
    return;
  QDialog::keyPressEvent(event);
}

void FormWindow::ActAsUser(const ui::Handler& action) {
  // Input that was queued for a page must not reach it once it has been left.
  if (form_ == nullptr || mirroring_ || !isVisible() || busy_.isActive()) return;
  action();
  MirrorAll();
}

}  // namespace velorin::host
