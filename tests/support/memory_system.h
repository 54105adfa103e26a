/*
 * Gives tests a System whose surroundings are public members, to be filled in before an action and
 * inspected after it. The object is its own file system: Files hands it out under that interface,
 * and the private base keeps other code from converting to it directly. The clock stands still, so
 * texts with the time in them can be compared exactly.
 */
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/system.h"
#include "support/faults.h"

namespace velorin::test {

// Paths have drive letters and backslashes. Drive "A:" has no medium.
class MemorySystem final : public System, private FileSystem {
 public:
  // The Faults object is not owned and must outlive this one.
  explicit MemorySystem(Faults& faults) : faults_{faults} {}

  FileSystem& Files() override { return *this; }
  void StartProgram(std::string_view program, const std::string& argument) override;
  const CodePage& AnsiCodePage() const override { return Windows1252(); }
  std::string DecimalSeparator() const override { return decimal_separator; }
  // As in "24.12.2004 18:30".
  std::string DateTimeText(const DateTime& value) const override;
  DateTime Now() const override { return {Date{2004, 12, 24}, Time{18, 30}}; }
  std::optional<std::string> Setting(std::string_view name) const override;
  void ReportCause(std::string_view cause) noexcept override { causes.emplace_back(cause); }

  std::map<std::string, std::string> files;
  // Roots end in a backslash and other folders do not, which FolderExists relies on after FullPath
  // has trimmed its argument.
  std::set<std::string> folders{R"(C:\)",         R"(C:\Conv)", R"(C:\out)",
                                R"(C:\out\maps)", R"(C:\Temp)", R"(D:\)"};
  // The transparent comparison lets Setting search by string_view without building a string.
  std::map<std::string, std::string, std::less<>> settings;
  std::string decimal_separator = ".";
  // Program and argument.
  std::vector<std::pair<std::string, std::string>> started;
  std::vector<std::string> causes;

 private:
  char Separator() const override { return '\\'; }
  std::unique_ptr<OutputFile> CreateFile(const std::string& path) override;
  // Compares the path exactly as it was given to CreateFile, without the trimming that folders
  // get.
  bool FileExists(const std::string& path) const override { return files.contains(path); }
  bool FolderExists(const std::string& path) const override;
  std::string TemporaryFolder() override { return R"(C:\Temp)"; }
  std::string CurrentFolder() const override { return R"(C:\Conv)"; }
  std::string FullPath(const std::string& folder) const override;
  std::vector<std::string> Subfolders(const std::string& folder) const override;
  // Lower-case, as DriveRoot needs. "a:" leads to "A:\", which is not among the default folders.
  std::vector<std::string> Drives() const override { return {"a:", "c:", "d:"}; }
  std::string DriveRoot(std::string_view drive) const override;

  Faults& faults_;
};

}  // namespace velorin::test
