#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QWindow>

namespace velorin::host {

// Nothing is saved and Finish replaces files, so one gesture acts once, on the window it was meant
// for. Installed on the application, this drops the input that would do more, also in Qt's own
// dialogs: repeats of a held key that presses buttons, the second half of a double click in
// another window, and the wheel over a closed drop-down list or a row of tabs.
class SlipFilter final : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* target, QEvent* event) override;

 private:
  bool IsHeldKey(const QKeyEvent& event);
  bool IsStrayClick(QWindow& window, const QMouseEvent& event);

  struct KeyRelease {
    int key = 0;
    quint64 time = 0;
  };
  struct Click {
    QPointer<QWindow> window;
    Qt::MouseButton button = Qt::NoButton;
    QPointF position;
    quint64 time = 0;
  };

  KeyRelease last_release_;
  // The last one that was let through.
  Click last_click_;
  bool in_stray_click_ = false;
};

}  // namespace velorin::host
