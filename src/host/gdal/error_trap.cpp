/*
 * Routes GDAL's errors to the trap for its lifetime and keeps the first failure. GDAL stacks its
 * handlers, so traps must end in reverse order.
 */
#include "host/gdal/error_trap.h"

#include <stdexcept>

#include "platform/system/text.h"

namespace velorin::host {

ErrorTrap::ErrorTrap(std::string_view subject) : subject_{subject} {
  CPLPushErrorHandlerEx(Handle, this);
}

ErrorTrap::~ErrorTrap() { CPLPopErrorHandler(); }

void ErrorTrap::Check() const {
  if (first_failure_) Fail({});
}

void ErrorTrap::Fail(std::string_view cause) const {
  // The first failure replaces the caller's cause, and a message that already begins with the
  // subject gets no second prefix.
  if (first_failure_) cause = *first_failure_;
  const std::string prefix = Concat(subject_, ": ");
  throw std::runtime_error{Concat(cause.starts_with(prefix) ? "" : prefix, cause)};
}

void ErrorTrap::Handle(CPLErr level, CPLErrorNum /*number*/, const char* message) {
  auto& trap = *static_cast<ErrorTrap*>(CPLGetErrorHandlerUserData());
  if (level >= CE_Failure && !trap.first_failure_) trap.first_failure_ = message;
}

}  // namespace velorin::host
