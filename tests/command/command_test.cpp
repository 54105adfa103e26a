#include "wizard/wizard_fixture.h"

namespace velorin::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

using Command = WizardTest;

constexpr const char* kWelcome = "Welcome to Velorin Converter";

TEST_F(Command, ShowsOneStartWindowAgainAndAgain) {
  EXPECT_THAT(desktop.VisibleCaptions(), IsEmpty());
  command->OnClick();
  command->OnClick();
  EXPECT_THAT(desktop.VisibleCaptions(), ElementsAre(kWelcome));
  desktop.Shown<AboutForm>().CancelButton.UserClick();
  EXPECT_THAT(desktop.VisibleCaptions(), IsEmpty());
  command->OnClick();
  EXPECT_THAT(desktop.VisibleCaptions(), ElementsAre(kWelcome));
}

TEST_F(Command, RefusesAHookThatIsNoApplication) {
  const auto other = com::Make<VelorinConverter>(component);
  EXPECT_EQ(other->OnCreate(static_cast<com::ICommand*>(other.Get())), com::Result::kNoInterface);
  EXPECT_EQ(other->OnCreate(nullptr), com::Result::kNoInterface);
  EXPECT_EQ(other->OnClick(), com::Result::kFailed);
}

TEST_F(Command, ContinueNeedsADocumentWithAFocusedMap) {
  application->document->map.reset();
  Start();
  application->document.reset();
  Start();
  EXPECT_THAT(desktop.TakeMessages(),
              ElementsAre("Velorin: There is no focused map in the ArcMAP project",
                          "Velorin: There are no open documents in the ArcMAP project "));
  EXPECT_THAT(desktop.VisibleCaptions(), IsEmpty());
  EXPECT_FALSE(state.EventsEnabled);
}

TEST_F(Command, HelpOpensThePageBesideTheComponentOrSaysItIsMissing) {
  command->OnClick();
  desktop.Shown<AboutForm>().HelpButton.UserClick();
  desktop.Shown<AboutForm>().ContinueButton.UserClick();
  GoTo<Page3>().HelpButton.UserClick();
  const std::string advice = "\n\rHelp files must be in the converter's directory.";
  EXPECT_THAT(desktop.TakeMessages(),
              ElementsAre(R"(Velorin: Help file C:\Conv\qh0hlp.htm not found. )" + advice,
                          R"(Velorin: Help file C:\Conv\qh3hlp.htm not found.)" + advice));

  system.files[R"(C:\Conv\qh3hlp.htm)"];
  CurrentPage().HelpButton.UserClick();
  EXPECT_THAT(system.started, ElementsAre(Pair("EXPLORER.exe", R"(C:\Conv\qh3hlp.htm)")));
}

TEST_F(Command, ReleasedWithTheWizardOpenLetsGoOfTheMapAndBreaksNothing) {
  auto& page = GoTo<Page3>();
  const std::weak_ptr<const Map> watched = std::exchange(application->map, nullptr);
  application->document.reset();
  command = {};
  EXPECT_TRUE(watched.expired());
  EXPECT_FALSE(component.CanUnload());

  Highlight(page.AvailableListBox, {"Lakes"});
  page.AddLayerButton.UserClick();
  page.NextButton.UserClick();
  EXPECT_THAT(
      desktop.TakeMessages(),
      ElementsAre(
          R"(Velorin: The layer "Lakes" could not be added: The map is no longer available)",
          "Velorin: The map is no longer available"));
  desktop.Shown<Page3>().CancelButton.UserClick();
  EXPECT_TRUE(component.CanUnload());
}

TEST_F(Command, AFailedSecondContinueEndsTheOpenRunInErrorLines) {
  auto& page = GoTo<Page6>();
  application->document->map.reset();
  Start();
  EXPECT_EQ(desktop.TakeMessages().size(), 1);
  page.FinishButton.UserClick();
  EXPECT_TRUE(
      desktop.Shown<ConvertionLogForm>().ListBox.Contains("Error writing layers.xml file!"));
}

}  // namespace
}  // namespace velorin::test
