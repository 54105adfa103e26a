// velorin-host: stands in for the GIS application that the converter is a command of.

#include <filesystem>
#include <iostream>
#include <utility>

#include "host/command_line.h"
#include "host/component_library.h"
#include "host/gdal/gdal_map.h"
#include "host/posix/posix_system.h"
#include "host/qt/gui.h"
#include "host/qt/host_window.h"
#include "host/qt/qt_desktop.h"
#include "platform/application.h"

namespace velorin::host {
namespace {

constexpr const char* kProgram = "velorin-host";

constexpr const char* kHelp = R"(Usage: velorin-host [--crs CRS] [FILE...]

Opens GIS files as the layers of a map and offers the Velorin converter on it.
FILE is anything that GDAL reads: Shapefile, GeoPackage, GeoJSON, GeoTIFF, ...

  --crs CRS             the map's spatial reference, such as EPSG:32633
                        (default: that of the first layer that has one)
  --register LIBRARY    register the converter's library for this user, and exit
  --unregister LIBRARY  remove that registration, and exit
  --help                show this text, and exit
  --version             show the version, and exit
)";

class SingleMapDocument final : public MapDocument {
 public:
  explicit SingleMapDocument(std::shared_ptr<const Map> map) : map_{std::move(map)} {}

  std::shared_ptr<const Map> FocusMap() const override { return map_; }

 private:
  std::shared_ptr<const Map> map_;
};

class Application final : public com::Object<IApplication> {
 public:
  // Without a map there is no document.
  Application(const std::shared_ptr<const Map>& map, QWidget& main_window)
      : document_{map ? std::make_shared<SingleMapDocument>(map) : nullptr},
        desktop_{main_window} {}

  std::shared_ptr<const MapDocument> CurrentDocument() override { return document_; }
  ui::Desktop& GetDesktop() override { return desktop_; }
  System& GetSystem() override { return system_; }

 private:
  std::shared_ptr<const MapDocument> document_;
  QtDesktop desktop_;
  PosixSystem system_{kProgram};
};

// The locals are destroyed in reverse, so their order matters: the window goes before the command
// and the map that it was given, and the command before the library that made it.
int RunWindows(const CommandLine& command_line) {
  // Everything that can be wrong with the input shows before any window does.
  std::shared_ptr<const Map> map = OpenMap(command_line.Files(), command_line.Value("--crs"));
  // OpenMap runs even with no files, so it still gets the --crs value. The map is then dropped,
  // and the window and the application get null.
  if (command_line.Files().empty()) map.reset();
  // /proc/self/exe links to the running program, so the search starts from its folder, whatever
  // the current one is.
  const std::filesystem::path library_path =
      ComponentLibrary::Find(std::filesystem::read_symlink("/proc/self/exe").parent_path());
  const ComponentLibrary library{library_path};
  const com::Ptr<com::ICommand> command = library.CreateCommand();

  // Qt needs its application object before the first widget.
  Gui gui{kProgram};
  HostWindow window{map.get(), *command.Get()};
  // The temporary pointer gives up its reference after this statement. By the rules of COM, a
  // command that keeps the application must hold a reference of its own.
  if (com::Failed(command->OnCreate(com::Make<Application>(map, window).Get()))) {
    throw std::runtime_error{library_path.string() + " does not work with this host"};
  }
  window.show();
  return Gui::exec();
}

// The first match wins: --help together with --register only prints the text. Files named beside
// these options are not opened.
int Run(std::span<const char* const> arguments) {
  // The first list holds the plain switches, the second the options that take a value.
  const CommandLine command_line{
      arguments, {"--help", "--version"}, {"--crs", "--register", "--unregister"}};
  if (command_line.Has("--help")) {
    std::cout << kHelp;
  } else if (command_line.Has("--version")) {
    std::cout << kProgram << " " << VELORIN_VERSION << "\n";
  } else if (const auto to_register = command_line.Value("--register")) {
    ComponentLibrary{*to_register}.Register();
  } else if (const auto to_unregister = command_line.Value("--unregister")) {
    ComponentLibrary{*to_unregister}.Unregister();
  } else {
    return RunWindows(command_line);
  }
  return 0;
}

}  // namespace
}  // namespace velorin::host

int main(int argc, char** argv) {
  namespace host = velorin::host;
  // The span covers all of argv, including the program's own name at index 0.
  return host::RunMain(host::kProgram, host::Run, {argv, static_cast<std::size_t>(argc)});
}
