/*
 * Lets the user pick a folder through a drive list and a folder list that are kept in step.
 * FolderBox holds the path, its change handler updates the text box and the drive list, and a
 * newly chosen drive is opened through TryToOpen(). Choose() finds a folder to start from, runs
 * the dialog and returns confirmed_, which only OKButton_Click() sets.
 */
#include "wizard/folder_dialog_form.h"

namespace velorin {

using ui::Column;

FolderDialogForm::FolderDialogForm(ProjectState& state)
    : ConverterForm{state, "Select Folder"},
      DriveBox{GetSystem().Files()},
      FolderBox{GetSystem().Files()} {
  DriveBox.SetAccessibleName("Drive");
  FolderBox.SetAccessibleName("Folders");
  FolderTextBox.SetAccessibleName("Chosen folder");
  // Only displays the path. The folder is taken from FolderBox, so text typed here would have no
  // effect.
  FolderTextBox.SetEnabled(false);
  FolderFrame.SetContent(Column({DriveBox, FolderBox, FolderTextBox}));
  SetDesign({
      .layout = Column({FolderFrame, ui::Row({ui::Space(), OKButton, CancelButton})}),
      .main_button = &OKButton,
      .cancel_button = &CancelButton,
      .size{440, 440},
  });

  DriveBox.on_click = [this] { DriveBox_Change(); };
  FolderBox.on_change = [this] { FolderBox_Change(); };
  OKButton.on_click = [this] { OKButton_Click(); };
  CancelButton.on_click = [this] { Hide(); };
}

std::optional<std::string> FolderDialogForm::Choose(const std::string& preset) {
  const FileSystem& files = GetSystem().Files();
  // Tries the preset, then the folder left from the last time, then the current folder. The root
  // of the system drive is the last resort and is set without TryToOpen(), so a failure there
  // reaches the caller.
  if (!TryToOpen(preset) && !TryToOpen(FolderBox.Path()) && !TryToOpen(files.CurrentFolder())) {
    FolderBox.SetPath(files.DriveRoot(FileSystem::kSystemDrive));
  }
  // The form can be used again, and an earlier choice must not be returned after Cancel.
  confirmed_.reset();
  ShowModal();
  return confirmed_;
}

bool FolderDialogForm::TryToOpen(const std::string& folder) {
  if (!GetSystem().Files().FolderExists(folder)) return false;
  // A folder that exists can still fail to open, for instance for lack of access rights. The cause
  // is reported, and the caller goes on to its next choice.
  try {
    FolderBox.SetPath(folder);
    return true;
  } catch (const std::exception& error) {
    GetSystem().ReportCause(error.what());
    return false;
  }
}

void FolderDialogForm::DriveBox_Change() {
  const FileSystem& files = GetSystem().Files();
  if (TryToOpen(files.DriveRoot(DriveBox.Text()))) return;
  ShowMessage("Drive is not available");
  // If that fails as well, the folder stays and the drive list returns to it.
  if (!TryToOpen(files.DriveRoot(FileSystem::kSystemDrive))) FolderBox_Change();
}

void FolderDialogForm::FolderBox_Change() {
  FolderTextBox.SetText(FolderBox.Path());
  DriveBox.ShowDriveOf(FolderBox.Path());
}

void FolderDialogForm::OKButton_Click() {
  const FileSystem& files = GetSystem().Files();
  const std::string location = files.WithFinalSeparator(FolderBox.Path());
  if (files.FileExists(location + "layers.xml") &&
      !GetDesktop().AskYesNo("File LAYERS.XML already exists in this folder. Overwrite?",
                             "Velorin Converter")) {
    // After a No the dialog stays open, so that another folder can be chosen.
    return;
  }
  confirmed_ = location;
  // Hiding the form ends ShowModal(), and Choose() then returns the location set above.
  Hide();
}

}  // namespace velorin
