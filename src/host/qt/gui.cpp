#include "host/qt/gui.h"

#include <array>
#include <cstdlib>
#include <iostream>
#include <string>

namespace velorin::host {
namespace {

// Qt keeps both for its lifetime. It gets none of the user's arguments.
int argument_count = 1;
std::string program_name;

// Qt cannot report a missing display: it prints a page of advice on plug-ins, and aborts.
void ExitOnFatalMessage(QtMsgType type, const QMessageLogContext& /*context*/,
                        const QString& /*message*/) {
  if (type != QtFatalMsg) return;
  std::cerr << program_name << ": cannot open a display (is DISPLAY set?)\n";
  std::_Exit(1);
}

char** PrepareStart(const char* program) {
  static std::array<char*, 2> arguments{};
  program_name = program;
  arguments[0] = program_name.data();
  qInstallMessageHandler(ExitOnFatalMessage);
  return arguments.data();
}

}  // namespace

Gui::Gui(const char* program) : QApplication{argument_count, PrepareStart(program)} {
  qInstallMessageHandler(nullptr);
}

}  // namespace velorin::host
