#pragma once

#include <optional>
#include <string>

#include "platform/ui/folder_controls.h"
#include "windows/converter_form.h"

namespace velorin {

// The dialog that chooses the project folder. It opens where it was left.
class FolderDialogForm : public ConverterForm {
 public:
  explicit FolderDialogForm(ProjectState& state);

  // Modal. Gives the folder with its final separator, and nothing after Cancel. A preset that is
  // no folder is ignored.
  std::optional<std::string> Choose(const std::string& preset);

  ui::GroupFrame FolderFrame;
  ui::DriveList DriveBox;
  ui::FolderList FolderBox;
  ui::TextBox FolderTextBox;
  ui::Button OKButton{"OK"};
  ui::Button CancelButton{"Cancel"};

 private:
  bool TryToOpen(const std::string& folder);
  void DriveBox_Change();
  void FolderBox_Change();
  void OKButton_Click();

  std::optional<std::string> confirmed_;
};

}  // namespace velorin
