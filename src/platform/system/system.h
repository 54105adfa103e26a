#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/code_page.h"
#include "platform/system/date_time.h"
#include "platform/system/file_system.h"

namespace velorin {

// The names under which every host starts its desktop's file explorer and web browser.
inline constexpr std::string_view kFileExplorer = "EXPLORER.exe";
inline constexpr std::string_view kDefaultBrowser =
    R"(c:\Program Files\Internet Explorer\IEXPLORE.exe)";

class System {
 public:
  virtual ~System() = default;

  virtual FileSystem& Files() = 0;

  // Starts the program with exactly one argument and no shell, and does not wait for it. Throws
  // when it cannot be started.
  virtual void StartProgram(std::string_view program, const std::string& argument) = 0;

  virtual const CodePage& AnsiCodePage() const = 0;

  // The user's locale.
  virtual std::string DecimalSeparator() const = 0;
  virtual std::string DateTimeText(const DateTime& value) const = 0;

  // Local time.
  virtual DateTime Now() const = 0;

  virtual std::optional<std::string> Setting(std::string_view name) const = 0;

  // Tells the host why an operation failed; the converter's own error texts name no cause.
  virtual void ReportCause(std::string_view cause) noexcept = 0;
};

}  // namespace velorin
