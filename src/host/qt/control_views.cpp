/*
 * Builds the Qt widget for one control of a form and ties the two together in both directions.
 * MakeView picks the ViewOf overload by the control's type, then wraps that overload's mirror
 * function so that enabled and visible state is brought over before the control's own. The other
 * way, signals and key presses go through `act`, which decides whether the user's action runs at
 * all. The slots and mirrors hold `act` by value but the control by reference, so the control must
 * still be there whenever a mirror or an accepted action runs.
 */
#include "host/qt/control_views.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <utility>

#include "host/qt/values.h"
#include "platform/ui/form.h"

namespace velorin::host {
namespace {

class PictureWidget : public QWidget {
 public:
  explicit PictureWidget(ui::Drawing drawing) : drawing_{std::move(drawing)} {
    // The corners are used as widget coordinates without scaling, so the widget keeps exactly the
    // drawing's size.
    setFixedSize(drawing_.width, drawing_.height);
  }

 private:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter{this};
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ui::Drawing::Figure& figure : drawing_.figures) {
      QPolygonF polygon;
      for (const auto& [x, y] : figure.corners) polygon.append({x, y});
      painter.setPen(ToQt(figure.outline));
      painter.setBrush(ToQt(figure.fill));
      // drawPolygon joins the last corner to the first, so a figure need not repeat its starting
      // corner.
      painter.drawPolygon(polygon);
    }
  }

  ui::Drawing drawing_;
};

// Asks `accepts` about a key press before the line edit sees it. A refused key ends here: its
// event stays accepted, so the window does not get it either.
class FilteredLineEdit : public QLineEdit {
 public:
  explicit FilteredLineEdit(std::function<bool(char32_t)> accepts) : accepts_{std::move(accepts)} {
    // A disabled box may be there to be read, which the usual pale grey hardly allows.
    QPalette colors = palette();
    colors.setColor(QPalette::Disabled, QPalette::Text, Qt::darkGray);
    setPalette(colors);
  }

 private:
  bool Accepts(const QString& typed) const {
    // A key without text, such as an arrow, is asked about as 0. Going through UCS-4 keeps a
    // character whole that takes two UTF-16 units.
    return accepts_(typed.isEmpty() ? 0 : typed.toUcs4().front());
  }

  // Tab never arrives here.
  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    // These keys pass without being asked about, because the base class hands them on to the
    // window, which needs them for its default button and for closing.
    const bool for_window = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
    if (for_window || Accepts(event->text())) QLineEdit::keyPressEvent(event);
  }

  std::function<bool(char32_t)> accepts_;
};

ControlView ViewOf(ui::Label& control, const ActAsUser& /*act*/) {
  auto* label = new QLabel;
  // By default a label guesses the format, and would render a caption that looks like HTML as
  // markup.
  label->setTextFormat(Qt::PlainText);
  if (control.GetStyle() == ui::Label::Style::kHeading) {
    QFont font = label->font();
    // A default font of 10 points gives a heading of 16.
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    label->setFont(font);
  }
  label->setText(ToQt(control.Caption()));
  return {label, [label, &control] { label->setText(ToQt(control.Caption())); }};
}

ControlView ViewOf(ui::Picture& control, const ActAsUser& /*act*/) {
  // The drawing is handed over once, and the default mirror does nothing more for it.
  return {new PictureWidget{control.GetDrawing()}};
}

ControlView ViewOf(ui::Separator& /*control*/, const ActAsUser& /*act*/) {
  auto* line = new QFrame;
  line->setFrameStyle(QFrame::HLine | int{QFrame::Sunken});
  return {line};
}

ControlView ViewOf(ui::GroupFrame& control, const ActAsUser& /*act*/) {
  // Only the empty frame is made here. Builder::BuildControl fills it with the control's content
  // and adds the directions in which that can grow.
  return {.widget = new QGroupBox{ToQt(control.Caption())}, .grows = Qt::Horizontal};
}

ControlView ViewOf(ui::Button& control, const ActAsUser& act) {
  auto* button = new QPushButton{ToQt(control.Caption())};
  // Enter presses it while it has the focus.
  button->setAutoDefault(true);
  // A caption of dots says nothing when read aloud, and needs no room.
  if (control.Caption().starts_with('.')) {
    // MakeView replaces this name when the control has an accessible name of its own.
    button->setAccessibleName(ToQt(control.Tooltip()));
    // Dots that are 12 pixels wide give a button of 2 * 12 + 8 = 32 pixels.
    button->setFixedWidth(2 * button->fontMetrics().horizontalAdvance(button->text()) + 8);
  }
  QObject::connect(button, &QPushButton::clicked, button,
                   [act, &control] { act([&] { control.UserClick(); }); });
  return {button};
}

