/*
 * Exercises the wizard's first page, where the user picks the base layer, its fields, attribute
 * groups and style. The tests act through the controls and then look at the stored settings,
 * partly after changing the map's data or making a read fail. Choosing a layer is the central
 * step: it loads the fields and the symbol and discards the attribute groups.
 */
#include "wizard/wizard_fixture.h"

namespace velorin::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class BaseLayerPage : public WizardTest {
 protected:
  BaseLayerSettings& base = state.BaseLayerSettings;
};

TEST_F(BaseLayerPage, LoadsTheFirstLayerAndStoresTheChoicesOnNext) {
  auto& page = GoTo<Page1>();
  // The page has loaded Counties, the first polygon layer, without a pick by the user.
  EXPECT_THAT(page.Fields.URLComboBox.Items(),
              ElementsAre("-not defined-", "NAME", "POP", "LINK", "AREA", "RATE"));
  EXPECT_THAT(page.AvailableListBox.Items(), ElementsAre("POP", "AREA", "RATE"));
  EXPECT_FALSE(page.AddFieldButton.Enabled());
  EXPECT_FALSE(page.Style.ChooseStyleButton.Enabled());
  // There is no group yet whose name could be edited.
  EXPECT_FALSE(page.GroupNameTextBox.UserPressKey(U'x'));
  EXPECT_EQ(base.BaseLayerOpacity, "0.7");
  EXPECT_EQ(base.BaseFeatureCount, 1);

  Pick(page.BaseLayerComboBox, "Parks");
  Pick(page.Fields.NameComboBox, "POP");
  Pick(page.OpacityComboBox, "1");
  page.NextButton.UserClick();
  // The URL field was left alone, and its "-not defined-" is stored as it stands.
  EXPECT_THAT((Texts{base.BaseLayerName, base.BaseLayerLabelField, base.BaseLayerUrlField,
                     base.BaseLayerOpacity}),
              ElementsAre("Parks", "POP", "-not defined-", "1"));
}

TEST_F(BaseLayerPage, EditsAttributeGroups) {
  auto& page = GoTo<Page1>();
  Highlight(page.AvailableListBox, {"RATE"});
  // Without a group the field has nowhere to go, so a message appears instead.
  page.AvailableListBox.UserDoubleClick();
  EXPECT_THAT(desktop.TakeMessages(),
              ElementsAre("Velorin: You need to add a new attribure group first."));

  page.NewGroupButton.UserClick();
  // The number has a leading space, as in the list of groups, which makes two spaces here.
  EXPECT_EQ(page.GroupNameTextBox.Text(), "NewGroup  1");
  page.NewGroupButton.UserClick();
  Type(page.GroupNameTextBox, "Second");
  // RATE is still highlighted from the start of the test, so it is added first. The next click
  // brings POP and AREA in list order and skips RATE.
  page.AddFieldButton.UserClick();
  Highlight(page.AvailableListBox, {"RATE", "AREA", "POP"});
  page.AddFieldButton.UserClick();
  EXPECT_THAT(base.AttributeGroups[1].Fields, ElementsAre("RATE", "POP", "AREA"));
  Highlight(page.IncludedListBox, {"RATE", "AREA"});
  page.RemoveFieldButton.UserClick();
  page.NewGroupButton.UserClick();

  // Removing group 1 moves "Second" to the first place and shows it. The numbers close up to 1 and
  // 2, but the last group keeps the name it got as number 3.
  Pick(page.GroupNumComboBox, " 1");
  page.RemoveGroupButton.UserClick();
  EXPECT_THAT(page.GroupNumComboBox.Items(), ElementsAre(" 1", " 2"));
  EXPECT_EQ(page.GroupNameTextBox.Text(), "Second");
  EXPECT_THAT(page.IncludedListBox.Items(), ElementsAre("POP"));
  EXPECT_EQ(base.AttributeGroups[1].Name, "NewGroup  3");

  Pick(page.BaseLayerComboBox, "Lakes");
  // The groups hold fields of the old layer, so a new choice clears them.
  EXPECT_THAT(base.AttributeGroups, IsEmpty());
  EXPECT_THAT(page.IncludedListBox.Items(), IsEmpty());
  EXPECT_FALSE(page.RemoveGroupButton.Enabled() || page.RemoveFieldButton.Enabled());
}

