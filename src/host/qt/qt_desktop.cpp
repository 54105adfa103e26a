/*
 * Shows the component's forms and the standard dialogs as Qt windows. QtFrame carries a form's
 * calls over to one FormWindow, while the other requests each open a dialog and block until the
 * user answers. Whatever opens a dialog first goes through PrepareForDialog, which mirrors the
 * forms and picks the parent. A cancelled dialog becomes a plain answer: no, the preset colour or
 * no path.
 */
#include "host/qt/qt_desktop.h"

#include <QApplication>
#include <QColorDialog>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QThread>
#include <QWindow>

#include "host/qt/form_window.h"
#include "host/qt/values.h"

namespace velorin::host {
namespace {

// Brings the forms up to date, since the running handler will now wait, and gives the window that
// a modal dialog belongs to.
QWidget* PrepareForDialog(QWidget* fallback) {
  FormWindow::MirrorAll();
  QWidget* active = QApplication::activeWindow();
  // Without a visible active window, for example while another program has the focus, the dialog
  // belongs to `fallback`, which may be null.
  return active != nullptr && active->isVisible() ? active : fallback;
}

// Under X11 whatever is drawn before the window has been exposed is lost, and it stays black.
void WaitUntilExposed(QWidget& window) {
  // A window on another workspace is never exposed.
  const QDeadlineTimer deadline{std::chrono::seconds{2}};
  // User input stays queued during the wait, so no click can start another handler before
  // SetVisible goes on.
  do {
    QThread::msleep(2);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  } while (!window.windowHandle()->isExposed() && !deadline.hasExpired());
}

// The component may keep a frame beyond the host's last window; it then does nothing.
class QtFrame final : public ui::FrameWindow {
 public:
  QtFrame(ui::Form& form, QWidget* parent) : window_{new FormWindow{form, parent}} {}
  QtFrame(const QtFrame&) = delete;
  QtFrame& operator=(const QtFrame&) = delete;
  ~QtFrame() override {
    if (!window_.isNull()) window_->Detach();
  }

  void SetCaption(const std::string& caption) override {
    if (!window_.isNull()) window_->setWindowTitle(ToQt(caption));
  }

  void SetVisible(bool visible) override {
    if (window_.isNull()) return;
    if (!visible) return window_->hide();
    window_->Mirror();
    window_->show();
    window_->raise();
    WaitUntilExposed(*window_);
    window_->activateWindow();
  }

  void Move(int left, int top, int width, int height) override {
    if (window_.isNull()) return;
    window_->move(left, top);
    // A size of zero or less keeps the current one: 0 by 300 changes only the height.
    window_->resize(width > 0 ? width : window_->width(), height > 0 ? height : window_->height());
  }

  void ShowModal() override {
    if (window_.isNull()) return;
    // Without the flags, setParent would clear the window type and embed the form in its new
    // parent. It also hides the form, which exec shows again.
    window_->setParent(PrepareForDialog(window_->parentWidget()), window_->windowFlags());
    window_->exec();
  }

  void Repaint() override {
    if (!window_.isNull()) window_->RepaintWhileBusy();
  }

 private:
  // Becomes null by itself when Qt deletes the window, as it does along with a parent.
  QPointer<FormWindow> window_;
};

int ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const std::string& text,
                   const std::string& title, QMessageBox::StandardButtons buttons) {
  QMessageBox box{icon, ToQt(title), ToQt(text).remove('\r'), buttons, parent};
  // Otherwise Qt guesses the format and may take tags in the text for markup.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
  return box.exec();
}

// From "GIF Images (*.gif)|*.gif|..." to "GIF Images (*.gif);;...".
QString ToQtFilter(const std::string& filter) {
  const QStringList fields = ToQt(filter).split('|');
  QStringList entries;
  // Fields count in pairs of label and pattern; a last label without a pattern is dropped, so
  // "A|*.a|B" gives "A (*.a)".
  for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
    entries.append(fields[i].section('(', 0, 0).trimmed() + " (" + fields[i + 1] + ")");
  }
  return entries.join(";;");
}

}  // namespace

std::unique_ptr<ui::FrameWindow> QtDesktop::CreateFrame(ui::Form& form) {
  return std::make_unique<QtFrame>(form, main_window_);
}

void QtDesktop::ShowMessage(const std::string& text, const std::string& title) {
  ShowMessageBox(PrepareForDialog(main_window_), QMessageBox::Information, text, title,
                 QMessageBox::Ok);
}

bool QtDesktop::AskYesNo(const std::string& text, const std::string& title) {
  return ShowMessageBox(PrepareForDialog(main_window_), QMessageBox::Question, text, title,
                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Color QtDesktop::PickColor(Color preset) {
  const QColor picked = QColorDialog::getColor(ToQt(preset), PrepareForDialog(main_window_));
  return picked.isValid() ? FromQt(picked) : preset;
}

std::optional<std::string> QtDesktop::PickFileToOpen(const ui::FileRequest& request) {
  const QString path =
      QFileDialog::getOpenFileName(PrepareForDialog(main_window_), ToQt(request.title),
                                   ToQt(request.file_name), ToQtFilter(request.filter));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

}  // namespace velorin::host
