/*
 * Walks through the whole wizard, from the first page to the conversion log, and checks which
 * window is visible and what becomes of the user's choices. Going back and starting again keep the
 * choices, while canceling, shutting down and finishing clear them. The last two tests run a real
 * conversion into the in-memory file system and compare the log line by line.
 */
#include "wizard/wizard_fixture.h"

namespace velorin::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::StartsWith;

using Flow = WizardTest;

TEST_F(Flow, ShowsOnePageAtATimeInItsPlace) {
  const Texts captions{"Velorin Converter, Step 1: Base Thematic Layer",
                       "Velorin Converter, Step 2: Background Layers",
                       "Velorin Converter, Step 3: Area Layers",
                       "Velorin Converter, Step 4: Line Layers",
                       "Velorin Converter, Step 5: Point Layers",
                       "Velorin Converter, Step 6: Project Options"};
  Start();
  // Moves the first page away from its place. The way back must show it at 50 again.
  desktop.VisibleWindows().front()->left = 400;
  for (std::size_t page = 1; page < captions.size(); ++page) {
    CurrentPage().NextButton.UserClick();
    EXPECT_THAT(desktop.VisibleCaptions(), ElementsAre(captions[page]));
  }
  // The test comes before the decrement, so the body sees 4 down to 0, and the unsigned index is
  // not used after it passes zero.
  for (std::size_t page = captions.size() - 1; page-- > 0;) {
    CurrentPage().BackButton.UserClick();
    EXPECT_THAT(desktop.VisibleCaptions(), ElementsAre(captions[page]));
    EXPECT_EQ(desktop.VisibleWindows().front()->left, 50);
  }
  EXPECT_FALSE(CurrentPage().BackButton.Usable());
}

TEST_F(Flow, EachPageOffersItsOwnLayersAndLeavesOutBrokenOnes) {
  // "Bare" has no fields and may serve only as a map extent. "Broken" cannot be opened and must be
  // missing everywhere. The second "Lakes" shares its name with a layer of the map and must still
  // be offered separately.
  map.layers.push_back({.name = "Bare", .class_has_fields = false});
  map.layers.push_back({.name = "Broken"});
  map.layers.push_back({.name = "Edges", .shape_type = ShapeType::kLine});
  map.layers.push_back({.name = "Lakes"});
  faults.Fail("open Broken");
  const Texts polygons{"Counties", "Lakes", "Parks", "Lakes"};

  EXPECT_EQ(GoTo<Page1>().BaseLayerComboBox.Items(), polygons);
  EXPECT_EQ(GoTo<Page2>().frmLocalimages.AvailablePolygonLayersComboBox.Items(), polygons);
  EXPECT_EQ(GoTo<Page2>().frmLocalimages.AvailableImageLayersComboBox.Items(), Texts{"Relief"});
  EXPECT_EQ(GoTo<Page3>().AvailableListBox.Items(), polygons);
  EXPECT_THAT(GoTo<Page4>().AvailableListBox.Items(), ElementsAre("Roads", "Rivers", "Edges"));
  EXPECT_THAT(GoTo<Page5>().AvailableListBox.Items(), ElementsAre("Towns", "Wells"));
  // Here the polygon layers appear in map order, with "Bare" in its place before the second
  // "Lakes".
  EXPECT_THAT(GoTo<Page6>().MapExtentComboBox.Items(),
              ElementsAre("Counties", "Lakes", "Parks", "Bare", "Lakes"));
}

TEST_F(Flow, ChoicesSurviveBackAndASecondContinueButNotCancel) {
  // Makes one entry of each kind that is counted below, so that a kind that gets lost shows up as
  // a wrong number.
  GoTo<Page1>().NewGroupButton.UserClick();
  auto& background = GoTo<Page2>();
  background.frmRemoteServers.NewServiceButton.UserClick();
  background.TabStrip1.UserSelect(1);
  background.frmLocalimages.AddImageButton.UserClick();
  background.frmLocalimages.AddPolygonButton.UserClick();
  GoTo<Page4>().NewGroupButton.UserClick();
  Type(GoTo<Page6>().MapTitleTextBox, "Mine");
  const auto counts = [&] {
    const BackgroundSettings& settings = state.BackgroundSettings;
    return std::vector{state.BaseLayerSettings.AttributeGroupCount(), settings.MapServiceCount(),
                       settings.ImageLayerCount(), settings.BackgroundPolygonCount(),
                       state.LineGroups.size()};
  };

  CurrentPage().BackButton.UserClick();
  // Continues a second time with choices already made. The wizard opens at its first page but must
  // not reset them.
  Start();
  EXPECT_THAT(desktop.VisibleCaptions(), ElementsAre(EndsWith("Base Thematic Layer")));
  EXPECT_EQ(GoTo<Page6>().MapTitleTextBox.Text(), "Mine");
  // The line groups number 2, the built-in one and the one added above.
  EXPECT_THAT(counts(), ElementsAre(1, 1, 1, 1, 2));

  CurrentPage().CancelButton.UserClick();
  EXPECT_THAT(desktop.VisibleCaptions(), IsEmpty());
  // Even the built-in line group is gone. It comes back when the pages are visited again, which
  // explains the 1 at the end.
  EXPECT_THAT(counts(), ElementsAre(0, 0, 0, 0, 0));
  EXPECT_TRUE(GoTo<Page2>().frmLocalimages.Visible());
  EXPECT_EQ(GoTo<Page6>().MapTitleTextBox.Text(), "Sample Map");
  EXPECT_THAT(counts(), ElementsAre(0, 0, 0, 0, 1));
}

