#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/com/guid.h"

namespace velorin::com {

// Where servers record their classes: a per-user text file of "key=value" lines whose keys are
// paths, such as "CLSID/{...}/InprocServer32". Failures throw.
class Registry {
 public:
  // Reads "velorin/registry" in the user's configuration folder; a missing file is empty.
  Registry();

  std::optional<std::string> Get(const std::string& key) const;
  void Set(const std::string& key, const std::string& value);
  void Remove(const std::string& key) { entries_.erase(key); }
  // Replaces the file in one step, so that a failure leaves the earlier entries intact.
  void Save() const;

  static std::string ClassKey(const Guid& class_id);
  // The key that holds the path of the class's library.
  static std::string ServerKey(const Guid& class_id);

 private:
  std::filesystem::path file_;
  std::map<std::string, std::string> entries_;
};

}  // namespace velorin::com
