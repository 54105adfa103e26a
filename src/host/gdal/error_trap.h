#pragma once

#include <cpl_error.h>

#include <optional>
#include <string>
#include <string_view>

namespace velorin::host {

// GDAL reports many failures only to its error handler, and returns what looks like the end of a
// layer or a feature without geometry. This takes the handler's place for a scope, and keeps
// warnings off the terminal.
class ErrorTrap {
 public:
  // `subject` begins the error's text, and must outlive the trap.
  explicit ErrorTrap(std::string_view subject);
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;
  ~ErrorTrap();

  bool Failed() const { return first_failure_.has_value(); }
  // Throws if GDAL has reported a failure.
  void Check() const;
  // Throws with GDAL's cause, else with `cause`.
  [[noreturn]] void Fail(std::string_view cause) const;

 private:
  static void Handle(CPLErr level, CPLErrorNum number, const char* message);

  std::string_view subject_;
  std::optional<std::string> first_failure_;
};

}  // namespace velorin::host
