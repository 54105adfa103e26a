/*
 * Works on path text alone, splitting or extending it at the separator that the concrete file
 * system reports.
 */
#include "platform/system/file_system.h"

namespace velorin {

std::string FileSystem::FileName(std::string_view path) const {
  const std::size_t last = path.rfind(Separator());
  // A path without a separator is all name.
  return std::string{last == std::string_view::npos ? path : path.substr(last + 1)};
}

std::string FileSystem::WithFinalSeparator(std::string folder) const {
  if (!folder.ends_with(Separator())) folder += Separator();
  return folder;
}

}  // namespace velorin
