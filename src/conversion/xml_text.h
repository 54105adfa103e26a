#pragma once

#include <string>
#include <string_view>

#include "platform/system/code_page.h"

namespace velorin {

// The text after a round trip through the code page.
std::string ToAnsiText(std::string_view text, const CodePage& ansi);

// Makes texts fit for the XML files of one output encoding. "UTF-8" keeps every character; any
// other encoding is written in the ANSI code page, and texts are folded to that.
class XmlText {
 public:
  XmlText(std::string_view output_encoding, const CodePage& ansi);

  // Null for UTF-8.
  const CodePage* FileCodePage() const { return code_page_; }

  std::string XmlDeclaration() const;

  // What XML forbids, and any byte that is not UTF-8, becomes "?".
  std::string XmlEscape(std::string_view text) const;
  // Also writes a blank as "%20".
  std::string XmlEscapeUrl(std::string_view text) const;

 private:
  std::string Escape(std::string_view text, std::string_view blank) const;

  std::string encoding_;
  const CodePage* code_page_;
};

}  // namespace velorin
