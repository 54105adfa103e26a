#pragma once

#include <string>
#include <string_view>

#include "host/posix/posix_file_system.h"
#include "platform/system/system.h"

namespace velorin::host {

// "program: message" on standard error, as one line whatever the message holds.
void PrintError(std::string_view program, std::string_view message) noexcept;

// Settings are environment variables, and the user's locale is the environment's.
class PosixSystem final : public System {
 public:
  // `program` begins the lines that it prints.
  explicit PosixSystem(std::string program);

  FileSystem& Files() override { return files_; }
  void StartProgram(std::string_view program, const std::string& argument) override;
  const CodePage& AnsiCodePage() const override { return Windows1252(); }
  std::string DecimalSeparator() const override;
  std::string DateTimeText(const DateTime& value) const override;
  DateTime Now() const override;
  std::optional<std::string> Setting(std::string_view name) const override;
  void ReportCause(std::string_view cause) noexcept override { PrintError(program_, cause); }

 private:
  class Locale;

  std::string program_;
  PosixFileSystem files_;
  std::shared_ptr<const Locale> locale_;
};

}  // namespace velorin::host
