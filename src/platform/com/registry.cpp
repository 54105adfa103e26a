/*
 * Reads the file into a sorted map once, on construction, and works on that map alone until Save
 * writes all of it back. Changes made by Set and Remove are lost unless Save follows.
 */
#include "platform/com/registry.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace velorin::com {
namespace {

std::filesystem::path ConfigurationFolder() {
  const char* configured = std::getenv("XDG_CONFIG_HOME");
  if (configured != nullptr && *configured != '\0') return configured;
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') throw std::runtime_error{"the user has no home folder"};
  return std::filesystem::path{home} / ".config";
}

}  // namespace

Registry::Registry() : file_{ConfigurationFolder() / "velorin" / "registry"} {
  if (!std::filesystem::exists(file_)) return;
  std::ifstream input{file_};
  for (std::string line; std::getline(input, line);) {
    const std::size_t equals = line.find('=');
    // Only the first equals sign splits, so "a=b=c" gives key "a" and value "b=c". Of duplicate
    // keys the last wins.
    if (equals != std::string::npos) entries_[line.substr(0, equals)] = line.substr(equals + 1);
  }
  // A file that could not be opened never reaches its end either, so it throws here too.
  if (!input.eof()) throw std::runtime_error{"cannot read " + file_.string()};
}

std::optional<std::string> Registry::Get(const std::string& key) const {
  const auto entry = entries_.find(key);
  if (entry == entries_.end()) return std::nullopt;
  return entry->second;
}

void Registry::Set(const std::string& key, const std::string& value) {
  if (value.find('\n') != std::string::npos) {
    throw std::runtime_error{"a registry value cannot hold a line break"};
  }
  entries_[key] = value;
}

void Registry::Save() const {
  if (entries_.empty()) {
    std::filesystem::remove(file_);
    return;
  }
  std::filesystem::create_directories(file_.parent_path());
  const std::string draft = file_.string() + ".new";
  std::ofstream output{draft};
  for (const auto& [key, value] : entries_) output << key << '=' << value << '\n';
  output.close();
  // Tested after close, since buffered text may fail to reach the disk only then. The old file is
  // still untouched.
  if (!output) throw std::runtime_error{"cannot write " + draft};
  std::filesystem::rename(draft, file_);
}

std::string Registry::ClassKey(const Guid& class_id) { return "CLSID/" + class_id.ToString(); }

std::string Registry::ServerKey(const Guid& class_id) {
  return ClassKey(class_id) + "/InprocServer32";
}

}  // namespace velorin::com
