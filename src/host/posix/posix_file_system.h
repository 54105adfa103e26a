#pragma once

#include "platform/system/file_system.h"

namespace velorin::host {

// Its drives are the root and the mounted volumes, each named by its path.
class PosixFileSystem final : public FileSystem {
 public:
  char Separator() const override { return '/'; }

  std::unique_ptr<OutputFile> CreateFile(const std::string& path) override;
  bool FileExists(const std::string& path) const override;
  bool FolderExists(const std::string& path) const override;

  std::string TemporaryFolder() override;
  std::string CurrentFolder() const override;
  std::string FullPath(const std::string& folder) const override;
  // Without the hidden ones.
  std::vector<std::string> Subfolders(const std::string& folder) const override;

  std::vector<std::string> Drives() const override;
  std::string DriveRoot(std::string_view drive) const override;
};

}  // namespace velorin::host
