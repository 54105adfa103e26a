/*
 * Runs whole conversions through the `ConversionTest` fixture and checks the XML files, the log
 * lines and the progress bar they leave. Where its case needs it, a test first changes the
 * fixture's `state`, `map`, `system` or `application`, then calls `Convert()` and looks at the
 * result through `File`, `Body`, `Lines` or `system.files`. Settings refer to layers and fields by
 * name, so a test that renames one side has to rename the other. Tests that convert several times
 * go on with the same fixture, so a change made for one run still holds in the next unless it is
 * overwritten.
 */
#include <thread>

#include "conversion/base_polygons.h"
#include "conversion_fixture.h"
#include "platform/system/text.h"
#include "support/xml.h"

namespace velorin::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Key;
using ::testing::Not;
using ::testing::SizeIs;

using Writers = ConversionTest;

TEST_F(Writers, WriteTheProjectFile) {
  ASSERT_TRUE(Convert());
  // The file is compared as one string, so a change of order, line break or number format fails
  // here. Ids count on through the groups of a kind: Water holds regions 0 and 1, Nothing holds
  // none, and More goes on with 2. The `fr`, `fl` and `fp` entries are counted separately, carry
  // no id and are listed in no `<g>`.
  EXPECT_EQ(File("layers.xml"), R"(<?xml version="1.0" encoding="iso-8859-1"?>
<project><globals ext="" lt="default">
<inicoor><x>12000</x><y>8000</y></inicoor>
<shift><x>1000</x><y>2000</y></shift>
<factor>10</factor>
<disp><wid>650</wid><hei>433</hei><left>0</left><top>40</top></disp>
<leg><left>10</left><wid>40</wid><hei>5</hei><textoffset>3</textoffset>
<vertpad>18</vertpad><boxwid>240</boxwid></leg>
<header><txt>Tom&apos;s &lt;map&gt;</txt><flag>1</flag><icon>logo.gif</icon><exi>main.htm</exi></header>
<annot>By me</annot>
<visib><leg>-1</leg><anno>0</anno><labl>0</labl><speak>-1</speak><opac>0.2</opac></visib>
<proj id=" 4326"><typ>GEO</typ><zon>0</zon></proj>
<opts><numint>5</numint><method>1</method></opts>
<colorlist>#FFFF99,#FFFF33,#FFCC33,#FF9900,#FF6600,#FF3300,#CC3300,#990000,#660000</colorlist>
<clrs>006400,cccccc,006666,ffffff,999999,ffffff,ffffff,006666,999999,000000,006400,ffffff,FFFFFF,FFFFFF,FFFFFF,006400,8F8FBD,FF1CAE,000000,ffffcc,ffffff,006400,cccccc,cccccc,cccccc,000080,800000,ffff00,ff00cc,ccffcc,ffffcc,000000</clrs>
<imageservers imageScript="http://localhost/asp/getmap.asp" isdefault="2">
<is type="ArcIMS" name="Streets">
<is_part host="ims.example.org" service="st" proj="4326" layers="a,b" opacity="1" legend="my%20legend.gif"/>
<is_part host="HTTP://two" service="" proj="4326" opacity="0.5"/>
</is>
<is type="WMS" name="R&amp;D">
<is_part host="wms?a=1&amp;" service="w" proj="4326" opacity="0.2" format="image/gif" other="&amp;Styles=&amp;transparent=TRUE"/>
</is>
</imageservers>
</globals>
<l lt="base"><s>a</s><n>3</n><rend>#010203,.4,0,#FF000A,0.7</rend>
<v><name>A&amp;B</name><s>b0</s></v>
<v><name>Empty</name><s>b1</s></v>
</l>
<l lt="forer"><s>fr0</s><rend>#ABCDEF,2,0,#102030,0.2</rend></l>
<l lt="region"><s>r0</s><id>0</id><name>Deep</name><rend>#ABCDEF,2,0,#102030,0.2</rend></l>
<l lt="region"><s>r1</s><id>1</id><name>&lt;Shallow&gt;</name><rend>#ABCDEF,2,0,#102030,0.2</rend></l>
<l lt="region"><s>r2</s><id>2</id><name>Ponds</name><rend>#ABCDEF,2,0,#102030,0.2</rend></l>
<l lt="forel"><s>fl0</s><rend>#FF0000,.5</rend></l>
<l lt="line"><s>l0</s><id>0</id><name>Streets</name><rend>#FF0000,.5</rend></l>
<l lt="forep"><s>fp0</s><rend>oval,0,#008000,#0000FF,1</rend></l>
<l lt="forep"><s>fp1</s><rend>rect,-3,#008000,#0000FF,1</rend></l>
<l lt="point"><s>p0</s><id>0</id><name>Pins</name><rend>p&amp;n.gif,10</rend></l>
<g gt="point"><name>Places</name><ids>0</ids></g>
<g gt="line"><name>Traffic</name><ids>0</ids></g>
<g gt="region"><name>Water</name><ids>0,1</ids></g>
<g gt="region"><name>Nothing</name><ids></ids></g>
<g gt="region"><name>More</name><ids>2</ids></g>
</project>
)");
}

