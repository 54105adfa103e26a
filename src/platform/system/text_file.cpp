/*
 * Passes text on to an output file, converting it first when a code page is set.
 */
#include "platform/system/text_file.h"

#include "platform/system/text.h"

namespace velorin {

TextFile::TextFile(FileSystem& files, const std::string& path, const CodePage* code_page)
    : file_{files.CreateFile(path)}, code_page_{code_page} {}

void TextFile::Write(std::string_view text) {
  // ASCII has the same bytes in UTF-8 and in the code page, so it needs no conversion.
  if (code_page_ == nullptr || IsAscii(text)) {
    file_->Write(text);
  } else {
    file_->Write(code_page_->Encode(text));
  }
}

void TextFile::WriteLine(std::string_view text) {
  Write(text);
  file_->Write(kLineEnd);
}

void TextFile::Close() { file_->Close(); }

}  // namespace velorin
