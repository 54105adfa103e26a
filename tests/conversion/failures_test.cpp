#include <cmath>
#include <limits>

#include "conversion_fixture.h"

namespace velorin::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

constexpr const char* kProjectError = "Error writing layers.xml file!";
constexpr const char* kBaseError = "Error writing base thematic layer XML file!";
constexpr const char* kAttributeError = "Error writing base thematic layer attribute XML files!";
constexpr const char* kBackgroundError = "Error writing background area layer XML files!";
constexpr const char* kAreaError = "Error writing area layer XML files!";
constexpr const char* kLineError = "Error writing line layer XML files!";
constexpr const char* kPointError = "Error writing point layer XML files!";

class Failures : public ConversionTest {
 protected:
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors = Lines();
    std::erase_if(errors,
                  [](const std::string& line) { return !line.starts_with("Error writing"); });
    return errors;
  }

  static const char* ErrorOfFile(const std::string& name) {
    if (name == "layers.xml") return kProjectError;
    const std::map<char, const char*> by_prefix{{'a', kBaseError},       {'b', kAttributeError},
                                                {'d', kBackgroundError}, {'r', kAreaError},
                                                {'l', kLineError},       {'p', kPointError}};
    return by_prefix.at(name[name.starts_with('f') ? 1 : 0]);
  }
};

TEST_F(Failures, OfAnyOneOperationAreReportedAndSpoilNoOtherFile) {
  state.BackgroundSettings.UseLocalBackground = true;
  state.ProjectOptions.WeedFactor = "2";
  ASSERT_TRUE(Convert());
  const auto sound = system.files;

  std::size_t n = 1;
  for (;; ++n) {
    SCOPED_TRACE(n);
    faults.FailNth(n);
    const bool succeeded = Convert();
    if (faults.IsPending()) break;
    ASSERT_FALSE(succeeded);
    // Only the lack of a transform may take other writers along.
    ASSERT_TRUE(Errors().size() == 1 || !state.Transform);
    ASSERT_THAT(Lines().back(), HasSubstr("point layer"));
    for (const auto& [path, content] : sound) {
      const std::string written = system.files[path];
      ASSERT_THAT(content, StartsWith(written)) << path;
      if (written == content) continue;
      ASSERT_THAT(Errors(), Contains(ErrorOfFile(system.Files().FileName(path)))) << path;
    }
  }
  EXPECT_GT(n, 300);
}

TEST_F(Failures, OfAFullDiskShowWhenAnyFileIsClosed) {
  ASSERT_TRUE(Convert());
  for (const auto& [path, content] : std::exchange(system.files, {})) {
    faults.Clear();
    faults.Fail("close " + path);
    EXPECT_FALSE(Convert()) << path;
    EXPECT_THAT(Errors(), ElementsAre(ErrorOfFile(system.Files().FileName(path)))) << path;
  }
}

TEST_F(Failures, LeaveTheStartLineAndTheLinesWrittenSoFar) {
  map.Named("Towns").features[1].shape.points[1].X = std::nan("");
  EXPECT_FALSE(Convert());
  EXPECT_THAT(std::vector(Lines().end() - 2, Lines().end()),
              ElementsAre("Writing point layers ...", kPointError));
  EXPECT_EQ(Body("fp0.xml"),
            "<ps>\n<titles></titles>\n<p><name>One</name><c>12,40</c><v></v></p>\n");
  EXPECT_FALSE(WasWritten("fp1.xml"));
  EXPECT_FALSE(log->ProgressBar1.Visible());
  EXPECT_THAT(system.causes, ElementsAre("A number is not finite"));
}

TEST_F(Failures, OfAMissingFieldKeepTheListsBeforeItAndTheBar) {
  state.ClearRecordLists();
  state.BaseLayerSettings.AttributeGroups = {{"", {"POP", "GONE", "RATE"}}, {"", {"POP"}}};
  EXPECT_FALSE(Convert());
  EXPECT_THAT(Errors(), ElementsAre(kAttributeError));
  EXPECT_EQ(Body("b0.xml"), "<vs>\n<v><name>POP</name><values>120,,3</values></v>\n");
  EXPECT_FALSE(WasWritten("b1.xml"));
  EXPECT_TRUE(log->ProgressBar1.Visible());
}

