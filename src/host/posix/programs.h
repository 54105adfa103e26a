#pragma once

#include <string>
#include <string_view>

namespace velorin::host {

struct Invocation {
  std::string program;
  std::string argument;

  bool operator==(const Invocation&) const = default;
};

// The file explorer and the default browser become the desktop's opener; other programs stay.
Invocation ForThisDesktop(std::string_view program, const std::string& argument);

// Starts the program, looked up in PATH, so that it outlives the host and leaves no zombie.
// Throws when it cannot be executed, and when the desktop's opener fails at once.
void StartDetached(Invocation invocation);

}  // namespace velorin::host
