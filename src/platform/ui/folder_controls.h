#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/system/file_system.h"
#include "platform/ui/list_controls.h"

namespace velorin::ui {

class DriveList : public ComboBox {
 public:
  explicit DriveList(const FileSystem& files) : files_{files} {}

  // Lists the drives that the machine has now and shows the folder's, silently.
  void ShowDriveOf(const std::string& folder);

 private:
  const FileSystem& files_;
};

// Shows the way from the root to the open folder, then that folder's subfolders. The selected
// item is the chosen folder; a double click opens it.
class FolderList : public ListBox {
 public:
  explicit FolderList(const FileSystem& files);

  // Empty until a folder was opened.
  std::string Path() const;
  // Opens and chooses the folder, and raises Change. One that cannot be read throws and changes
  // nothing.
  void SetPath(const std::string& folder);

  // How many folders lie above the item.
  std::size_t Depth(std::size_t index) const;
  // Opens the folder above the open one.
  void UserGoUp();

  Handler on_change;

 private:
  const FileSystem& files_;
  std::vector<std::string> paths_;
  std::size_t open_index_ = 0;
};

}  // namespace velorin::ui