TEST_F(Failures, FollowFromAMapThatHasChanged) {
  const struct {
    const char* change;
    std::function<void()> make;
    std::vector<std::string> errors;
  } cases[] = {
      {"a layer is gone",
       [&] { map.Named("Lakes").name = "Ponds"; },
       {kBackgroundError, kAreaError}},
      // The extent alone falls back to the first layer.
      {"the base layer is gone",
       [&] { map.Named("Counties").name = "States"; },
       {kBaseError, kAttributeError}},
      {"the raster is gone", [&] { map.layers.pop_back(); }, {kProjectError}},
      {"a layer became a raster", [&] { map.Named("Roads").image_path = "x"; }, {kLineError}},
      {"a layer has other shapes",
       [&] { map.Named("Roads").features[0].shape = Box(0, 0, 1, 1); },
       {kLineError}},
      {"a point that weeding would drop is not finite",
       [&] { map.Named("Roads").features[0].shape.points[3].X = std::nan(""); },
       {kLineError}},
      {"the extent that weeding goes by is not finite",
       [&] { map.Named("Roads").envelope.XMin = std::nan(""); },
       {kLineError}},
      {"a field is gone", [&] { map.Named("Lakes").fields[1] = {"WWW"}; }, {kAreaError}},
      {"a polygon is gone", [&] { map.Named("Counties").features.pop_back(); }, {kBaseError}},
  };
  state.BackgroundSettings.UseLocalBackground = true;
  state.ProjectOptions.WeedFactor = "2";
  const auto original = map.layers;
  for (const auto& [change, make, errors] : cases) {
    map.layers = original;
    make();
    EXPECT_FALSE(Convert()) << change;
    EXPECT_EQ(Errors(), errors) << change;
  }
}

TEST_F(Failures, OfTheExtentLeaveNoEarlierTransformInUse) {
  ASSERT_TRUE(Convert());
  for (const double right : {100.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
    map.Named("Counties").envelope.XMax = right;
    EXPECT_FALSE(Convert());
    EXPECT_THAT(Errors(), ElementsAre(kProjectError, kBaseError, kBackgroundError, kAreaError,
                                      kLineError, kPointError));
    EXPECT_EQ(Body("a.xml"), "<rs>\n");
    EXPECT_THAT(File("b0.xml"), HasSubstr("<values>120,,3</values>"));
  }
}

TEST_F(Failures, OfTheProjectFileStillLeaveEachLayerItsOwnFile) {
  state.BackgroundSettings.UseLocalBackground = true;
  faults.Fail("locate Relief");
  EXPECT_FALSE(Convert());
  for (const char* name : {"r0.xml", "r1.xml", "r2.xml"})
    EXPECT_THAT(File(name), EndsWith("</ls>\n"));
}

TEST_F(Failures, OfALayerWithoutFieldListEndItsWriterWithAMessage) {
  for (LayerData& layer : map.layers) layer.offers_field_list = false;
  EXPECT_FALSE(Convert());
  EXPECT_THAT(application->desktop.TakeMessages(),
              ElementsAre("Velorin: Error in conversion process...",
                          "Velorin: Error in base layer attribute conversion!",
                          "Velorin: Error in conversion process...",
                          "Velorin: Error in conversion process...",
                          "Velorin: Error in point layer conversion..."));
  EXPECT_THAT(Lines(),
              ElementsAre(StartsWith("Writing layers.xml file ... completed."),
                          "Writing base thematic layer attributes ...",
                          "Writing background area layers ... ", "Writing area layers ...",
                          "Writing line layers ...", kLineError, "Writing point layers ..."));
  EXPECT_EQ(Body("a.xml"), "<rs>\n");
  EXPECT_EQ(Body("fl0.xml"), "<ls>\n");
  EXPECT_EQ(Body("fp0.xml"), "<ps>\n<titles></titles>\n");

  // The line writer misses the list only when it reads a label. Messages alone still mean failure.
  map.Named("Roads").features.clear();
  EXPECT_FALSE(Convert());
  EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
}  // namespace velorin::test
