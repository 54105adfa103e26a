/*
 * Answers questions about files, folders and drives, and creates output files, keeping no state
 * between calls. Failing to create, write or list throws, while the existence checks take an error
 * for a no. Output goes through a large buffer, so a write error may show only when the file is
 * closed.
 */
#include "host/posix/posix_file_system.h"

#include <mntent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

namespace velorin::host {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowErrno(const char* action, const std::string& path) {
  // Read first, since building the strings may change errno. Call this straight after what failed.
  const int error = errno;
  throw std::system_error{error, std::generic_category(), std::string{action} + " " + path};
}

class PosixOutputFile final : public OutputFile {
 public:
  // The mode empties an existing file, and its "e" keeps the handle from being inherited by
  // programs started meanwhile.
  explicit PosixOutputFile(std::string path)
      : path_{std::move(path)}, file_{std::fopen(path_.c_str(), "wbe"), &std::fclose} {
    if (!file_) ThrowErrno("cannot create", path_);
    std::setvbuf(file_.get(), buffer_.data(), _IOFBF, buffer_.size());
  }

  void Write(std::string_view bytes) override {
    // fwrite returns 0 for an item of size 0, which would look like a failure.
    if (bytes.empty()) return;
    if (std::fwrite(bytes.data(), bytes.size(), 1, file_.get()) != 1) {
      ThrowErrno("cannot write", path_);
    }
  }

  void Close() override {
    // Released first, as fclose ends the stream even when it fails and the destructor must not
    // close it again. Call this once, and write nothing afterwards: the pointer is then null.
    if (std::fclose(file_.release()) != 0) ThrowErrno("cannot write", path_);
  }

 private:
  std::string path_;
  // Declared before the stream, and so destroyed after it: closing flushes from this memory.
  std::vector<char> buffer_ = std::vector<char>(std::size_t{256} * 1024);
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

// A disk, a share or a removable medium, as opposed to the kernel's own file systems.
bool IsVolume(const mntent& mount) {
  const std::string_view source = mount.mnt_fsname;
  const std::string_view folder = mount.mnt_dir;
  // Packages mounted as squashfs images come from /dev/loop devices and would pass the next test.
  if (std::string_view{mount.mnt_type} == "squashfs") return false;
  // Matches a disk such as /dev/sda1, a share such as //server/share and an NFS source such as
  // server:/export.
  return source.starts_with("/dev/") || source.starts_with("//") ||
         source.find(":/") != std::string_view::npos || folder.starts_with("/media/") ||
         folder.starts_with("/mnt/");
}

}  // namespace

std::unique_ptr<OutputFile> PosixFileSystem::CreateFile(const std::string& path) {
  return std::make_unique<PosixOutputFile>(path);
}

bool PosixFileSystem::FileExists(const std::string& path) const {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool PosixFileSystem::FolderExists(const std::string& path) const {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

std::string PosixFileSystem::TemporaryFolder() {
  std::string path = FullPath(fs::temp_directory_path() / ("velorin-" + std::to_string(geteuid())));
  // A folder left by an earlier run is fine here; the checks below decide whether it will do.
  if (mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) ThrowErrno("cannot create", path);
  // Anyone may have put a link or a folder of their own under this name first.
  struct stat status {};
  // lstat looks at a link itself, so a link to a folder fails the S_ISDIR test.
  if (lstat(path.c_str(), &status) != 0) ThrowErrno("cannot inspect", path);
  if (!S_ISDIR(status.st_mode) || status.st_uid != geteuid() ||
      (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    throw std::runtime_error{path + " is not a private folder of this user"};
  }
  return path;
}

std::string PosixFileSystem::CurrentFolder() const {
  std::error_code error;
  const fs::path folder = fs::current_path(error);
  return error ? "/" : folder.string();
}

std::string PosixFileSystem::FullPath(const std::string& folder) const {
  const fs::path path = fs::absolute(folder).lexically_normal();
  // /tmp/x/ has no file name and becomes /tmp/x; the root is its own parent and stays /.
  return path.has_filename() ? path : path.parent_path();
}

std::vector<std::string> PosixFileSystem::Subfolders(const std::string& folder) const {
  std::error_code error;
  const fs::directory_iterator entries{folder, error};
  if (error) throw std::system_error{error, "cannot open " + folder};
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : entries) {
    std::string name = entry.path().filename();
    if (!name.starts_with('.') && entry.is_directory(error)) names.push_back(std::move(name));
  }
  std::ranges::sort(names, [](const std::string& a, const std::string& b) {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
  });
  return names;
}

std::vector<std::string> PosixFileSystem::Drives() const {
  // The set sorts, and drops a folder mounted twice. The root is there even if the mounts cannot
  // be read.
  std::set<std::string> drives{"/"};
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> mounts{setmntent("/proc/self/mounts", "re"),
                                                               &endmntent};
  // getmntent reuses one buffer, so a name must be copied before the next call.
  while (const mntent* mount = mounts ? getmntent(mounts.get()) : nullptr) {
    // Containers mount single files too.
    if (IsVolume(*mount) && !FileExists(mount->mnt_dir)) drives.insert(mount->mnt_dir);
  }
  return {drives.begin(), drives.end()};
}

std::string PosixFileSystem::DriveRoot(std::string_view drive) const {
  return std::string{drive == kSystemDrive ? "/" : drive};
}

}  // namespace velorin::host
