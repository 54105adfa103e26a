/*
 * Gives the writers a common frame for log lines, errors and file creation. RunWriter lets no
 * standard exception out, so the next writer can still run, and the failure flag stays set once
 * any writer has failed.
 */
#include "conversion/conversion.h"

#include "platform/system/text.h"

namespace velorin {

// The encoding is taken from the options here, so they must be final before a conversion is
// constructed.
Conversion::Conversion(ProjectState& project, System& host_system, Progress& progress_window)
    : state{project},
      system{host_system},
      progress{progress_window},
      xml{project.ProjectOptions.OutputEncoding, host_system.AnsiCodePage()},
      field_text{host_system} {}

void Conversion::RunWriter(const WriterReport& report,
                           const std::function<void(const Announce&)>& write) {
  // Still empty after the writer returns if it had nothing to do; no line is then removed or
  // added.
  std::optional<std::size_t> start_line;
  try {
    write([&] {
      start_line = progress.LineCount();
      progress.AddLine(std::string{report.start});
      progress.Repaint();
    });
    if (!start_line) return;
    // Removed by its index, as the writer may have added lines after it. Trimming keeps the
    // spacing right: "Writing base thematic layer ... " becomes "Writing base thematic layer ...
    // completed."
    progress.RemoveLine(*start_line);
    progress.AddLine(Concat(Trim(report.start), report.completion));
    progress.Repaint();
  } catch (const WriterAlert& alert) {
    // WriterAlert is itself a std::exception, so its handler has to stand before the general one.
    any_writer_failed_ = true;
    progress.Alert(alert.what());
  } catch (const std::exception& error) {
    any_writer_failed_ = true;
    system.ReportCause(error.what());
    progress.AddLine(std::string{report.error});
    if (report.error_hides_bar) progress.HideBar();
    progress.Repaint();
  }
}

TextFile Conversion::CreateXmlFile(std::string_view name) const {
  TextFile file{system.Files(), Concat(state.ProjectOptions.ProjectFolder, name),
                xml.FileCodePage()};
  file.WriteLine(xml.XmlDeclaration());
  return file;
}

void Conversion::LogConversionError(std::string_view kind, std::string_view name,
                                    std::string_view container) const {
  progress.AddLine(Concat("Error converting ", kind, " ", xml.XmlEscape(name), " in ", container,
                          ". Skipping..."));
  // There may be one such line per feature, so not each one forces a repaint.
  progress.RepaintWhenDue();
}

}  // namespace velorin
