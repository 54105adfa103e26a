/*
 * Tests the pages for area, line and point layers, which share one scheme: numbered groups that
 * hold layers, with editors for the current layer. The tests add, edit and remove entries through
 * the controls and then compare the stored records. Group 0, the foreground, is there from the
 * start, so the first group that a test adds has index 1. Many checks guard against one layer's
 * values leaking into another's when the current layer changes.
 */
#include "wizard/wizard_fixture.h"

namespace velorin::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using LayerGroupPages = WizardTest;

// Works for the three pages because their controls have the same names. Layers are added in the
// order of the page's list, not in that of the argument.
template <class Page>
void Add(Page& page, const Texts& layers) {
  Highlight(page.AvailableListBox, layers);
  page.AddLayerButton.UserClick();
}

// Serves for groups and layers alike, since both have a Name.
template <class Record>
Texts NamesOf(const std::vector<Record>& records) {
  Texts names;
  for (const Record& record : records) names.push_back(record.Name);
  return names;
}

TEST_F(LayerGroupPages, NumberTheirGroupsWithoutGaps) {
  auto& page = GoTo<Page3>();
  const auto group_controls = [&] {
    return std::vector{page.RemoveGroupButton.Enabled(), page.GroupNameTextBox.Enabled(),
                       page.NameTextBox.Enabled()};
  };
  // The foreground group is current and can be neither renamed nor removed.
  EXPECT_THAT(group_controls(), ElementsAre(false, false, false));
  for (int i = 0; i < 3; ++i) page.NewGroupButton.UserClick();
  EXPECT_THAT(group_controls(), ElementsAre(true, true, true));
  // The box is enabled, but the new group has no layer whose name could take the key.
  EXPECT_FALSE(page.NameTextBox.UserPressKey(U'x'));
  // Names group 3 and gives it a layer, to see whether both stay together when the number changes.
  Type(page.GroupNameTextBox, "Water");
  Add(page, {"Lakes"});

  Pick(page.GroupNumComboBox, "2");
  page.RemoveGroupButton.UserClick();
  // After a removal the foreground group becomes the current one.
  EXPECT_EQ(page.GroupNameTextBox.Text(), "Foreground");
  EXPECT_THAT(group_controls(), ElementsAre(false, false, false));
  page.NewGroupButton.UserClick();
  EXPECT_THAT(page.GroupNumComboBox.Items(), ElementsAre("Foreground", "1", "2", "3"));
  // "Water" has moved from 3 to 2, and the new group takes the free number 3.
  EXPECT_THAT(NamesOf(state.AreaGroups),
              ElementsAre("Foreground", "Optional Group 1", "Water", "Optional Group 3"));
  Pick(page.GroupNumComboBox, "2");
  EXPECT_THAT(page.IncludedListBox.Items(), ElementsAre("Lakes"));
}

