// Preloaded into the unchanged host, this keeps a file up to date with where its widgets and list
// items are on the screen, so that a script can aim a real mouse at them whatever the fonts.
//
// One line each, separated by tabs: window title, name, x, y, "enabled" or "disabled", content.
// A list item is named "list/item"; those of an open drop-down list belong to the window "popup".

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSaveFile>
#include <QTabBar>
#include <QTextStream>
#include <QTimer>

namespace {

void Describe(QTextStream& out, const QString& title, const QWidget& widget) {
  const auto line = [&](const QString& name, const QWidget& within, QRect place, QString content) {
    const QPoint point = within.mapToGlobal(place.center());
    out << title << '\t' << name << '\t' << point.x() << '\t' << point.y() << '\t'
        << (widget.isEnabled() ? "enabled" : "disabled") << '\t' << content.replace('\n', ' ')
        << '\n';
  };
  const QString name = widget.accessibleName();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    // A check box takes clicks only on its mark and text.
    line(name.isEmpty() ? button->text().remove('&') : name, widget, {0, 0, 24, widget.height()},
         button->isChecked() ? "checked" : "");
  } else if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
    line(name, widget, widget.rect(), edit->text());
  } else if (const auto* box = qobject_cast<const QComboBox*>(&widget)) {
    line(name, widget, widget.rect(), box->currentText());
  } else if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    line("label", widget, widget.rect(), label->text());
  } else if (const auto* bar = qobject_cast<const QTabBar*>(&widget)) {
    for (int i = 0; i < bar->count(); ++i) line(bar->tabText(i), widget, bar->tabRect(i), "");
  } else if (const auto* list = qobject_cast<const QListView*>(&widget)) {
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
      const QModelIndex index = list->model()->index(row, 0, list->rootIndex());
      const QRect place = list->visualRect(index) & list->viewport()->rect();
      if (place.isEmpty()) continue;
      line(name + "/" + index.data().toString(), *list->viewport(), place,
           list->selectionModel()->isSelected(index) ? "highlighted" : "");
    }
  }
}

void WriteReport() {
  QSaveFile file{qEnvironmentVariable("WIDGET_PROBE_FILE")};
  if (!file.open(QIODevice::WriteOnly)) return;
  QTextStream out{&file};
  // Only the window that takes input now, so that a script also waits for the focus.
  const QWidget* popup = QApplication::activePopupWidget();
  const QWidget* window = popup != nullptr ? popup : QApplication::activeWindow();
  if (window != nullptr && window->isVisible()) {
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
      if (!widget->isVisible() || widget->window() != window) continue;
      Describe(out, popup != nullptr ? "popup" : window->windowTitle(), *widget);
    }
  }
  out.flush();
  file.commit();
}

void StartProbe() {
  // Programs that the host starts are not to be probed.
  qunsetenv("LD_PRELOAD");
  QMetaObject::invokeMethod(
      qApp,
      [] {
        // So that a script can wait for a window between the halves of a double click.
        if (qEnvironmentVariableIsSet("WIDGET_PROBE_SLOW_DOUBLE_CLICKS")) {
          QApplication::setDoubleClickInterval(60'000);
        }
        auto* timer = new QTimer{qApp};
        QObject::connect(timer, &QTimer::timeout, WriteReport);
        timer->start(25);
      },
      Qt::QueuedConnection);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
