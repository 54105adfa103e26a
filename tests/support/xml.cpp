/*
 * Parses the document in a single call to Expat and turns a failure into a test message with the
 * reason, the line and the text.
 */
#include "support/xml.h"

#include <expat.h>

#include <memory>

namespace velorin::test {

::testing::AssertionResult IsWellFormed(const std::string& document) {
  const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser{XML_ParserCreate(nullptr),
                                                                       &XML_ParserFree};
  // The final 1 marks the end of the input, so a document that breaks off is an error too.
  if (XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), 1) ==
      XML_STATUS_OK) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << XML_ErrorString(XML_GetErrorCode(parser.get())) << " in line "
         << XML_GetCurrentLineNumber(parser.get()) << " of\n"
         << document;
}

}  // namespace velorin::test
