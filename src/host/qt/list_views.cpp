/*
 * Shows combo boxes, lists and folder lists as Qt item widgets and reports the user's choices to
 * their controls. When mirroring, ItemMirror first brings the items up to date, and only then are
 * the current row and the highlights set. In the lists, key and mouse handlers let Qt change the
 * selection first and then pass the whole result to the control through `act`. FolderWidget adds
 * icons, indentation and its own keys to ListWidget; the indentation travels as item data to
 * RowDelegate, which paints it.
 */
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>

#include "host/qt/control_views.h"
#include "host/qt/values.h"

namespace velorin::host {
namespace {

int CurrentRow(const ui::ListControl& control) {
  // Qt's row for "none", which also clears the current item when set.
  return control.Current() ? static_cast<int>(*control.Current()) : -1;
}

// Copies a control's items to a combo box or list widget; after appends, only the new ones.
class ItemMirror {
 public:
  template <class Widget>
  void Update(const ui::ListControl& control, Widget& widget) {
    // A changed revision empties the widget, and the loop then copies everything. With the same
    // revision the rows already there are taken as valid: 3 rows for 5 items adds items 3 and 4.
    // So a control must change its revision for anything but an append.
    if (std::exchange(revision_, control.Revision()) != control.Revision()) widget.clear();
    QStringList added;
    for (auto i = static_cast<std::size_t>(widget.count()); i < control.Count(); ++i) {
      added.append(ToQt(control.Items()[i]));
    }
    if (!added.isEmpty()) widget.addItems(added);
  }

 private:
  std::size_t revision_ = 0;
};

constexpr int kDepthRole = Qt::UserRole;

// Indents a row by its depth, and leaves room for the underscores of field names.
class RowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index) + QSize{0, 4};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem indented = option;
    // Depth 2 moves the left edge by 24 pixels. Rows of plain lists carry no depth, which reads as
    // 0.
    indented.rect.adjust(12 * index.data(kDepthRole).toInt(), 0, 0, 0);
    QStyledItemDelegate::paint(painter, indented, index);
  }
};

// Reports the user's selection only when Qt has finished with the event, since the handlers may
// refill the list.
class ListWidget : public QListWidget {
 public:
  ListWidget(ui::ListBox& control, ActAsUser act) : control_{control}, act_{std::move(act)} {
    setItemDelegate(new RowDelegate{this});
    // Qt then measures one row for all, which keeps long lists quick and requires rows of equal
    // height.
    setUniformItemSizes(true);
    setSelectionMode(control.GetMode() == ui::ListBox::Mode::kExtendedSelection ? ExtendedSelection
                                                                                : SingleSelection);
    if (!control.Font().empty()) {
      QFont own = font();
      own.setFamily(ToQt(control.Font()));
      setFont(own);
    }
  }

  void Mirror() {
    const int count_before = count();
    items_.Update(control_, *this);
    if (control_.GetMode() == ui::ListBox::Mode::kLog) {
      // A log follows its end when lines arrive or the revision changes, the latter because a
      // refill may leave the same count. Otherwise the place the user scrolled to is kept.
      if (count() != count_before || shown_revision_ != control_.Revision()) scrollToBottom();
      shown_revision_ = control_.Revision();
      return;
    }
    // Only this way of setting it also makes the row the anchor of a Shift-click.
    if (currentRow() != CurrentRow(control_))
      setCurrentIndex(model()->index(CurrentRow(control_), 0));
    // Comes after the current row, since setting that also changes the selection. No selection
    // signal is connected, so nothing done here is reported back as the user's choice.
    for (int row = 0; row < count(); ++row) {
      const bool highlighted = control_.IsHighlighted(static_cast<std::size_t>(row));
      if (item(row)->isSelected() != highlighted) item(row)->setSelected(highlighted);
    }
  }