TEST_F(LayerGroupPages, AddEditAndRemoveLayersWithoutTouchingOthers) {
  auto& page = GoTo<Page3>();
  page.NewGroupButton.UserClick();
  Add(page, {"Parks"});
  Type(page.NameTextBox, "Green");
  Pick(page.Fields.NameComboBox, "POP");
  Pick(page.Fields.URLComboBox, "LINK");
  Pick(page.OpacityComboBox, "0.7");
  page.Style.CustomStyleButton.UserClick();
  DefineStyle(page.Style.ChooseStyleButton, kBlue, "3");

  Add(page, {"Parks", "Lakes", "Counties"});
  // The reference holds as long as no group is added or removed, which could move the records.
  const std::vector<AreaLayer>& layers = state.AreaGroups[1].Layers;
  // Parks is already in the group and is skipped. Counties and Lakes follow in list order.
  EXPECT_THAT(NamesOf(layers), ElementsAre("Parks", "Counties", "Lakes"));
  EXPECT_THAT((Texts{layers[2].LName, layers[2].nameField, layers[2].URLField, layers[2].opacity}),
              ElementsAre("Lakes", "NAME", "", "0.2"));
  // The symbol of Lakes has no outline, so the outline has the fill color and width 0.
  EXPECT_EQ(layers[2].Style(), (OutlinedStyle{kBlue, kBlue, 0}));
  // The layer added last is the one shown, with its own style in force.
  EXPECT_EQ(page.NameTextBox.Text(), "Lakes");
  EXPECT_FALSE(page.Style.ChooseStyleButton.Enabled());

  Highlight(page.IncludedListBox, {"Counties", "Lakes"});
  page.RemoveLayerButton.UserClick();
  EXPECT_FALSE(page.RemoveLayerButton.Enabled());
  // Parks is left and shown again, with the values typed before the others came.
  EXPECT_THAT((Texts{page.NameTextBox.Text(), page.Fields.NameComboBox.Text(),
                     page.Fields.URLComboBox.Text(), page.OpacityComboBox.Text()}),
              ElementsAre("Green", "POP", "LINK", "0.7"));
  // The dialog set the fill and the width, and the red outline is that of the layer's symbol. The
  // current style then brings back all three values of the symbol.
  EXPECT_EQ(layers[0].Style(), (OutlinedStyle{kBlue, kRed, 3}));
  page.Style.CurrentStyleButton.UserClick();
  EXPECT_EQ(layers[0].Style(), (OutlinedStyle{kGreen, kRed, 0.4F}));

  page.IncludedListBox.UserDoubleClick();
  EXPECT_THAT(layers, IsEmpty());
  // With no layer left, the editors are emptied and the style buttons are off.
  EXPECT_THAT(page.Fields.URLComboBox.Items(), IsEmpty());
  EXPECT_FALSE(page.Style.CustomStyleButton.Enabled());
}

TEST_F(LayerGroupPages, AFailedAddLeavesNoHalfMadeRecord) {
  auto& page = GoTo<Page3>();
  // Lakes stands in the middle, so one layer has been added before the failure.
  faults.Fail("search Lakes");
  Add(page, {"Counties", "Lakes", "Parks"});
  EXPECT_THAT(desktop.TakeMessages(),
              ElementsAre(R"(Velorin: The layer "Lakes" could not be added: cannot search Lakes)"));
  Pick(page.OpacityComboBox, "1");
  // The editors work on Counties, a record that exists, and not on the one that failed.
  EXPECT_EQ(state.AreaGroups[0].Layers[0].opacity, "1");
  Add(page, {"Parks"});
  EXPECT_THAT(NamesOf(state.AreaGroups[0].Layers), ElementsAre("Counties", "Parks"));
  // The records and the list box must agree, or a later highlight would pick the wrong layer.
  EXPECT_THAT(page.IncludedListBox.Items(), ElementsAre("Counties", "Parks"));
}

TEST_F(LayerGroupPages, LinesTakeTheirSymbolOrFallBack) {
  const struct {
    std::optional<Symbol> symbol;
    bool keeps_symbol;
    // A line symbol gives its color and width. The other rows fall back to black and width 1, and
    // only NoSymbol leaves the record without a symbol.
    OutlinedStyle expected;
  } cases[] = {
      {LineSymbol{kRed, 1.5}, true, {kRed, {}, 1.5}},
      {FillSymbol{kRed}, true, {kBlack, {}, 1}},
      {std::nullopt, true, {kBlack, {}, 1}},
      {NoSymbol{}, false, {kBlack, {}, 1}},
  };
  auto& page = GoTo<Page4>();
  for (const auto& [symbol, keeps_symbol, expected] : cases) {
    map.Named("Roads").symbol = symbol;
    // A fresh group for each row lets Roads be added again, as a group takes a layer once.
    page.NewGroupButton.UserClick();
    Add(page, {"Roads"});
    EXPECT_EQ(state.LineGroups.back().Layers.at(0).Style(), expected);
    EXPECT_EQ(state.LineGroups.back().Layers.at(0).Symbol.has_value(), keeps_symbol);
  }
}

