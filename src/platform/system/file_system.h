#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velorin {

// Writes are buffered, so only a successful Close() confirms them. A file that is dropped without
// it keeps what could be written.
class OutputFile {
 public:
  virtual ~OutputFile() = default;

  virtual void Write(std::string_view bytes) = 0;
  virtual void Close() = 0;
};

// Failures throw. The paths of folders that it gives end in a separator only at a root.
class FileSystem {
 public:
  // Every machine answers to this drive name.
  static constexpr std::string_view kSystemDrive = "c:";

  virtual ~FileSystem() = default;

  virtual char Separator() const = 0;

  // Replaces an existing file.
  virtual std::unique_ptr<OutputFile> CreateFile(const std::string& path) = 0;
  virtual bool FileExists(const std::string& path) const = 0;
  virtual bool FolderExists(const std::string& path) const = 0;

  // Private to the user, so that fixed file names are safe in it.
  virtual std::string TemporaryFolder() = 0;
  virtual std::string CurrentFolder() const = 0;
  // The absolute, plain form of a folder's path as a user may have typed it.
  virtual std::string FullPath(const std::string& folder) const = 0;
  // Names only, sorted.
  virtual std::vector<std::string> Subfolders(const std::string& folder) const = 0;

  virtual std::vector<std::string> Drives() const = 0;
  virtual std::string DriveRoot(std::string_view drive) const = 0;

  // What follows the last separator.
  std::string FileName(std::string_view path) const;
  // Ready to have a file name appended.
  std::string WithFinalSeparator(std::string folder) const;
};

}  // namespace velorin