  // Only a small starting size; the stretch that the layout gives to lists provides the rest.
  QSize sizeHint() const override { return {120, 80}; }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Comparing the state before and after the key keeps those that change nothing from being
    // reported.
    const auto before = std::pair{currentRow(), HighlightedRows()};
    QListWidget::keyPressEvent(event);
    // Space is the keyboard's click, also on the current item.
    if (event->key() == Qt::Key_Space || std::pair{currentRow(), HighlightedRows()} != before) {
      ReportSelection();
    }
  }

  void Act(const ui::Handler& action) const { act_(action); }

 private:
  bool IsOnItem(const QMouseEvent& event) const {
    return event.button() == Qt::LeftButton && indexAt(event.position().toPoint()).isValid();
  }

  void mousePressEvent(QMouseEvent* event) override {
    // A press beside the items or with another button does not reach Qt, which could clear the
    // selection for it. The flag lasts until the release, so a drag counts only if it began on an
    // item.
    selecting_ = IsOnItem(*event);
    if (selecting_) QListWidget::mousePressEvent(event);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (selecting_) QListWidget::mouseMoveEvent(event);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!std::exchange(selecting_, false)) return;
    QListWidget::mouseReleaseEvent(event);
    ReportSelection();
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    // The first click has already reported the selection. Clearing the flag makes the release that
    // ends the double click pass without a second report.
    selecting_ = false;
    if (IsOnItem(*event)) Act([this] { control_.UserDoubleClick(); });
  }

  std::vector<std::size_t> HighlightedRows() const {
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : selectedIndexes()) {
      // These come in Qt's order, which need not be ascending.
      rows.push_back(static_cast<std::size_t>(index.row()));
    }
    return rows;
  }

  void ReportSelection() {
    const std::vector<std::size_t> rows = HighlightedRows();
    // Past this test there is at least one row whenever none is current, which std::ranges::min
    // below requires. Rows 2, 0 and 1 without a current one then report 0 as current.
    if (currentRow() < 0 && rows.empty()) return;
    // Ctrl+A highlights rows without making one current.
    const std::size_t current =
        currentRow() < 0 ? std::ranges::min(rows) : static_cast<std::size_t>(currentRow());
    // The action refers to local variables, so it must run before `act` returns, as it does in
    // FormWindow::ActAsUser.
    Act([&] { control_.UserHighlight(current, rows); });
  }

  ui::ListBox& control_;
  ActAsUser act_;
  ItemMirror items_;
  std::size_t shown_revision_ = 0;
  bool selecting_ = false;
};

class FolderWidget : public ListWidget {
 public:
  FolderWidget(ui::FolderList& control, const ActAsUser& act)
      : ListWidget{control, act}, folders_{control} {
    setIconSize({16, 16});
  }

  void MirrorFolders() {
    // Comes first, since it creates the rows that are decorated below.
    Mirror();
    const QIcon icon = style()->standardIcon(QStyle::SP_DirIcon);
    for (int row = 0; row < count(); ++row) {
      // An icon marks a row as done, so after an append only the new rows are given one. The depth
      // is stored at the same time and stays until the row is made anew.
      if (!item(row)->icon().isNull()) continue;
      item(row)->setIcon(icon);
      item(row)->setData(kDepthRole,
                         static_cast<int>(folders_.Depth(static_cast<std::size_t>(row))));
    }
  }

 private:
  // Enter is the dialog's OK, so other keys open folders.
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Right:
      case Qt::Key_Space:
        return Act([this] { folders_.UserDoubleClick(); });
      case Qt::Key_Left:
      case Qt::Key_Backspace:
        return Act([this] { folders_.UserGoUp(); });
      default:
        ListWidget::keyPressEvent(event);
    }
  }

  // The control that the base class also holds, under the type that offers depths and going up.
  ui::FolderList& folders_;
};

ControlView ListView(QWidget* widget, std::function<void()> mirror) {
  return {.widget = widget,
          .mirror = std::move(mirror),
          .grows = Qt::Horizontal | Qt::Vertical,
          .needs_label = true};
}

}  // namespace

ControlView ViewOf(ui::ComboBox& control, const ActAsUser& act) {
  auto* box = new QComboBox;
  // A long field name must not widen the page.
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setMinimumContentsLength(6);
  // `activated` is emitted for the user's choice only, not for the setCurrentIndex in the mirror.
  QObject::connect(box, &QComboBox::activated, box, [act, &control](int index) {
    act([&] { control.UserSelect(static_cast<std::size_t>(index)); });
  });
  auto mirror = [box, &control, items = ItemMirror{}]() mutable {
    items.Update(control, *box);
    // Set after the items, because the row must exist and because filling an empty combo box makes
    // its first item current by itself.
    box->setCurrentIndex(CurrentRow(control));
  };
  return {.widget = box, .mirror = mirror, .grows = Qt::Horizontal, .needs_label = true};
}

ControlView ViewOf(ui::ListBox& control, const ActAsUser& act) {
  auto* list = new ListWidget{control, act};
  // The mirror keeps the concrete type, since the view itself knows only a QWidget.
  return ListView(list, [list] { list->Mirror(); });
}

ControlView ViewOf(ui::FolderList& control, const ActAsUser& act) {
  auto* list = new FolderWidget{control, act};
  return ListView(list, [list] { list->MirrorFolders(); });
}

}  // namespace velorin::host
