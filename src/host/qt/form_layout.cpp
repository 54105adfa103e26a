/*
 * Turns a form's layout tree into nested Qt layouts and widgets in one depth-first pass.
 * Builder::Build dispatches on the kind of a node and returns a Piece, which tells the parent what
 * to place and in which directions it can use spare room. On the way the builder collects one view
 * per control, in the order of the tree, and remembers the latest label and the main button.
 * LayOutForm fills the window first and sets the default button and tab order afterwards, as both
 * need widgets that already share a window.
 */
#include "host/qt/form_layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "host/qt/values.h"

namespace velorin::host {
namespace {

using Kind = ui::Layout::Kind;

// A widget, a nested layout or, with neither, empty space.
struct Piece {
  QWidget* widget = nullptr;
  QLayout* layout = nullptr;
  Qt::Orientations grows;
};

class Builder {
 public:
  Builder(const ui::Form::Design& design, const ActAsUser& act) : design_{design}, act_{act} {}

  // Returns how the content can grow.
  Qt::Orientations Fill(QWidget& container, const ui::Layout& content) {
    // Anything but a column is wrapped in one, so that Build returns a layout; a single control
    // would give a bare widget, which setLayout cannot take.
    const Piece piece = Build(content.kind == Kind::kColumn ? content : ui::Column({content}));
    // This also makes the container the parent, and so the owner, of the widgets in the layout.
    container.setLayout(piece.layout);
    return piece.grows;
  }

  QPushButton* MainButton() const { return main_button_; }
  // Leaves the builder without views, so it comes last.
  std::vector<ControlView> TakeViews() { return std::move(views_); }

 private:
  Piece Build(const ui::Layout& layout) {
    switch (layout.kind) {
      case Kind::kText:
        label_ = new QLabel{ToQt(layout.text)};
        return {.widget = label_};
      case Kind::kControl:
        return BuildControl(layout.control);
      case Kind::kRow:
        return BuildBox(layout, Qt::Horizontal);
      case Kind::kColumn:
        return BuildBox(layout, Qt::Vertical);
      case Kind::kGrid:
        return BuildGrid(layout);
      case Kind::kStack:
        return BuildStack(layout);
      case Kind::kSpace:
        break;
    }
    return {};
  }

  Piece BuildControl(ui::AnyControl control) {
    // A copy, not a reference: filling a group frame below appends to `views_`, which may move its
    // elements.
    const ControlView view = views_.emplace_back(MakeView(control, act_));
    // Each control uses up the pending label, whether it needs one or not. A control that is
    // itself a label becomes the pending one instead.
    QLabel* label = std::exchange(label_, qobject_cast<QLabel*>(view.widget));
    if (label != nullptr && view.needs_label) {
      label->setBuddy(view.widget);
      // "Output folder:" names the widget "Output folder". This overrides the name that MakeView
      // gave it.
      view.widget->setAccessibleName(label->text().remove(':').trimmed());
    }
    // Equal only for the same type of control and the same pointer, so a null main button matches
    // none.
    if (control == ui::AnyControl{design_.main_button}) {
      main_button_ = qobject_cast<QPushButton*>(view.widget);
    }
    Piece piece{.widget = view.widget, .grows = view.grows};
    if (auto* const* frame = std::get_if<ui::GroupFrame*>(&control)) {
      // Recurses into the frame, whose controls follow it in `views_`. The frame then grows
      // wherever its content can.
      piece.grows |= Fill(*view.widget, (*frame)->Content());
    }
    return piece;
  }

