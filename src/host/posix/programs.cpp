#include "host/posix/programs.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <ctime>
#include <system_error>

#include "platform/system/system.h"

namespace velorin::host {
namespace {

constexpr const char* kOpener = "xdg-open";

// "example.org:8080/wms?url=http://..." has none.
bool HasScheme(std::string_view address) {
  const std::size_t end = address.find("://");
  return end != std::string_view::npos && end > 0 && address.find_first_of(":/?#&") == end;
}

// The opener always starts, and only its quick exit tells that it found nothing to open with.
bool FailsAtOnce(pid_t opener) {
  constexpr timespec kPause{.tv_nsec = 10'000'000};
  int status = 0;
  for (int i = 0; i < 50 && waitpid(opener, &status, WNOHANG) == 0; ++i)
    nanosleep(&kPause, nullptr);
  return status != 0;
}

// In the child of a threaded process: no allocation and no locks. The program runs in a grandchild,
// which the system adopts and reaps. The pipe closes silently on exec, or else carries the error.
[[noreturn]] void StartGrandchild(char* const* arguments, int error_pipe) {
  const pid_t grandchild = fork();
  if (grandchild > 0)
    _exit(std::string_view{arguments[0]} == kOpener && FailsAtOnce(grandchild) ? 1 : 0);
  if (grandchild == 0) {
    setsid();
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    execvp(arguments[0], arguments);
  }
  const int error = errno;
  _exit(write(error_pipe, &error, sizeof error) < 0 ? 126 : 127);
}

}  // namespace

Invocation ForThisDesktop(std::string_view program, const std::string& argument) {
  if (program == kFileExplorer) return {kOpener, argument};
  if (program != kDefaultBrowser) return {std::string{program}, argument};
  // A browser assumes the scheme; the opener would look for a file of that name.
  const bool complete = argument.starts_with('/') || HasScheme(argument);
  return {kOpener, complete ? argument : "http://" + argument};
}

void StartDetached(Invocation invocation) {
  const std::string failure = "cannot start " + invocation.program;
  const std::array<char*, 3> arguments{invocation.program.data(), invocation.argument.data()};
  std::array<int, 2> error_pipe{};
  if (pipe2(error_pipe.data(), O_CLOEXEC) != 0) {
    throw std::system_error{errno, std::generic_category(), failure};
  }

  const pid_t child = fork();
  if (child == 0) StartGrandchild(arguments.data(), error_pipe[1]);
  int error = child < 0 ? errno : 0;
  close(error_pipe[1]);
  int status = 0;
  if (child > 0) {
    TEMP_FAILURE_RETRY(waitpid(child, &status, 0));
    TEMP_FAILURE_RETRY(read(error_pipe[0], &error, sizeof error));
  }
  close(error_pipe[0]);
  if (error != 0) throw std::system_error{error, std::generic_category(), failure};
  if (status != 0)
    throw std::runtime_error{"the desktop has no program to open " + invocation.argument};
}

}  // namespace velorin::host
