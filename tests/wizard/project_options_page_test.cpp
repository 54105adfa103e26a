/*
 * Drives the last wizard page and its folder dialog with simulated clicks, picks and typing, then
 * checks what reached ProjectOptions, the in-memory files or the text boxes. Both suite names are
 * aliases of one fixture, so every test gets its own host and project state. Messages that a test
 * provokes have to be taken, since the fixture's destructor expects none to be left.
 */
#include "wizard/folder_dialog_form.h"
#include "wizard/wizard_fixture.h"

namespace velorin::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using ProjectOptionsPage = WizardTest;
using FolderDialog = WizardTest;

// FieldsAre matches by position and needs one matcher per member, so a new or moved option has to
// be entered here too. "Lakes", picked on the first page, comes back as the map extent.
TEST_F(ProjectOptionsPage, StoresItsDefaults) {
  Pick(GoTo<Page1>().BaseLayerComboBox, "Lakes");
  GoTo<Page6>().FinishButton.UserClick();
  EXPECT_THAT(state.ProjectOptions,
              FieldsAre("", "Sample Map", 0, 0, "", "Lakes", true, false, true, false,
                        "Map created by...   Data sources...   Credits...", "0.2", 1, "5",
                        "Don't use", "iso-8859-1"));
}

TEST_F(ProjectOptionsPage, StoresEachChoice) {
  auto& page = GoTo<Page6>();
  Type(page.MapTitleTextBox, "Title");
  Type(page.LogoTextBox, R"(C:\img\logo.gif)");
  Type(page.AnnotationTextBox, "Note");
  Pick(page.AppearanceComboBox, "Reflects current variable");
  Pick(page.MapExtentComboBox, "Parks");
  Pick(page.ColorPaletteComboBox, "pink");
  Pick(page.MethodComboBox, "Equal intervals");
  Pick(page.IntervalsComboBox, "9");
  Pick(page.ObjectOpacityComboBox, "0.6");
  Pick(page.WeedComboBox, "250");
  Pick(page.EncodingComboBox, "UTF-8");
  page.LegendVisibleCheckBox.UserClick();
  page.SpeechEnabledCheckBox.UserClick();
  // Going back and forward before Finish shows that the choices outlast a change of page.
  page.BackButton.UserClick();
  GoTo<Page6>().FinishButton.UserClick();
  // The two clicks flip the seventh and tenth members. Three lists are stored as numbers, here 1,
  // 5 and 0, and the others as their text.
  EXPECT_THAT(state.ProjectOptions, FieldsAre("", "Title", 1, 5, "logo.gif", "Parks", false, false,
                                              true, true, "Note", "0.6", 0, "9", "250", "UTF-8"));
}

TEST_F(ProjectOptionsPage, FinishesOnlyIntoAFolderThatExists) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(C:\out\new)", R"(C:\out)"},
      {R"(C:\out\new\)", R"(C:\out\)"},
  };
  for (const auto& [mistyped, corrected] : cases) {
    // Files from the previous round would fail the IsEmpty check below.
    system.files.clear();
    Start();
    GoTo<Page1>().NewGroupButton.UserClick();
    auto& page = GoTo<Page6>();
    Type(page.ProjectLocationTextBox, mistyped);
    page.FinishButton.UserClick();
    EXPECT_THAT(desktop.TakeMessages(), ElementsAre(HasSubstr(mistyped)));
    ASSERT_THAT(system.files, IsEmpty());

    // Asking for the page again checks that the refused Finish left it open. With or without the
    // final backslash, the folder must lead to the same C:\out\b0.xml.
    Type(desktop.Shown<Page6>().ProjectLocationTextBox, corrected);
    page.FinishButton.UserClick();
    EXPECT_TRUE(system.files.contains(R"(C:\out\b0.xml)")) << corrected;
  }
}

