/*
 * Sorts a program's arguments into options and files, and runs its main function with errors
 * turned into exit statuses. The caller names the options it knows; a repeated option keeps its
 * last value.
 */
#include "host/command_line.h"

#include <algorithm>

#include "host/posix/posix_system.h"

namespace velorin::host {

CommandLine::CommandLine(std::span<const char* const> arguments,
                         std::initializer_list<std::string_view> flags,
                         std::initializer_list<std::string_view> options_with_value) {
  bool only_files = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string argument = arguments[i];
    // For "--out=x" this is "--out"; without "=" it is the whole argument.
    const std::string name = argument.substr(0, argument.find('='));
    if (only_files || !argument.starts_with('-')) {
      files_.push_back(argument);
    } else if (argument == "--") {
      only_files = true;
    } else if (std::ranges::count(flags, argument) > 0) {
      options_[argument] = "";
    } else if (std::ranges::count(options_with_value, name) == 0) {
      throw UsageError{"unknown option " + argument};
    } else if (name != argument) {
      options_[name] = argument.substr(name.size() + 1);
    } else if (++i < arguments.size()) {
      options_[name] = arguments[i];
    } else {
      throw UsageError{"option " + name + " needs a value"};
    }
  }
}

std::optional<std::string> CommandLine::Value(const std::string& option) const {
  // A flag that was given has an empty value, which differs from the nullopt of an absent one.
  if (!Has(option)) return std::nullopt;
  return options_.at(option);
}

int RunMain(std::string_view program, int (*run)(std::span<const char* const>),
            std::span<const char* const> arguments) {
  try {
    return run(arguments);
  } catch (const UsageError& error) {
    // This handler must come first, since a UsageError is also a std::exception.
    PrintError(program, std::string{error.what()} + " (see --help)");
    return 2;
  } catch (const std::exception& error) {
    PrintError(program, error.what());
    return 1;
  }
}

}  // namespace velorin::host
