#pragma once

#include <QApplication>

namespace velorin::host {

// The connection to the display. Without one the process ends with a single line on standard error.
class Gui : public QApplication {
 public:
  explicit Gui(const char* program);
};

}  // namespace velorin::host
