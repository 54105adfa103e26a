#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/system/code_page.h"
#include "platform/system/file_system.h"

namespace velorin {

// A new file of CR LF lines: the one place where text takes on a file's encoding.
class TextFile {
 public:
  static constexpr std::string_view kLineEnd = "\r\n";

  // Without a code page the file is UTF-8, with no byte order mark.
  TextFile(FileSystem& files, const std::string& path, const CodePage* code_page);

  void Write(std::string_view text);
  void WriteLine(std::string_view text);
  // Only this confirms what was written.
  void Close();

 private:
  std::unique_ptr<OutputFile> file_;
  const CodePage* code_page_;
};

}  // namespace velorin