TEST_F(Flow, FinishWithoutABaseLayerGoesBackOrShutsDown) {
  // Without polygon layers the first page has nothing to offer as a base layer.
  std::erase_if(map.layers,
                [](const LayerData& layer) { return layer.shape_type == ShapeType::kPolygon; });
  Type(GoTo<Page6>().MapTitleTextBox, "Mine");
  CurrentPage().NextButton.UserClick();
  EXPECT_THAT(desktop.VisibleCaptions(), ElementsAre(EndsWith("Base Thematic Layer")));
  // GoTo also brings the last page up again, so the next click on Next tries to finish a second
  // time.
  EXPECT_EQ(GoTo<Page6>().MapTitleTextBox.Text(), "Mine");

  // Now the user declines to correct the choice, and the wizard shuts down instead of going back.
  desktop.answer = false;
  CurrentPage().NextButton.UserClick();
  const char* question =
      "VelorinConverter: Base Layer was not selected. Do you want to correct this?";
  EXPECT_THAT(desktop.TakeMessages(),
              ElementsAre(question, question, "Velorin: Converter will shutdown now"));
  EXPECT_THAT(desktop.VisibleCaptions(), IsEmpty());
  EXPECT_THAT(state.LineGroups, IsEmpty());
  // Nothing may have been written before the base layer was checked.
  EXPECT_THAT(system.files, IsEmpty());
}

TEST_F(Flow, FinishConvertsInTheProgressWindow) {
  Texts newest_when_painted;
  // Runs at each repaint during the conversion and notes the last line at that moment, which the
  // finished list no longer shows.
  desktop.on_repaint = [&] {
    auto& log = desktop.Shown<ConvertionLogForm>();
    EXPECT_FALSE(log.CloseButton.Enabled());
    newest_when_painted.push_back(log.ListBox.Items().back());
  };
  GoTo<Page6>().FinishButton.UserClick();

  EXPECT_THAT(desktop.VisibleCaptions(), ElementsAre("Conversion Progress Info"));
  auto& log = desktop.Shown<ConvertionLogForm>();
  EXPECT_THAT(log.ListBox.Items(),
              ElementsAre("ArcMAP to Velorin XML Converter v.1.1", "",
                          "Conversion started 24.12.2004 18:30",
                          StartsWith("Writing layers.xml file ... completed."),
                          "Error converting base polygon None in a.xml. Skipping...",
                          StartsWith("Writing base thematic layer ... completed."), "",
                          "Conversion completed  24.12.2004 18:30 .", "",
                          "Copy program files from the copy_to_map folder,",
                          "and load index.htm to see your map.",
                          "See User's Manual for customization options."));
  // The line was painted before its step was done. "completed." is added to the same line later.
  EXPECT_THAT(newest_when_painted, ::testing::Contains("Writing base thematic layer ... "));
  // Finishing clears the choices too.
  EXPECT_THAT(state.AreaGroups, IsEmpty());
  log.CloseButton.UserClick();
  EXPECT_THAT(desktop.VisibleCaptions(), IsEmpty());
}

TEST_F(Flow, AFailedConversionSaysSoAndAnOpenProgressWindowIsShared) {
  // Returns the whole list of the window, including the lines of earlier runs if it was left open.
  const auto convert = [&] {
    Start();
    GoTo<Page6>().FinishButton.UserClick();
    return desktop.Shown<ConvertionLogForm>().ListBox.Items();
  };
  const Texts first = convert();
  faults.Fail("close a.xml");
  const Texts both = convert();
  // The second run adds to the open window, so its list begins with the unchanged lines of the
  // first.
  EXPECT_EQ(Texts(both.begin(), both.begin() + std::ssize(first)), first);
  // Four lines follow the closing one: an empty line and three of advice.
  EXPECT_EQ(both[both.size() - 5], "Conversion completed with errors  24.12.2004 18:30 .");

  faults.Clear();
  desktop.Shown<ConvertionLogForm>().CloseButton.UserClick();
  // Once the window has been closed, a new run starts with an empty list.
  EXPECT_EQ(convert(), first);
}

}  // namespace
}  // namespace velorin::test
