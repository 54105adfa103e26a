/*
 * Fills a drive list and a folder list from the file system. Each row of the folder list has its
 * path at the same index in paths_: first the folders from the root to the open one, then its
 * subfolders. SetPath rebuilds both and selects the open folder, which raises Change through the
 * click handler.
 */
#include "platform/ui/folder_controls.h"

#include <algorithm>

namespace velorin::ui {

void DriveList::ShowDriveOf(const std::string& folder) {
  Fill(files_.Drives());
  // Volumes may be mounted inside each other: the longest root wins.
  const std::string path = files_.WithFinalSeparator(folder);
  std::size_t longest = 0;
  for (std::size_t i = 0; i < Count(); ++i) {
    const std::string root = files_.WithFinalSeparator(files_.DriveRoot(Items()[i]));
    if (root.size() > longest && path.starts_with(root)) {
      longest = root.size();
      SetCurrentSilently(i);
    }
  }
}

FolderList::FolderList(const FileSystem& files) : ListBox{Mode::kSingleSelection}, files_{files} {
  on_click = [this] { Raise(on_change); };
  on_double_click = [this] { SetPath(Path()); };
}

std::string FolderList::Path() const { return Current() ? paths_[*Current()] : std::string{}; }

void FolderList::SetPath(const std::string& folder) {
  // The folder is read before anything is cleared, so a throw leaves the old rows in place. The
  // argument may refer into paths_, so it must not be used after the clearing.
  const std::string path = files_.FullPath(folder);
  const std::vector<std::string> subfolders = files_.Subfolders(path);
  const std::string prefix = files_.WithFinalSeparator(path);

  Clear();
  paths_.clear();
  for (std::size_t end = 0; end < prefix.size(); ++end) {
    if (prefix[end] != files_.Separator()) continue;
    const bool is_root = paths_.empty();
    // Only the root keeps its separator: "C:\a\b\" gives "C:\", "C:\a" and "C:\a\b".
    paths_.push_back(prefix.substr(0, is_root ? end + 1 : end));
    Add(is_root ? paths_.back() : files_.FileName(paths_.back()));
  }
  open_index_ = Count() - 1;
  for (const std::string& name : subfolders) {
    paths_.push_back(prefix + name);
    Add(name);
  }
  Select(open_index_);
}

// With open_index_ 2, rows 0 to 2 have depths 0 to 2 and all subfolders have 3.
std::size_t FolderList::Depth(std::size_t index) const { return std::min(index, open_index_ + 1); }

void FolderList::UserGoUp() {
  AsUser([this] {
    if (open_index_ > 0) SetPath(paths_[open_index_ - 1]);
  });
}

}  // namespace velorin::ui
