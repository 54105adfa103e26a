#include "host/qt/gui.h"

#include <array>
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <string>

#include "host/qt/slip_filter.h"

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
  // Qt has made the user's locale the process's, and GDAL parses files by it: numbers would lose
  // their fractions, and keywords their match where "I" is not the capital of "i".
  std::setlocale(LC_NUMERIC, "C");
  std::setlocale(LC_CTYPE, "C.UTF-8");
  installEventFilter(new SlipFilter{this});
}

}  // namespace velorin::host
