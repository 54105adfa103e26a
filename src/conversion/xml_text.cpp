/*
 * Turns UTF-8 text into text that can stand in an XML element or attribute. Both public escapes
 * share one routine and differ only in how they write a blank; for output that is not UTF-8, that
 * routine also folds characters to the ANSI code page.
 */
#include "conversion/xml_text.h"

#include <algorithm>

#include "platform/system/text.h"

namespace velorin {
namespace {

bool IsXmlCharacter(char32_t character) {
  if (character < U' ') return character == U'\t' || character == U'\n' || character == U'\r';
  return character != 0xFFFE && character != 0xFFFF;
}

}  // namespace

std::string ToAnsiText(std::string_view text, const CodePage& ansi) {
  return ansi.Decode(ansi.Encode(text));
}

// The code page is chosen by the trimmed name, so encoding_ must stay declared before code_page_.
XmlText::XmlText(std::string_view output_encoding, const CodePage& ansi)
    : encoding_{Trim(output_encoding)}, code_page_{encoding_ == "UTF-8" ? nullptr : &ansi} {}

std::string XmlText::XmlDeclaration() const {
  return Concat(R"(<?xml version="1.0" encoding=")", encoding_, R"("?>)");
}

std::string XmlText::XmlEscape(std::string_view text) const { return Escape(text, " "); }

std::string XmlText::XmlEscapeUrl(std::string_view text) const { return Escape(text, "%20"); }

std::string XmlText::Escape(std::string_view text, std::string_view blank) const {
  const auto is_plain = [&](char byte) {
    if (byte == ' ') return blank == " ";
    return byte > ' ' && byte <= '~' && byte != '&' && byte != '\'' && byte != '"' && byte != '<' &&
           byte != '>';
  };
  // Copies the leading run that needs no change in one go, so most plain texts never enter the
  // loop. In "a&b" it takes "a", and the loop turns the rest into "&amp;b".
  std::string escaped{text.begin(), std::ranges::find_if_not(text, is_plain)};
  text.remove_prefix(escaped.size());
  while (!text.empty()) {
    // Takes one character off the front of the text, which is what ends the loop.
    char32_t character = TakeCharacter(text).value_or(U'?');
    // Fold first: a full-width '<' folds to a real one, which must still be escaped.
    if (code_page_ != nullptr && character >= 0x80) {
      character = code_page_->DecodeByte(code_page_->EncodeCharacter(character));
    }
    // clang-format off
    switch (character) {
      case U'&':  escaped += "&amp;"; break;
      case U'\'': escaped += "&apos;"; break;
      case U'"':  escaped += "&quot;"; break;
      case U'<':  escaped += "&lt;"; break;
      case U'>':  escaped += "&gt;"; break;
      case U' ':  escaped += blank; break;
      default:    AppendCharacter(escaped, IsXmlCharacter(character) ? character : U'?');
    }
    // clang-format on
  }
  return escaped;
}

}  // namespace velorin