  Piece BuildBox(const ui::Layout& layout, Qt::Orientation direction) {
    auto* box = new QBoxLayout{direction == Qt::Horizontal ? QBoxLayout::LeftToRight
                                                           : QBoxLayout::TopToBottom};
    Piece whole{.layout = box};
    for (const ui::Layout& child : layout.children) {
      const Piece piece = Build(child);
      // Blocks side by side stand further apart than the controls within them.
      const bool is_block =
          piece.layout != nullptr || qobject_cast<QGroupBox*>(piece.widget) != nullptr;
      if (direction == Qt::Horizontal && is_block && box->count() > 0) box->addSpacing(8);
      // In a row with a text box and a button the factors are 1 and 0, so the text box takes all
      // the spare width.
      const int stretch = piece.grows.testFlag(direction) ? 1 : 0;
      if (piece.widget != nullptr) {
        box->addWidget(piece.widget, stretch);
      } else if (piece.layout != nullptr) {
        box->addLayout(piece.layout, stretch);
      } else {
        // Empty space stretches within this box, but does not make the box itself count as
        // growing.
        box->addStretch();
      }
      whole.grows |= piece.grows;
    }
    return whole;
  }

  Piece BuildGrid(const ui::Layout& layout) {
    std::size_t columns = 0;
    for (const ui::Layout& cells : layout.children)
      columns = std::max(columns, cells.children.size());

    auto* grid = new QGridLayout;
    // Spare width goes to the second column, so the first stays as narrow as its cells allow.
    grid->setColumnStretch(1, 1);
    Piece whole{.layout = grid};
    int row = 0;
    for (const ui::Layout& cells : layout.children) {
      for (std::size_t column = 0; column < cells.children.size(); ++column) {
        const Piece piece = Build(cells.children[column]);
        // The last cell of a short row reaches to the right edge: with 3 columns, the second of 2
        // cells spans 3 - 1 = 2.
        const std::size_t span = column + 1 == cells.children.size() ? columns - column : 1;
        AddToGrid(*grid, piece, row, static_cast<int>(column), static_cast<int>(span));
        if (piece.grows.testFlag(Qt::Vertical)) {
          grid->setRowStretch(row, 1);
          // Keeps the first cell level with the top of its tall neighbour instead of halfway down.
          // It must not be empty space, for which itemAtPosition returns null.
          grid->itemAtPosition(row, 0)->setAlignment(Qt::AlignTop);
        }
        whole.grows |= piece.grows;
      }
      ++row;
    }
    return whole;
  }

  Piece BuildStack(const ui::Layout& layout) {
    auto* grid = new QGridLayout;
    // The children lie on top of each other in a single cell, and the visibility that their views
    // mirror decides which of them are seen.
    for (const ui::Layout& child : layout.children) AddToGrid(*grid, Build(child), 0, 0, 1);
    return {.layout = grid, .grows = Qt::Horizontal | Qt::Vertical};
  }

  static void AddToGrid(QGridLayout& grid, const Piece& piece, int row, int column, int span) {
    if (piece.widget != nullptr) grid.addWidget(piece.widget, row, column, 1, span);
    if (piece.layout != nullptr) grid.addLayout(piece.layout, row, column, 1, span);
  }

  // Both references need to last only for the call of LayOutForm; the widgets' slots hold copies
  // of `act`.
  const ui::Form::Design& design_;
  const ActAsUser& act_;
  std::vector<ControlView> views_;
  QPushButton* main_button_ = nullptr;
  // The label that the next control may take its name from.
  QLabel* label_ = nullptr;
};

// Chains the widgets in the order of the views, which is that of the layout tree. Those that take
// no focus are skipped without breaking the chain: box, label, button links the box to the button.
void SetTabOrder(const std::vector<ControlView>& views) {
  QWidget* previous = nullptr;
  for (const ControlView& view : views) {
    if (view.widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, view.widget);
    previous = view.widget;
  }
}

}  // namespace

std::vector<ControlView> LayOutForm(const ui::Form::Design& design, QWidget& window,
                                    const ActAsUser& act) {
  Builder builder{design, act};
  builder.Fill(window, design.layout);
  // Only once it is in the window does that learn which button to give Enter back to.
  if (QPushButton* button = builder.MainButton()) button->setDefault(true);
  std::vector<ControlView> views = builder.TakeViews();
  SetTabOrder(views);
  return views;
}

}  // namespace velorin::host
