#include "host/qt/slip_filter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTabBar>

namespace velorin::host {
namespace {

bool PressesButtons(int key) {
  if (key == Qt::Key_Space)
    return qobject_cast<QAbstractButton*>(QApplication::focusWidget()) != nullptr;
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

}  // namespace

bool SlipFilter::eventFilter(QObject* target, QEvent* event) {
  // A window gets each key and click once, before its widgets pass it among them.
  auto* window = qobject_cast<QWindow*>(target);
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return window != nullptr && IsHeldKey(static_cast<QKeyEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
      return window != nullptr && IsStrayClick(*window, static_cast<QMouseEvent&>(*event));
    case QEvent::Wheel:
      return qobject_cast<QComboBox*>(target) != nullptr ||
             qobject_cast<QTabBar*>(target) != nullptr;
    default:
      return false;
  }
}

bool SlipFilter::IsHeldKey(const QKeyEvent& event) {
  if (event.type() == QEvent::KeyRelease) {
    last_release_ = {event.key(), event.timestamp()};
    return false;
  }
  // X11 sends a repeat as a release and a press of the same instant. Qt sees it for one only if
  // the two arrive together.
  const bool repeats = event.isAutoRepeat() || (event.key() == last_release_.key &&
                                                event.timestamp() == last_release_.time);
  return repeats && PressesButtons(event.key());
}

bool SlipFilter::IsStrayClick(QWindow& window, const QMouseEvent& event) {
  if (event.type() != QEvent::MouseButtonPress) return in_stray_click_;
  const Click click{&window, event.button(), event.globalPosition(), event.timestamp()};
  in_stray_click_ =
      click.window != last_click_.window && click.button == last_click_.button &&
      click.time - last_click_.time < static_cast<quint64>(QApplication::doubleClickInterval()) &&
      (click.position - last_click_.position).manhattanLength() <=
          QApplication::startDragDistance();
  if (!in_stray_click_) last_click_ = click;
  return in_stray_click_;
}

}  // namespace velorin::host