TEST_F(ProjectOptionsPage, BrowsesForTheLogoFromTheLastOne) {
  auto& page = GoTo<Page6>();
  desktop.picked_file = R"(C:\img\logo.gif)";
  page.LogoCommandButton.UserClick();
  // An empty picked_file acts as a cancelled picker. The next request still starts from the full
  // path, although the box holds only logo.gif.
  desktop.picked_file.reset();
  page.LogoCommandButton.UserClick();
  EXPECT_EQ(page.LogoTextBox.Text(), "logo.gif");
  EXPECT_EQ(desktop.last_file_request.title, "Select image for Logo");
  EXPECT_EQ(desktop.last_file_request.file_name, R"(C:\img\logo.gif)");
}

TEST_F(FolderDialog, GoesUpAndDownAndAsksBeforeOverwriting) {
  system.files[R"(C:\out\maps\layers.xml)"];
  auto& page = GoTo<Page6>();
  Type(page.ProjectLocationTextBox, "nowhere");
  InDialog<FolderDialogForm>(page.LocationButton, [&](FolderDialogForm& dialog) {
    EXPECT_EQ(dialog.FolderTextBox.Text(), R"(C:\Conv)");
    dialog.FolderBox.UserGoUp();
    EXPECT_THAT(dialog.FolderBox.Items(), ElementsAre(R"(C:\)", "Conv", "Temp", "out"));
    Pick(dialog.FolderBox, "out");
    dialog.FolderBox.UserDoubleClick();
    Pick(dialog.FolderBox, "maps");
    dialog.CancelButton.UserClick();
  });
  EXPECT_EQ(page.ProjectLocationTextBox.Text(), "nowhere");

  // The cancelled dialog's place is remembered: this one accepts C:\out\maps without any browsing.
  // Answering no keeps it open, so the question comes twice.
  InDialog<FolderDialogForm>(page.LocationButton, [&](FolderDialogForm& dialog) {
    desktop.answer = false;
    dialog.OKButton.UserClick();
    EXPECT_EQ(desktop.VisibleCaptions().back(), "Select Folder");
    desktop.answer = true;
    dialog.OKButton.UserClick();
  });
  EXPECT_EQ(
      desktop.TakeMessages(),
      Texts(2, "Velorin Converter: File LAYERS.XML already exists in this folder. Overwrite?"));
  EXPECT_EQ(page.ProjectLocationTextBox.Text(), R"(C:\out\maps\)");

  // Cancel does not bring the earlier OK back.
  Type(page.ProjectLocationTextBox, R"(D:\)");
  InDialog<FolderDialogForm>(page.LocationButton,
                             [](FolderDialogForm& dialog) { dialog.CancelButton.UserClick(); });
  EXPECT_EQ(page.ProjectLocationTextBox.Text(), R"(D:\)");
}

TEST_F(FolderDialog, FallsBackOnceFromADriveThatIsNotThere) {
  auto& page = GoTo<Page6>();
  Type(page.ProjectLocationTextBox, R"(D:\)");
  InDialog<FolderDialogForm>(page.LocationButton, [&](FolderDialogForm& dialog) {
    EXPECT_EQ(dialog.DriveBox.Text(), "d:");
    Pick(dialog.DriveBox, "a:");
    EXPECT_EQ(dialog.DriveBox.Text(), "c:");
    EXPECT_EQ(dialog.FolderTextBox.Text(), R"(C:\)");

    Pick(dialog.DriveBox, "d:");
    // With C: gone as well, the fallback fails too and the box returns to the drive it had, d:,
    // still with one message per pick.
    system.folders.erase(R"(C:\)");
    Pick(dialog.DriveBox, "a:");
    EXPECT_EQ(dialog.DriveBox.Text(), "d:");
    dialog.OKButton.UserClick();
  });
  EXPECT_EQ(desktop.TakeMessages(), Texts(2, "Velorin: Drive is not available"));
  EXPECT_EQ(page.ProjectLocationTextBox.Text(), R"(D:\)");
}

}  // namespace
}  // namespace velorin::test
