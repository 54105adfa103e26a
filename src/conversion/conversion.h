#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "conversion/field_text.h"
#include "conversion/progress.h"
#include "conversion/value_lists.h"
#include "conversion/xml_text.h"
#include "platform/system/text_file.h"
#include "state/project_state.h"

namespace velorin {

// How a writer appears in the progress window.
struct WriterReport {
  std::string_view start;
  std::string_view error;
  // Follows the start line's "..." in the completion line.
  std::string_view completion = " completed. Please wait for remaining layers to convert.";
  bool error_hides_bar = true;
};

// Ends a writer with a message box instead of its error line.
class WriterAlert : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the writers of one conversion share.
class Conversion {
 public:
  Conversion(ProjectState& project, System& host_system, Progress& progress_window);

  // Runs `write` as one writer. A writer with something to do calls `announce` to add its start
  // line, which gives way to the completion line if it returns and stays if it throws.
  using Announce = std::function<void()>;
  void RunWriter(const WriterReport& report, const std::function<void(const Announce&)>& write);
  bool AnyWriterFailed() const { return any_writer_failed_; }

  // Creates the file in the project folder and writes the XML declaration.
  TextFile CreateXmlFile(std::string_view name) const;

  // Reports a feature that is left out of the file `container`.
  void LogConversionError(std::string_view kind, std::string_view name,
                          std::string_view container) const;

  ProjectState& state;
  System& system;
  Progress& progress;
  const XmlText xml;
  const FieldText field_text;
  // For the "b" files, from the writer of "a.xml" once that file is whole.
  std::optional<ValueLists> base_values;

 private:
  bool any_writer_failed_ = false;
};

}  // namespace velorin
