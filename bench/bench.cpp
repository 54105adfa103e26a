// velorin-bench: runs the writers without a screen, and compares their time with a plain read.

#include <sys/resource.h>

#include <filesystem>
#include <iomanip>
#include <iostream>
#include <vector>

#include "conversion/driver.h"
#include "conversion/number_text.h"
#include "fixed_project.h"
#include "host/command_line.h"
#include "host/gdal/gdal_map.h"
#include "host/posix/posix_system.h"
#include "plain_read.h"
#include "stopwatch.h"

namespace velorin::bench {
namespace {

// Passed to both PosixSystem and RunMain, so the two use the same name.
constexpr const char* kProgram = "velorin-bench";
constexpr const char* kUsage =
    "Usage: velorin-bench [--out DIR] [--crs CRS] [--weed N] [--encoding NAME] FILE...\n"
    "Without --out, the files go to the user's temporary folder and stay there.\n";

// Keeps the log lines in memory in the order they arrive, so that Run prints them only after the
// timed part and console output does not count. Painting and the bar do nothing, and an alert
// becomes an ordinary line.
class CollectedProgress final : public Progress {
 public:
  void AddLine(std::string line) override { lines_.push_back(std::move(line)); }
  std::size_t LineCount() const override { return lines_.size(); }
  // The index must be below LineCount(), since erasing at or past the end is undefined.
  void RemoveLine(std::size_t index) override {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
  }
  void Repaint() override {}
  void RepaintWhenDue() override {}
  void StartBar(std::size_t /*maximum*/) override {}
  void SetBarValue(std::size_t /*value*/) override {}
  void HideBar() override {}
  void Alert(const std::string& message) override { AddLine(message); }

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

void ApplyOptions(const host::CommandLine& command_line, FileSystem& files,
                  ProjectOptions& options) {
  const std::string folder =
      command_line.Has("--out") ? *command_line.Value("--out") : files.TemporaryFolder() + "/bench";
  // If that fails, so will the writers, and say so.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  // The writers join this folder and a file name by plain concatenation, so it has to end with a
  // separator.
  options.ProjectFolder = files.WithFinalSeparator(files.FullPath(folder));

  if (const auto factor = command_line.Value("--weed")) {
    if (LeadingNumber(*factor) <= 0) throw host::UsageError{"--weed takes a positive number"};
    // The text is stored as given; the parsed number serves only for the check.
    options.WeedFactor = *factor;
  }
  if (const auto encoding = command_line.Value("--encoding")) {
    if (*encoding != "UTF-8" && *encoding != "iso-8859-1") {
      throw host::UsageError{"--encoding takes UTF-8 or iso-8859-1"};
    }
    options.OutputEncoding = *encoding;
  }
}

// Linux gives ru_maxrss in kibibytes, so 204800 becomes 200. It is the highest value since the
// process started and never falls.
double PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

int Run(std::span<const char* const> arguments) {
  const host::CommandLine command_line{
      arguments, {"--help"}, {"--out", "--crs", "--weed", "--encoding"}};
  if (command_line.Has("--help")) {
    std::cout << kUsage;
    return 0;
  }
  if (command_line.Files().empty()) throw host::UsageError{"no files"};

  host::PosixSystem system{kProgram};
  ProjectState state;
  state.FocusMap = host::OpenMap(command_line.Files(), command_line.Value("--crs"));
  // This needs the focus map from the line above and assigns ProjectOptions as a whole.
  // ApplyOptions must therefore follow it, or the folder and the options from the command line
  // would be overwritten.
  DefineFixedProject(state, system);
  ApplyOptions(command_line, system.Files(), state.ProjectOptions);

  CollectedProgress progress;
  bool succeeded = false;
  // Seconds returns only the time, so the writers' result comes out through the captured variable.
  const double convert = Seconds([&] { succeeded = WriteAllXml(state, system, progress); });
  // Taken before the plain read, whose own memory could otherwise raise the peak.
  const double peak = PeakMebibytes();
  const double read = TimePlainRead(command_line.Files(), command_line.Value("--crs"));

  for (const std::string& line : progress.Lines()) std::cout << line << '\n';
  // A precision holds until the next one is set, hence one before each change of format. With 3 s
  // for the writers and 1.5 s for the read, the line says ratio=2.00.
  std::cout << std::fixed << std::setprecision(3) << "convert_s=" << convert << " read_s=" << read
            << std::setprecision(2) << " ratio=" << convert / read << std::setprecision(1)
            << " peak_mib=" << peak << '\n';
  // A failed writer changes only the exit code; the lines and times are printed all the same.
  return succeeded ? 0 : 1;
}

}  // namespace
}  // namespace velorin::bench

int main(int argc, char** argv) {
  using namespace velorin;
  return host::RunMain(bench::kProgram, bench::Run, {argv, static_cast<std::size_t>(argc)});
}
