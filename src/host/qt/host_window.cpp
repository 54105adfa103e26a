/*
 * Fills the main window from a map and a command: the command's button and a line about the map on
 * top, the layers below, and the command's message in the status bar. The map and the command's
 * texts are read once, in the constructor, so later changes to them do not show. Only the command
 * is used afterwards, by reference, when the button is clicked.
 */
#include "host/qt/host_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "host/qt/values.h"

namespace velorin::host {
namespace {

QString KindText(const Layer& layer) {
  // The casts below hold only for feature layers, so every other kind has to leave here.
  if (!IsLayerOfKind<FeatureLayer>(layer)) return "Raster";
  switch (LayerAs<FeatureLayer>(layer).GetFeatureClass().GetShapeType()) {
    case ShapeType::kNone:
      return "No shapes";
    case ShapeType::kPoint:
    case ShapeType::kMultipoint:
      return "Points";
    case ShapeType::kPolygon:
      return "Polygons";
    default:
      return "Lines";
  }
}

QTreeWidget* MakeLayerList(const Map* map) {
  auto* list = new QTreeWidget;
  list->setAccessibleName("Layers");
  list->setHeaderLabels({"Layer", "Kind", "Spatial reference"});
  list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list->header()->setMinimumSectionSize(120);
  list->setRootIsDecorated(false);
  list->setSelectionMode(QAbstractItemView::NoSelection);
  // The null test is part of the loop condition, so without a map the list shows just its headers.
  for (std::size_t i = 0; map != nullptr && i < map->LayerCount(); ++i) {
    const auto layer = map->LayerAt(i);
    list->addTopLevelItem(new QTreeWidgetItem{
        {ToQt(layer->Name()), KindText(*layer), ToQt(layer->GetSpatialReference().Name())}});
  }
  return list;
}

QLabel* MakePlainLabel(const QString& text) {
  auto* label = new QLabel{text};
  // A name that happens to look like HTML is shown as it is, not rendered.
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

HostWindow::HostWindow(const Map* map, com::ICommand& command) {
  setWindowTitle("Velorin host");

  auto* button = new QPushButton{command.Caption()};
  button->setToolTip(command.Tooltip());
  button->setEnabled(command.Enabled());
  button->setAutoDefault(true);
  connect(button, &QPushButton::clicked, this, [this, &command] {
    if (com::Failed(command.OnClick())) {
      QMessageBox::warning(this, windowTitle(), "The command could not open its window.");
    }
  });
  statusBar()->addWidget(MakePlainLabel(command.Message()));

  auto* bar = new QHBoxLayout;
  bar->addWidget(button);
  // Pushes the line about the map to the right edge.
  bar->addStretch();
  bar->addWidget(MakePlainLabel(map != nullptr
                                    ? "Map: " + ToQt(map->GetSpatialReference()->Name())
                                    : "No document: name GIS files on the command line"));
  // Has to come before the column, which is installed as the layout of this widget.
  setCentralWidget(new QWidget);
  auto* column = new QVBoxLayout{centralWidget()};
  column->addLayout(bar);
  column->addWidget(MakeLayerList(map));

  resize(560, 320);
  button->setFocus();
}

}  // namespace velorin::host
