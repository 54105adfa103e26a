/*
 * Keeps files as strings in a map, folders as a set of paths and started programs as a list.
 * Creating, writing and closing a file and starting a program first pass a text to the shared
 * Faults object, by which a test can make that step fail. An open file appends straight to its map
 * entry, so its content can be read before it is closed.
 */
#include "support/memory_system.h"

#include "platform/system/text.h"

namespace velorin::test {
namespace {

class MemoryFile final : public OutputFile {
 public:
  // Both references must outlive the file. A std::map entry stays in place when others are added.
  MemoryFile(std::string path, std::string& content, Faults& faults)
      : path_{std::move(path)}, content_{content}, faults_{faults} {}

  void Write(std::string_view bytes) override {
    faults_.Check("write " + path_);
    content_ += bytes;
  }
  void Close() override { faults_.Check("close " + path_); }

 private:
  std::string path_;
  std::string& content_;
  Faults& faults_;
};

}  // namespace

void MemorySystem::StartProgram(std::string_view program, const std::string& argument) {
  // Checked first, so that a start that throws is not recorded.
  faults_.Check("start a program");
  started.emplace_back(program, argument);
}

std::string MemorySystem::DateTimeText(const DateTime& value) const {
  using std::to_string;
  std::string text;
  if (const auto& date = value.date) {
    Append(text, to_string(date->day), ".", to_string(date->month), ".", to_string(date->year));
  }
  // A time without a date gives " 18:30", and Trim drops the leading space.
  if (const auto& time = value.time) {
    Append(text, " ", to_string(time->hour), ":", to_string(time->minute));
  }
  return std::string{Trim(text)};
}

std::optional<std::string> MemorySystem::Setting(std::string_view name) const {
  const auto found = settings.find(name);
  if (found == settings.end()) return std::nullopt;
  return found->second;
}

std::unique_ptr<OutputFile> MemorySystem::CreateFile(const std::string& path) {
  faults_.Check("create " + path);
  // The assignment creates the entry or empties an existing one, and yields the string that the
  // file appends to.
  return std::make_unique<MemoryFile>(path, files[path] = "", faults_);
}

bool MemorySystem::FolderExists(const std::string& path) const {
  return folders.contains(FullPath(path));
}

std::string MemorySystem::FullPath(const std::string& folder) const {
  // A root such as "C:\" keeps its backslash, while "C:\out\" becomes "C:\out", the form in which
  // folders holds it.
  const bool is_root = folder.size() == 3;
  return folder.ends_with('\\') && !is_root ? folder.substr(0, folder.size() - 1) : folder;
}

std::vector<std::string> MemorySystem::Subfolders(const std::string& folder) const {
  if (!FolderExists(folder)) throw std::runtime_error{"cannot open " + folder};
  std::vector<std::string> names;
  for (const std::string& path : folders) {
    const std::string name = FileName(path);
    // Accepts direct children. For "C:\", the path "C:\out\maps" has the name "maps", and
    // "C:\maps" differs from it. An empty name would let a root match itself.
    if (!name.empty() && path == WithFinalSeparator(folder) + name) names.push_back(name);
  }
  return names;
}

std::string MemorySystem::DriveRoot(std::string_view drive) const {
  // "c:" becomes "C:\". The letter must be lower-case, and at() throws for an empty text.
  return Concat(static_cast<char>(drive.at(0) - 'a' + 'A'), R"(:\)");
}

}  // namespace velorin::test
