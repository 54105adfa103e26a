#include "conversion_fixture.h"

#include "conversion/driver.h"

namespace velorin::test {
namespace {

constexpr const char* kFolder = R"(C:\out\)";

template <class Record>
Record RecordOf(const char* name, const char* menu_name, OutlinedStyle style) {
  Record record;
  record.Name = name;
  record.nameField = "NAME";
  record.SetStyle(style);
  if constexpr (requires { record.LName; }) record.LName = menu_name;
  if constexpr (requires { record.opacity; }) record.opacity = "0.2";
  return record;
}

}  // namespace

ConversionTest::ConversionTest() {
  state.ArcMapApplication = com::Query<IApplication>(application.Get());
  state.FocusMap = application->map;
  FillMap();
  state.BaseLayerSettings = {
      .BaseLayerName = "Counties",
      .BaseFeatureCount = 3,
      .BaseLayerLabelField = "NAME",
      .BaseLayerUrlField = "LINK",
      .BaseLayerOpacity = "0.7",
      .AttributeGroups{{"A&B", {"POP", "RATE"}}, {"Empty", {}}},
      .BaseLayerFillColor{255, 0, 10},
      .BaseLayerOutlineColor{1, 2, 3},
      .BaseLayerOutlineWidth = 0.4F,
  };
  DefineBackground();
  DefineGroups();
  state.ProjectOptions = {
      .ProjectFolder = kFolder,
      .MapTitle = "Tom's <map>",
      .TitleAppearance = 1,
      .ColorPalette = 2,
      .LogoFile = "logo.gif",
      .MapExtentLayer = "Counties",
      .LegendVisible = true,
      .SpeechEnabled = true,
      .AnnotationText = "By me",
      .ObjectOpacity = "0.2",
      .ClassificationMethod = 1,
      .IntervalCount = "5",
      .WeedFactor = "Don't use",
      .OutputEncoding = "iso-8859-1",
  };
}

void ConversionTest::FillMap() {
  const Shape with_hole =
      MakeShape(ShapeKind::kPolygon, {Ring(700, 600, 1300, 1000), Ring(710, 610, 720, 620)});
  const Shape two_paths =
      MakeShape(ShapeKind::kPolyline, {{{0, 0}, {0.5, 1}}, {{2, 2}, {3, 2}, {3, 3}}});
  map.layers = {
      {.name = "Lakes",
       .fields{{"NAME"}, {"LINK"}},
       .features{{Box(110, 210, 120, 220), {"Blue", "x y"}},
                 {Box(99.95, 199, 101, 201), {"Low", ""}}}},
      {.name = "Counties",
       .fields{{"NAME"}, {"LINK"}, {"POP", true}, {"RATE", true}},
       .features{{Box(100, 200, 103, 206), {"Ames", "a.htm?x=1&y=2", 120, 0.4}},
                 {Shape{}, {"Lost & found", "", 999, 9.9}},
                 {with_hole, {"Zürich", Null{}, Null{}, 1.5}},
                 {Box(50, 998, 66, 1000), {Null{}, "", 3, -2.0}}},
       .envelope{100, 200, 1300, 1000}},
      {.name = "Roads",
       .shape_type = ShapeType::kPolyline,
       .fields{{"NAME"}},
       .features{{two_paths, {"Main Street"}}, {Path({}), {"Planned"}}},
       .reference{"Local_Grid", 0, {100, 200}}},
      {.name = "Towns",
       .shape_type = ShapeType::kMultipoint,
       .fields{{"NAME"}, {"LINK"}, {"AREA", true}, {"SINCE"}},
       .features{{Points({{101.25, 204}}), {"One", "a.htm", 2.5, DateTime{Date{1901, 2, 3}}}},
                 {Points({{100, 200}, {99, 201}}), {"Twins", "", Null{}, "a|b<"}}}},
      {.name = "Relief", .envelope{100.25, 199.75, 200.75, 300}, .image_path = R"(D:\img\r&d.jpg)"},
  };
}

void ConversionTest::DefineBackground() {
  state.BackgroundSettings = {
      .MapServices{
          {ServiceKind::kArcIms,
           "Streets",
           false,
           {{"http://ims.example.org", "st", "3857", "PNG", "1", "my legend.gif", "a,b"},
            {"HTTP://two", "", "4326", "PNG", "0.5", "", ""}}},
          {ServiceKind::kWms, "R&D", true, {{"wms?a=1&", "w", "", "image/gif", "0.2", "", ""}}}},
      .ImageLayerNames{"Relief"},
      .BackgroundPolygons{RecordOf<BackgroundPolygonLayer>("Lakes", "", {{0, 0, 255}, {}, 1.5})},
  };
  state.BackgroundSettings.BackgroundPolygons[0].URLField = "-not defined-";
}

void ConversionTest::DefineGroups() {
  const auto area = [](const char* menu_name) {
    auto record = RecordOf<AreaLayer>("Lakes", menu_name, {{16, 32, 48}, {171, 205, 239}, 2});
    record.URLField = "LINK";
    return record;
  };
  state.AreaGroups = {{"Foreground", {area("")}},
                      {"Water", {area("Deep"), area("<Shallow>")}},
                      {"Nothing", {}},
                      {"More", {area("Ponds")}}};

  const auto line = RecordOf<LineLayer>("Roads", "Streets", {{255, 0, 0}, {}, 0.5});
  state.LineGroups = {{"Foreground", {line}}, {"Traffic", {line}}};

  const auto oval = RecordOf<PointLayer>("Towns", "", {{0, 128, 0}, {0, 0, 255}, 1});
  auto rectangle = oval;
  rectangle.SymbolType = PointSymbolKind::kRectangle;
  rectangle.size = -3;
  auto image = RecordOf<PointLayer>("Towns", "Pins", {});
  image.SymbolType = PointSymbolKind::kImage;
  image.ImageFile = "p&n.gif";
  image.size = 10;
  image.URLField = "LINK";
  image.AddFields = {"AREA", "SINCE"};
  state.PointGroups = {{"Foreground", {oval, rectangle}}, {"Places", {image}}};
}

bool ConversionTest::Convert() {
  system.files.clear();
  log = std::make_shared<ConvertionLogForm>(state, nullptr);
  log->Show();
  return WriteAllXml(state, system, *log);
}

bool ConversionTest::WasWritten(const std::string& name) const {
  return system.files.contains(kFolder + name);
}

std::string ConversionTest::File(const std::string& name) const {
  std::string text;
  bool after_return = false;
  for (const char byte : system.files.at(kFolder + name)) {
    if (after_return != (byte == '\n')) ADD_FAILURE() << name << " has a stray line end";
    after_return = byte == '\r';
    if (!after_return) text += byte;
  }
  return text;
}

std::string ConversionTest::Body(const std::string& name) const {
  const std::string text = File(name);
  const std::string declaration =
      R"(<?xml version="1.0" encoding=")" + state.ProjectOptions.OutputEncoding + "\"?>\n";
  EXPECT_THAT(text, ::testing::StartsWith(declaration));
  return text.substr(declaration.size());
}

}  // namespace velorin::test