// Image corners are rounded to whole numbers, halves going to the even neighbour: 2.5 gives 2 and
// -2.5 gives -2, but 1007.5 gives 1008. Rounding halves away from zero would give 3 and -3 and
// fail the match.
TEST_F(Writers, ListTheLocalBackgroundInPlaceOfTheServices) {
  BackgroundSettings& background = state.BackgroundSettings;
  background.UseLocalBackground = true;
  // Background polygon entry n is written to dn.xml, so the copy, pointed at Counties, becomes
  // d1.xml and starts with Ames. Its opacity of 1 shows up as the last number of its `<rend>`,
  // where the first entry keeps 0.2.
  background.BackgroundPolygons.push_back(background.BackgroundPolygons[0]);
  background.BackgroundPolygons[1].Name = "Counties";
  background.BackgroundPolygons[1].opacity = "1";
  ASSERT_TRUE(Convert());
  EXPECT_THAT(File("d0.xml"), HasSubstr("<ls>\n<l><name>Blue<"));
  EXPECT_THAT(File("d1.xml"), HasSubstr("<ls>\n<l><name>Ames<"));
  // The image's corners are 2.5, -2.5, 1007.5 and 1000.
  EXPECT_THAT(File("layers.xml"), HasSubstr(R"(</l>
<l lt="backr"><s>d0</s><rend>#000000,1.5,0,#0000FF,0.2</rend></l>
<l lt="backr"><s>d1</s><rend>#000000,1.5,0,#0000FF,1</rend></l>
<l lt="backr"><s>r&amp;d.jpg</s><rend>image,2,-2,1008,1000</rend></l>
<l lt="forer">)"));
  // The end of `<globals>` follows the colours directly, so no `<imageservers>` block is written
  // beside a local background.
  EXPECT_THAT(File("layers.xml"), HasSubstr("</clrs>\n</globals>"));
}

// A label position is a percentage of the map's 12000 by 8000, with y counted down from the top.
// The middle of Ames is 15,30, so x is 0.125 and y is 100 - 0.375 = 99.625. Two decimals are kept,
// halves going to the even digit, and a leading zero is dropped, which gives .12 and 99.62.
TEST_F(Writers, WriteEveryLayerFile) {
  ASSERT_TRUE(Convert());
  // The count is layers.xml plus the thirteen files compared below, so an unexpected extra file
  // fails too.
  EXPECT_THAT(system.files, SizeIs(14));
  // The labels lie at 0.125 and 99.625, 75 and 25, -3.5 and 0.125 percent.
  EXPECT_EQ(Body("a.xml"),
            "<rs>\n"
            "<r><name>Ames</name><URL>a.htm?x=1&amp;y=2</URL><labelpos>.12,99.62</labelpos>"
            "<c>0,0 0,60 30,60 30,0</c></r>\n"
            "<r><name>Z\xFCrich</name><URL></URL><labelpos>75,25</labelpos>"
            "<c>6000,4000 6000,8000 12000,8000 12000,4000</c>"
            "<c>6100,4100 6100,4200 6200,4200 6200,4100</c></r>\n"
            "<r><name></name><URL></URL><labelpos>-3.5,.12</labelpos>"
            "<c>-500,7980 -500,8000 -340,8000 -340,7980</c></r>\n"
            "</rs>\n");
  // A null keeps its place as an empty entry between two commas. Without it the 3 would move to
  // the second polygon, because values are matched to the polygons of a.xml by position alone.
  EXPECT_EQ(Body("b0.xml"), R"(<vs>
<v><name>POP</name><values>120,,3</values></v>
<v><name>RATE</name><values>0.4,1.5,-2</values></v>
</vs>
)");
  // An attribute group without fields still gets its file, since layers.xml lists it as b1.
  EXPECT_EQ(Body("b1.xml"), "<vs>\n</vs>\n");
  // The background file is written even though layers.xml, under these same settings, lists the
  // map services instead of it.
  EXPECT_EQ(Body("d0.xml"), R"(<ls>
<l><name>Blue</name><c>100,100 100,200 200,200 200,100</c></l>
<l><name>Low</name><c>-1,-10 -1,10 10,10 10,-10</c></l>
</ls>
)");
  // The foreground and the selectable area files get the same content here. Low has no `<URL>`
  // element at all, unlike Zürich in a.xml, where the element is written empty.
  for (const char* name : {"fr0.xml", "r0.xml", "r1.xml", "r2.xml"}) {
    EXPECT_EQ(Body(name), R"(<ls>
<l><name>Blue</name><URL>x%20y</URL><c>100,100 100,200 200,200 200,100</c></l>
<l><name>Low</name><c>-1,-10 -1,10 10,10 10,-10</c></l>
</ls>
)");
  }
  for (const char* name : {"fl0.xml", "l0.xml"}) {
    EXPECT_EQ(Body(name), R"(<ls>
<l><name>Main Street</name><c>0,0 5,10</c><c>20,20 30,20 30,30</c></l>
</ls>
)");
  }
  // Foreground points keep the frame of a point file, but their titles and values stay empty and
  // no URL is written. The same points in p0.xml carry all three.
  for (const char* name : {"fp0.xml", "fp1.xml"}) {
    EXPECT_EQ(Body(name), R"(<ps>
<titles></titles>
<p><name>One</name><c>12,40</c><v></v></p>
<p><name>Twins</name><c>0,0</c><v></v></p>
<p><name>Twins</name><c>-10,10</c><v></v></p>
</ps>
)");
  }
  EXPECT_EQ(Body("p0.xml"), R"(<ps>
<titles>AREA|SINCE</titles>
<p><name>One</name><c>12,40</c><URL>a.htm</URL><v>2.5|3.2.1901</v></p>
<p><name>Twins</name><c>0,0</c><v>|a|b&lt;</v></p>
<p><name>Twins</name><c>-10,10</c><v>|a|b&lt;</v></p>
</ps>
)");
}

TEST_F(Writers, KeepValuesWithTheirPolygonsWhateverOrderEachSearchGives) {
  state.BaseLayerSettings.AttributeGroups[1].Fields = {"RATE"};
  int searches = 0;
  // Only the first search runs backwards. A writer that searched Counties again for the values
  // would get them in forward order, and they would no longer line up with the polygons in a.xml.
  map.Named("Counties").searches_backwards = [&] { return ++searches == 1; };
  ASSERT_TRUE(Convert());
  EXPECT_THAT(File("a.xml"), ::testing::ContainsRegex("rich</name>.*Ames</name>"));
  EXPECT_THAT(File("b0.xml"), HasSubstr("<values>3,,120</values>"));
  EXPECT_THAT(File("b1.xml"), HasSubstr("<values>-2,1.5,0.4</values>"));
  // One search has to serve a.xml, b0.xml and b1.xml together, which is what keeps their orders
  // equal.
  EXPECT_EQ(searches, 1);
}

TEST_F(Writers, ReportEachStepAndEachSkippedFeature) {
  // A feature with an empty shape is skipped and named in the log. Lost & found and Planned
  // already come with the fixture; Dry and Ghost are added so that area and point layers have one
  // too.
  map.Named("Lakes").features.push_back({Shape{}, {"Dry", ""}});
  map.Named("Towns").features.push_back({Shape{}, {"Ghost", "", 0.0, ""}});
  // Group 0 holds the foreground layers. What remains is fr0.xml and r0.xml for areas and p0.xml
  // for points, so Dry is reported once for each file made from Lakes, d0.xml included.
  state.AreaGroups.resize(2);
  state.AreaGroups[1].Layers.pop_back();
  state.PointGroups[0].Layers.clear();
  ASSERT_TRUE(Convert());
  const std::string done = " completed. Please wait for remaining layers to convert.";
  // `ElementsAre` checks order and full text, so each skipped feature has to come before the
  // completion line of its own step. Names are logged in escaped form, and the first thematic line
  // ends in an extra space.
  EXPECT_THAT(
      Lines(),
      ElementsAre(
          "Writing layers.xml file ... completed. Please wait as map layers are converted to XML.",
          "Error converting base polygon Lost &amp; found in a.xml. Skipping...",
          "Writing base thematic layer ..." + done + " ",
          "Writing base thematic layer attributes ..." + done,
          "Error converting background polygon Dry in d0.xml. Skipping...",
          "Writing background area layers ..." + done,
          "Error converting foreground polygon Dry in fr0.xml. Skipping...",
          "Error converting area feature Dry in r0.xml. Skipping...",
          "Writing area layers ..." + done,
          "Error converting foreground line Planned in fl0.xml. Skipping...",
          "Error converting line feature Planned in l0.xml. Skipping...",
          "Writing line layers ..." + done, "Error converting point Ghost in p0.xml. Skipping...",
          "Writing point layers ..." + done));
  EXPECT_EQ(log->ProgressBar1.Fraction(), 1);
}

TEST_F(Writers, ShowTheBarMovingWithinASlowLayer) {
  LayerData& roads = map.Named("Roads");
  roads.features.assign(1000, roads.features[0]);
  // With one line group left, Roads is read for one file, so a count between 0 and 1000 means that
  // the layer is still in progress.
  state.LineGroups.resize(1);
  std::size_t read = 0;
  bool shown_midway = false;
  roads.on_read = [&] {
    ++read;
    // The pause makes reading slow enough for a repaint to fall inside the layer. It stops once
    // one has been seen, which keeps the test from sleeping through all 1000 reads.
    if (!shown_midway) std::this_thread::sleep_for(std::chrono::milliseconds{5});
  };
  application->desktop.on_repaint = [&] {
    if (read > 0 && read < 1000 && log->ProgressBar1.Fraction() > 0) shown_midway = true;
  };
  ASSERT_TRUE(Convert());
  EXPECT_TRUE(shown_midway);
}

TEST_F(Writers, WithNothingToDoStaySilent) {
  map.Named("Counties").features.clear();
  state.BaseLayerSettings.BaseFeatureCount = 0;
  state.ClearRecordLists();
  ASSERT_TRUE(Convert());
  // The base polygon file and the project file are written even when there is nothing to put in
  // them, and they account for the two log lines.
  EXPECT_THAT(system.files, ElementsAre(Key(R"(C:\out\a.xml)"), Key(R"(C:\out\layers.xml)")));
  EXPECT_THAT(Lines(), SizeIs(2));
  EXPECT_EQ(Body("a.xml"), "<rs>\n</rs>\n");
  EXPECT_THAT(File("layers.xml"), Not(HasSubstr("imageservers")));

  // Any background announces the writer, even one that gives it no file to write.
  state.BackgroundSettings.MapServices.emplace_back();
  ASSERT_TRUE(Convert());
  EXPECT_THAT(Lines(), Contains(HasSubstr("Writing background area layers ... completed.")));
  EXPECT_THAT(File("layers.xml"), HasSubstr(R"(isdefault="0")"));
}

TEST_F(Writers, ScaleTheShorterSideToAtLeast5000) {
  // The factor is the smallest power of ten that brings the shorter side to 5000 or more. A side
  // of 5 needs 1000 and reaches exactly 5000; 4.9 would give 4900, so it takes 10000. The shift is
  // the lower left corner times the factor as a whole number: with factor 10, -0.05 and -3.25
  // become -0.5 and -32.5, written as -1 and -33.
  const std::pair<Envelope, const char*> cases[] = {
      {{0, 0, 5, 5}, "<factor>1000</factor>"},
      {{0, 0, 4.9, 500}, "<factor>10000</factor>"},
      {{0, 0, 9e8, 5e8}, "<factor>1E-05</factor>"},
      {{-0.05, -3.25, 600, 900}, "<shift><x>-1</x><y>-33</y></shift>"},
  };
  for (const auto& [extent, expected] : cases) {
    map.Named("Counties").envelope = extent;
    ASSERT_TRUE(Convert());
    EXPECT_THAT(File("layers.xml"), HasSubstr(expected));
  }
}

TEST_F(Writers, NameTheProjectionAndProjectOnlyBetweenKnownNames) {
  // A name with UTM in it gives type UTM, even if GCS is there as well, and the zone is what
  // follows the last underscore, or the whole name without one. GCS counts as geographic in
  // "(GCS)" but not within CGCS2000_GK. Codes from zero up are written after a space, negative
  // ones without it. Equal names, or Unknown on either side, mean no projection.
  const struct {
    ReferenceData of_map;
    std::string of_roads;
    const char* element;
    bool projected;
  } cases[] = {
      {{"WGS_1984_UTM_Zone_33N", 32633}, "Grid", R"(" 32633"><typ>UTM</typ><zon>33N</zon>)", true},
      {{"GCS UTM<", -1}, "Grid", R"("-1"><typ>UTM</typ><zon>GCS UTM&lt;</zon>)", true},
      {{"CGCS2000_GK_CM_117E", 4548}, "Grid", "<typ>CGCS2000_GK_CM_117E</typ>", true},
      {{"CGCS2000 (GCS)", 0}, "Grid", "<typ>GEO</typ>", true},
      {{"A&B", 0}, "A&B", R"(" 0"><typ>A&amp;B</typ><zon>0</zon>)", false},
      {{"Unknown", 0}, "Grid", "<typ>Unknown</typ>", false},
      {{"Albers", 0}, "Unknown", "<typ>Albers</typ>", false},
  };
  for (const auto& [of_map, of_roads, element, projected] : cases) {
    map.reference = of_map;
    map.Named("Roads").reference.name = of_roads;
    ASSERT_TRUE(Convert());
    EXPECT_THAT(File("layers.xml"), HasSubstr(element));
    // The map's corner is at 100,200 and the factor is 10, so an unprojected 0,0 is written as
    // -1000,-2000. Projection from Grid moves it onto the corner, which is written as 0,0.
    EXPECT_THAT(File("fl0.xml"), HasSubstr(projected ? "<c>0,0 " : "<c>-1000,-2000 "));
  }
}

TEST_F(Writers, ProjectALabelWithItsPolygon) {
  // The offset of -120,-200 is -1200,-2000 in the file, so 6000,4000 becomes 4800,2000. The label
  // moves along: 75 percent of 12000 is 9000, less 1200 is 7800, or 65 percent, and its y goes
  // from 25 to 50 percent below the top.
  map.Named("Counties").reference = {"Local_Grid", 0, {-120, -200}};
  ASSERT_TRUE(Convert());
  EXPECT_THAT(File("a.xml"), HasSubstr("<labelpos>65,50</labelpos><c>4800,2000 "));
}

TEST_F(Writers, WeedByAMillionthOfTheLayersLongerSide) {
  // The middle point lies 1 map unit, 10 in the file, off the straight line between the ends. A
  // factor of 500 leaves the tolerance below that and 1000 takes it above, while the end points
  // stay in both cases.
  map.Named("Roads").features = {{Path({{0, 0}, {50, 1}, {100, 0}}), {"Bend"}}};
  state.ProjectOptions.WeedFactor = "500";
  ASSERT_TRUE(Convert());
  EXPECT_THAT(File("fl0.xml"), HasSubstr("<c>0,0 500,10 1000,0</c>"));
  state.ProjectOptions.WeedFactor = "1000";
  ASSERT_TRUE(Convert());
  EXPECT_THAT(File("fl0.xml"), HasSubstr("<c>0,0 1000,0</c>"));
}

TEST_F(Writers, FollowTheLocaleExceptInValueLists) {
  // Labels and point values take the comma. The lists in b0.xml keep the point, because a comma
  // separates their entries and 0,4 would read as two values.
  system.decimal_separator = ",";
  state.BaseLayerSettings.BaseLayerLabelField = "RATE";
  // This polygon is second in the file although its index is 2, because a skipped one comes before
  // it. The float has to be written as 0.1, not with the extra digits it gains as a double.
  map.Named("Counties").features[2].values[3] = 0.1F;
  ASSERT_TRUE(Convert());
  EXPECT_THAT(File("a.xml"), HasSubstr("<name>0,4</name>"));
  EXPECT_THAT(File("p0.xml"), HasSubstr("<v>2,5|"));
  EXPECT_THAT(File("b0.xml"), HasSubstr("<values>0.4,0.1,-2</values>"));
}

TEST_F(Writers, WriteEmptyLabelsWithoutALabelField) {
  state.LineGroups[0].Layers[0].nameField = "";
  ASSERT_TRUE(Convert());
  EXPECT_THAT(File("fl0.xml"), HasSubstr("<l><name></name><c>"));
}

TEST_F(Writers, NeitherWrapCountsNorCutShapes) {
  LayerData& counties = map.Named("Counties");
  // 40,000 is beyond a signed 16-bit number, and the 70,000 points below are beyond an unsigned
  // one. The polygon added next has an empty first ring and is neither counted nor written.
  counties.features.assign(40'000, counties.features[0]);
  counties.features.push_back(
      {MakeShape(ShapeKind::kPolygon, {{}, Ring(0, 0, 1, 1)}), {"", "", 1, 1}});
  // The count in `state` is not refreshed by the conversion, so it is taken again after the
  // features change.
  state.BaseLayerSettings.BaseFeatureCount =
      CountBasePolygons(LayerAs<FeatureLayer>(*map.LayerAt(1)).GetFeatureClass());
  map.Named("Roads").features = {{Path(std::vector<Point>(70'000, {1e6, -1e6})), {"Long"}}};
  ASSERT_TRUE(Convert());
  EXPECT_THAT(File("layers.xml"), HasSubstr("<n>40000</n>"));
  EXPECT_EQ(std::ranges::count(Body("a.xml"), '\n'), 40'000 + 2);
  // Two fields with 40,000 values each have 39,999 commas apiece.
  EXPECT_EQ(std::ranges::count(Body("b0.xml"), ','), 2 * 39'999);
  const std::string points = Join(std::vector<std::string>(70'000, "10000000,-10000000"), " ");
  // The comparison sits inside `EXPECT_TRUE` so that a failure does not print two texts of over a
  // million characters.
  EXPECT_TRUE(Body("fl0.xml") ==
              Concat("<ls>\n<l><name>Long</name><c>", points, "</c></l>\n</ls>\n"));
}

TEST_F(Writers, KeepHostileTextsFromBreakingTheMarkup) {
  // Mixes markup, quotes, a ready-made entity, control characters, wide look-alikes of markup
  // signs, a character beyond 16 bits, one that XML forbids, and bytes that are not valid UTF-8.
  const std::string hostile = "]]></a><b c='\"&amp;\x01\x7F＜＆〈北😀\uFFFE\xC0\xBC\xFF";
  for (LayerData& layer : map.layers) {
    for (FeatureData& feature : layer.features) {
      // Numeric fields get the text as well. The values only view `hostile`, so it has to stay
      // alive through every conversion below.
      std::ranges::fill(feature.values, FieldValue{std::string_view{hostile}});
    }
  }
  map.reference.name = "UTM_" + hostile;
  map.Named("Relief").image_path = hostile;
  // The field is renamed together with the settings that name it, here and for Towns, so that the
  // lookup still finds it and the text reaches the output.
  map.Named("Counties").fields[2].display_text = hostile;
  map.Named("Towns").fields[2].display_text = hostile;
  state.BaseLayerSettings.AttributeGroups[0] = {hostile, {hostile}};
  system.settings["ImageScriptAddress"] = hostile;
  MapService& service = state.BackgroundSettings.MapServices[1];
  service.Components = {{hostile, hostile, hostile, hostile, hostile, hostile, hostile}};
  PointLayer& pins = state.PointGroups[1].Layers[0];
  ProjectOptions& options = state.ProjectOptions;
  for (std::string* text : {&service.ServiceCaption, &pins.LName, &pins.ImageFile,
                            pins.AddFields.data(), &state.PointGroups[1].Name, &options.MapTitle,
                            &options.LogoFile, &options.AnnotationText}) {
    *text = hostile;
  }

  // Services and local background exclude each other in layers.xml, so both settings are needed to
  // get every text written, once in each encoding.
  for (const char* encoding : {"iso-8859-1", "UTF-8"}) {
    for (const bool local : {false, true}) {
      options.OutputEncoding = encoding;
      state.BackgroundSettings.UseLocalBackground = local;
      ASSERT_TRUE(Convert());
      for (const auto& [path, content] : system.files) EXPECT_TRUE(IsWellFormed(content)) << path;
    }
  }
  // The last run was in UTF-8, which can hold these characters, so they have to arrive unchanged
  // and not as replacements.
  EXPECT_THAT(Body("a.xml"), HasSubstr("＜＆〈北😀"));
}

}  // namespace
}  // namespace velorin::test