ControlView ViewOf(ui::CheckBox& control, const ActAsUser& act) {
  auto* box = new QCheckBox{ToQt(control.Caption())};
  // Unlike `toggled`, `clicked` is not emitted by setChecked, so mirroring causes no click.
  QObject::connect(box, &QCheckBox::clicked, box,
                   [act, &control] { act([&] { control.UserClick(); }); });
  // Qt has already flipped the box when the click is reported; this sets it to whatever the
  // control made of the click.
  return {box, [box, &control] { box->setChecked(control.Checked()); }};
}

ControlView ViewOf(ui::OptionButton& control, const ActAsUser& act) {
  auto* option = new QRadioButton{ToQt(control.Caption())};
  // The arrow keys toggle without a click.
  QObject::connect(option, &QRadioButton::toggled, option, [act, &control](bool selected) {
    // The option that loses the selection emits `toggled` too, with false. Only the one that gains
    // it counts as clicked.
    if (selected) act([&] { control.UserClick(); });
  });
  return {option, [option, &control] { option->setChecked(control.Selected()); }};
}

ControlView ViewOf(ui::TextBox& control, const ActAsUser& act) {
  auto* edit = new FilteredLineEdit{[act, &control](char32_t character) {
    // Stays false when `act` drops the action, so the key is then refused as well.
    bool accepted = false;
    act([&] { accepted = control.UserPressKey(character); });
    return accepted;
  }};
  // `textEdited` comes only from the user's editing, not from the setText in the mirror below.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [act, &control](const QString& text) {
    act([&] { control.UserEdit(text.toStdString()); });
  });
  // The revision last seen lives inside the lambda, which is why it is mutable. A copy of the view
  // would count on its own.
  auto mirror = [edit, &control, revision = control.Revision()]() mutable {
    const QString text = ToQt(control.Text());
    // Setting even the same text ends the undo history, which may be that of another record.
    const bool set_by_code = std::exchange(revision, control.Revision()) != control.Revision();
    if (set_by_code || edit->text() != text) edit->setText(text);
  };
  return {.widget = edit, .mirror = mirror, .grows = Qt::Horizontal, .needs_label = true};
}

ControlView ViewOf(ui::Swatch& control, const ActAsUser& /*act*/) {
  auto* box = new QLineEdit;
  const auto mirror = [box, &control] {
    // Starting from the present palette keeps the other colours; Base is the background of a line
    // edit.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, ToQt(control.BackColor()));
    box->setPalette(palette);
  };
  return {.widget = box, .mirror = mirror, .grows = Qt::Horizontal, .needs_label = true};
}

ControlView ViewOf(ui::TabStrip& control, const ActAsUser& act) {
  auto* bar = new QTabBar;
  bar->setExpanding(false);
  bar->setFocusPolicy(Qt::StrongFocus);
  for (const ui::TabStrip::Tab& tab : control.Tabs()) {
    bar->setTabToolTip(bar->addTab(ToQt(tab.caption)), TooltipText(tab.tooltip));
  }
  // Connected only after the tabs are in, because adding the first tab makes it current and emits
  // this signal. The mirror's setCurrentIndex emits it as well, and relies on `act` to drop that
  // echo.
  QObject::connect(bar, &QTabBar::currentChanged, bar, [act, &control](int index) {
    act([&] { control.UserSelect(static_cast<std::size_t>(index)); });
  });
  return {bar, [bar, &control] { bar->setCurrentIndex(static_cast<int>(control.Selected())); }};
}

ControlView ViewOf(ui::ProgressBar& control, const ActAsUser& /*act*/) {
  constexpr int kSteps = 1000;
  auto* bar = new QProgressBar;
  bar->setRange(0, kSteps);
  // It comes and goes in the middle of a conversion, and must not push the list around.
  QSizePolicy policy = bar->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  bar->setSizePolicy(policy);
  // The cast cuts off the rest: 0.9996 gives 999, so the bar is full only when the fraction
  // reaches 1.
  return {bar, [bar, &control] { bar->setValue(static_cast<int>(control.Fraction() * kSteps)); }};
}

}  // namespace

ControlView MakeView(ui::AnyControl control, const ActAsUser& act) {
  ControlView view = std::visit([&](auto* kind) { return ViewOf(*kind, act); }, control);
  const ui::Control& common = ui::AsControl(control);
  view.widget->setToolTip(TooltipText(common.Tooltip()));
  view.widget->setAccessibleDescription(ToQt(common.Tooltip()));
  // Without an accessible name the tooltip has to serve. For a control that needs a label this is
  // provisional, since Builder::BuildControl puts the text of a preceding label in its place.
  if (view.needs_label || !common.AccessibleName().empty()) {
    view.widget->setAccessibleName(
        ToQt(common.AccessibleName().empty() ? common.Tooltip() : common.AccessibleName()));
  }
  // The control's own mirror is moved into the capture before the assignment replaces it, so the
  // new function can still call it.
  view.mirror = [widget = view.widget, &common, mirror_own = std::move(view.mirror)] {
    widget->setEnabled(common.Enabled());
    widget->setVisible(common.Visible());
    mirror_own();
  };
  return view;
}

}  // namespace velorin::host
