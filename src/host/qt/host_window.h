#pragma once

#include <QMainWindow>

#include "platform/com/command.h"
#include "platform/map/map.h"

namespace velorin::host {

// Lists the map's layers and shows the command as a button.
class HostWindow : public QMainWindow {
 public:
  // `map` is null without a document. The command must outlive the window.
  HostWindow(const Map* map, com::ICommand& command);
};

}  // namespace velorin::host