TEST_F(LayerGroupPages, TheStyleDialogChangesBetweenLinesAndPoints) {
  auto& lines = GoTo<Page4>();
  Add(lines, {"Roads"});
  lines.Style.CustomStyleButton.UserClick();
  const auto confirm = [](const Texts& expected, bool with_outline) {
    // Captures by value, because the function runs after confirm has returned and its parameters
    // are gone.
    return [=](StyleSelectorForm& dialog) {
      EXPECT_EQ((Texts{dialog.FillColorLabel.Caption(), dialog.BorderLineLabel.Caption(),
                       dialog.LineWidthTextBox.Text()}),
                expected);
      // Lines have no outline, so its color button is hidden for them.
      EXPECT_EQ(dialog.BorderColorButton.Visible(), with_outline);
      dialog.OKButton.UserClick();
    };
  };
  InDialog<StyleSelectorForm>(lines.Style.ChooseStyleButton,
                              confirm({"Line Color :", "Line Width :", " 2"}, false));
  // OK without an edit stores the width as shown, the whole number 2.
  EXPECT_EQ(state.LineGroups[0].Layers[0].Style(), (OutlinedStyle{kRed, {}, 2}));

  auto& points = GoTo<Page5>();
  Add(points, {"Towns"});
  // Unlike lines, points can open the dialog without first choosing a custom style.
  InDialog<StyleSelectorForm>(points.ChooseStyleButton,
                              confirm({"Fill Color :", "Outline Width :", " 2"}, true));
  EXPECT_EQ(state.PointGroups[0].Layers[0].Style(), (OutlinedStyle{kGreen, kBlack, 2}));
}

TEST_F(LayerGroupPages, PointsKeepTheirOwnFieldsKindSizeAndIcon) {
  // A point layer with nothing but a name and a shape, to see what a record holds when the layer
  // supplies no values.
  map.layers.push_back({.name = "Empty", .shape_type = ShapeType::kPoint});
  auto& page = GoTo<Page5>();
  EXPECT_FALSE(page.OvalStyleButton.Enabled() || page.ChooseStyleButton.Enabled());
  Add(page, {"Towns"});
  // Highlighted in reverse. The fields are stored in list order, as POP and RATE.
  Highlight(page.AddFieldsListBox, {"RATE", "POP"});
  Pick(page.SizeComboBox, "-3");
  page.ImageStyleButton.UserClick();
  EXPECT_FALSE(page.ChooseStyleButton.Enabled());
  // The answer of the file dialog. Of this path the record keeps just "pin.gif".
  desktop.picked_file = R"(C:\Maps\icons\pin.gif)";
  page.ImageCommandButton.UserClick();

  Add(page, {"Wells", "Empty"});
  const std::vector<PointLayer>& layers = state.PointGroups[0].Layers;
  EXPECT_EQ(layers[1].Style(), (OutlinedStyle{kRed, kBlue, 1}));
  EXPECT_EQ(layers[2].Style(), OutlinedStyle{});
  EXPECT_EQ(layers[2].nameField, "");
  // The new layers start as ovals without an icon, although Towns was set to an image a moment
  // ago.
  EXPECT_TRUE(page.OvalStyleButton.Selected() && !page.ImageFileTextBox.Enabled());

  Highlight(page.IncludedListBox, {"Towns"});
  EXPECT_THAT(page.AddFieldsListBox.HighlightedItems(), ElementsAre("POP", "RATE"));
  EXPECT_EQ(page.SizeComboBox.Text(), "-3");
  EXPECT_EQ(page.ImageFileTextBox.Text(), "pin.gif");
  // Changes the kind of Towns. Wells is then shown and removed, which must leave the record of
  // Towns alone.
  page.RectangleStyleButton.UserClick();
  Highlight(page.IncludedListBox, {"Wells"});
  page.RemoveLayerButton.UserClick();
  EXPECT_THAT(layers[0].AddFields, ElementsAre("POP", "RATE"));
  EXPECT_EQ(layers[0].SymbolType, PointSymbolKind::kRectangle);
  EXPECT_EQ(layers[0].size, -3);
  EXPECT_EQ(layers[0].ImageFile, "pin.gif");
  page.ImageStyleButton.UserClick();
  // The icon's name has outlasted the time as a rectangle and is shown again.
  EXPECT_EQ(page.ImageFileTextBox.Text(), "pin.gif");
}

}  // namespace
}  // namespace velorin::test
