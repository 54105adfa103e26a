#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::host {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Options, as "--name VALUE" or "--name=VALUE", and files. Everything after "--" is a file.
class CommandLine {
 public:
  // `arguments` begins with the program's name. Throws UsageError for anything it does not know.
  CommandLine(std::span<const char* const> arguments, std::initializer_list<std::string_view> flags,
              std::initializer_list<std::string_view> options_with_value);

  bool Has(const std::string& option) const { return options_.contains(option); }
  std::optional<std::string> Value(const std::string& option) const;
  const std::vector<std::string>& Files() const { return files_; }

 private:
  std::map<std::string, std::string> options_;
  std::vector<std::string> files_;
};

// The exit status of `run`. An error that it throws becomes one line on standard error, and the
// status 2 for a UsageError, else 1.
int RunMain(std::string_view program, int (*run)(std::span<const char* const>),
            std::span<const char* const> arguments);

}  // namespace velorin::host