TEST_F(BaseLayerPage, TakesTheFirstFillSymbolThatTheRendererGives) {
  const FillSymbol red{kRed, LineSymbol{kBlack, 1.5}};
  const FillSymbol blue{kBlue, std::nullopt};
  const OutlinedStyle by_default{{0xD9, 0xD9, 0xD9}, {0x6E, 0x6E, 0x6E}, 0.4F};
  const struct {
    std::optional<Symbol> for_feature;
    std::optional<Symbol> indexed;
    std::optional<Symbol> single;
    // The first fill symbol wins, in the order of these members. In the second row blue has no
    // outline, so the outline takes the fill color and width 0. The third row has no fill symbol
    // and gives the default. The fourth passes over two unsuitable symbols to reach red.
    OutlinedStyle expected;
  } cases[] = {
      {red, blue, blue, {kRed, kBlack, 1.5}},
      {std::nullopt, blue, red, {kBlue, kBlue, 0}},
      {NoSymbol{}, std::nullopt, LineSymbol{}, by_default},
      {LineSymbol{}, NoSymbol{}, red, {kRed, kBlack, 1.5}},
  };
  // Must happen before the page opens and loads Counties. Without a feature the style stays at the
  // default.
  map.Named("Counties").features.clear();
  auto& page = GoTo<Page1>();
  EXPECT_EQ(base.Style(), by_default);
  LayerData& lakes = map.Named("Lakes");
  for (const auto& [for_feature, indexed, single, expected] : cases) {
    lakes.symbol = for_feature;
    lakes.indexed_symbol = indexed;
    lakes.single_symbol = single;
    // Picking Lakes again reads its symbols anew, although it is already the chosen layer.
    Pick(page.BaseLayerComboBox, "Lakes");
    EXPECT_EQ(base.Style(), expected);
  }
  Pick(page.BaseLayerComboBox, "Counties");
  // Counties has no features and leaves the style as it was, red from the last row.
  EXPECT_EQ(base.BaseLayerFillColor, kRed);
  EXPECT_EQ(base.BaseFeatureCount, 0);
}

TEST_F(BaseLayerPage, ACustomStyleCountsOnlyAfterOKAndGivesWayToTheCurrentOne) {
  auto& page = GoTo<Page1>();
  page.Style.CustomStyleButton.UserClick();
  InDialog<StyleSelectorForm>(page.Style.ChooseStyleButton, [&](StyleSelectorForm& dialog) {
    EXPECT_FALSE(state.EventsEnabled);
    // The dialog shows whole numbers: the stored width of 2.5 appears as 2.
    EXPECT_EQ(dialog.LineWidthTextBox.Text(), "2");
    dialog.FillColorButton.UserClick();
    EXPECT_EQ(dialog.FillColorTextBox.BackColor(), kRed);
    desktop.picked_color = kGreen;
    dialog.BorderColorButton.UserClick();
    Type(dialog.LineWidthTextBox, std::string(40, '9'));
    dialog.OKButton.UserClick();
    // The refused OK leaves the dialog open, so Cancel can still be clicked, and the green outline
    // is dropped with it.
    EXPECT_THAT(desktop.TakeMessages(), ElementsAre("Velorin: The width is too large"));
    dialog.CancelButton.UserClick();
  });
  EXPECT_EQ(base.Style(), (OutlinedStyle{kRed, kBlack, 2.5}));

  DefineStyle(page.Style.ChooseStyleButton, kBlue, "-0.0x7\b");
  // The digits 0, 0 and 7 make the width 7, and the other keys have no effect.
  EXPECT_EQ(base.Style(), (OutlinedStyle{kBlue, kBlack, 7}));

  // The symbol as it was when the layer was chosen.
  map.Named("Counties").symbol = FillSymbol{};
  page.Style.CurrentStyleButton.UserClick();
  EXPECT_EQ(base.Style(), (OutlinedStyle{kRed, kBlack, 2.5}));

  // Cancel does not bring the earlier OK back.
  page.Style.CustomStyleButton.UserClick();
  InDialog<StyleSelectorForm>(page.Style.ChooseStyleButton,
                              [](StyleSelectorForm& dialog) { dialog.CancelButton.UserClick(); });
  EXPECT_EQ(base.Style(), (OutlinedStyle{kRed, kBlack, 2.5}));
}

TEST_F(BaseLayerPage, ADamagedFirstLayerLeavesThePageWorking) {
  faults.Fail("read Counties");
  auto& page = GoTo<Page1>();
  EXPECT_THAT(desktop.TakeMessages(), ElementsAre("Velorin: cannot read Counties"));
  // If events stayed off after the failed read, the pick of Lakes below would go unnoticed.
  EXPECT_TRUE(state.EventsEnabled);
  Pick(page.BaseLayerComboBox, "Lakes");
  EXPECT_EQ(base.BaseFeatureCount, 1);
}

}  // namespace
}  // namespace velorin::test
