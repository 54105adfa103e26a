/*
 * Opens real files through `host::OpenMap` and checks what the converter gets to see of them:
 * fields, values, shapes, extents, names, references and symbols, and the errors for bad input.
 * Most tests write a small CSV file, let GDAL translate it into the format in question, and
 * sometimes damage the result before opening it. `Open` keeps the map in the fixture and returns
 * its first layer, so the layer from one call should not be used after the next.
 */
#include "host/gdal/gdal_map.h"

#include <gdal_priv.h>
#include <gdal_utils.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <limits>

#include "conversion/lookup.h"
#include "platform/system/text.h"
#include "support/memory_map.h"
#include "support/scratch_folder.h"

namespace velorin::test {
namespace {

using ::testing::AllOf;
using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::ThrowsMessage;
using ::testing::VariantWith;

using Texts = std::vector<std::string>;

class GdalMap : public ::testing::Test {
 protected:
  // A layer without a declared type or reference: one WKT shape on each line, then its style.
  std::string Csv(const std::string& name, const Texts& shapes, const std::string& style = "") {
    // The quotes keep the commas of a shape within one CSV cell. Quotes inside are not doubled, so
    // neither a shape nor a style may contain one.
    std::string text = "WKT,OGR_STYLE\n";
    for (const std::string& shape : shapes) Append(text, '"', shape, "\",\"", style, "\"\n");
    return folder.Write(name + ".csv", text);
  }

  std::string Translate(const std::string& source, const std::string& name,
                        const char* options = "") {
    GDALAllRegister();
    CPLStringList arguments{CSLTokenizeString(options)};
    GDALVectorTranslateOptions* parsed = GDALVectorTranslateOptionsNew(arguments.List(), nullptr);
    GDALDatasetH input = GDALOpenEx(source.c_str(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr);
    // Closing the returned dataset is what completes the file on disk, so it has to happen before
    // the path is used. The input stays open until the translation is done.
    GDALClose(GDALVectorTranslate((folder / name).c_str(), nullptr, 1, &input, parsed, nullptr));
    GDALClose(input);
    GDALVectorTranslateOptionsFree(parsed);
    return folder / name;
  }

  // A point at 15 degrees east on the equator, unless the reference means it otherwise.
  std::string PointIn(const std::string& name, const std::string& crs) {
    // The inner quotes keep a definition such as "+proj=utm +zone=33" together when `Translate`
    // splits the options at spaces.
    const std::string options = crs.empty() ? "" : Concat("-a_srs \"", crs, "\"");
    return Translate(Csv("point", {"POINT (15 0)"}), name, options.c_str());
  }

  void CutInHalf(const std::string& name) const {
    std::filesystem::resize_file(folder / name, std::filesystem::file_size(folder / name) / 2);
  }

  const FeatureLayer& Open(const Texts& paths, const std::optional<std::string>& crs = {}) {
    map = host::OpenMap(paths, crs);
    return LayerAs<FeatureLayer>(*map->LayerAt(0));
  }

  // Reads to the end, so damage behind the first features surfaces here as well. Features without
  // a usable shape add an empty entry, which keeps the indices in step with the file.
  static std::vector<Shape> ShapesOf(const FeatureLayer& layer) {
    std::vector<Shape> shapes;
    const auto cursor = layer.GetFeatureClass().Search({});
    while (const Feature* feature = cursor->Next()) feature->CopyShape(shapes.emplace_back());
    return shapes;
  }

  // Declared before `map`, and so destroyed after it: the files are still there while the map
  // closes.
  ScratchFolder folder;
  std::shared_ptr<const Map> map;
};

TEST_F(GdalMap, DeliversFieldsAndValues) {
  // The .csvt file gives the column types and is found by its name, so it has to be there before
  // the table is opened.
  folder.Write("table.csvt", "WKT,Integer,Integer64,Real,Real(Float32),String,Date,String");
  const FeatureLayer& layer =
      Open({folder.Write("table.csv",
                         "WKT,FID,big,real,single,Stra\xDF,day,text\n"
                         "POINT (1 2),7,9007199254740993,0.5,0.1,\x80 caf\xE9,1901-02-03,北\n")});
  const FieldList& fields = *layer.GetFieldList();
  // The object id and the shape come first, then the table's own columns. The column called FID
  // clashes with the object id and becomes FID_1. The flag is true for the numeric fields only.
  EXPECT_THAT(fields,
              ElementsAre(FieldsAre("FID", true), FieldsAre("Shape", false), ::testing::_,
                          FieldsAre("FID_1", true), FieldsAre("big", true), FieldsAre("real", true),
                          FieldsAre("single", true), FieldsAre("Straß", false),
                          FieldsAre("day", false), FieldsAre("text", false)));

  const auto cursor = layer.GetFeatureClass().Search({});
  const Feature& first = *cursor->Next();
  EXPECT_THAT(first.Value(3), VariantWith<std::int64_t>(7));
  // This is one more than 2 to the power of 53. On its way through a double it would become
  // 9007199254740992.
  EXPECT_THAT(first.Value(4), VariantWith<std::int64_t>(9007199254740993));
  EXPECT_THAT(first.Value(5), VariantWith<double>(0.5));
  EXPECT_THAT(first.Value(6), VariantWith<float>(0.1F));
  // The bytes 80 and E9 are the Windows-1252 forms of € and é, while 北 in the same row is UTF-8.
  // The encoding is therefore judged text by text and not once for the file.
  EXPECT_THAT(first.Value(7), VariantWith<std::string_view>("€ café"));
  EXPECT_THAT(*std::get<DateTime>(first.Value(8)).date, FieldsAre(1901, 2, 3));
  EXPECT_THAT(first.Value(9), VariantWith<std::string_view>("北"));
}

TEST_F(GdalMap, DeliversUnsetAndNullCellsOfAnyTypeAsNull) {
  folder.Write("table.csvt", "WKT,Integer,Integer64,Real,Date");
  const std::string unset = folder.Write("table.csv", "WKT,small,big,real,day\nPOINT (1 2),,,,\n");
  // The same empty cells are read twice, from CSV and as they are stored in a GeoPackage. Fields 3
  // to 6 are the four typed columns, behind the object id, the shape and the WKT text.
  for (const std::string& path : {unset, Translate(unset, "null.gpkg")}) {
    const auto cursor = Open({path}).GetFeatureClass().Search({});
    const Feature& feature = *cursor->Next();
    for (std::size_t field = 3; field <= 6; ++field) {
      EXPECT_TRUE(std::holds_alternative<Null>(feature.Value(field))) << path << ", " << field;
    }
  }
}

TEST_F(GdalMap, FlattensShapesOfTheLayersDimension) {
  const FeatureLayer& layer = Open({Csv(
      "mixed",
      {"", "POLYGON Z ((0 0 5,0 1 5,1 1 5,1 0 5))",
       "MULTIPOLYGON (((0 0,0 9,9 9,9 0,0 0),(1 1,1 2,2 2,2 1,1 1)),((0 0,0 1,1 1,1 0,0 0)))",
       "LINESTRING (0 0,1 1)", "GEOMETRYCOLLECTION (POINT (5 5),POLYGON ((0 0,0 1,1 1,1 0,0 0)))",
       "CURVEPOLYGON (CIRCULARSTRING (0 0,2 0,0 0))", "TIN (((0 0,0 1,1 1,0 0)))"})});
  // Most of the shapes are polygons, so this is a polygon layer. The line does not fit it and
  // arrives as an empty shape, but its feature keeps its place.
  EXPECT_EQ(layer.GetFeatureClass().GetShapeType(), ShapeType::kPolygon);
  const std::vector<Shape> shapes = ShapesOf(layer);
  ASSERT_EQ(shapes.size(), 7);
  EXPECT_TRUE(shapes[0].IsEmpty());
  // The heights are dropped. The ring is left open in this text and closed in the collection
  // further on, yet both have to give the same points.
  EXPECT_EQ(shapes[1].points, Ring(0, 0, 1, 1));
  // Outer rings and holes become parts of one flat list. Three rings of five points each start at
  // 0, 5 and 10.
  EXPECT_THAT(shapes[2].part_starts, ElementsAre(0, 5, 10));
  EXPECT_TRUE(shapes[3].IsEmpty());
  EXPECT_EQ(shapes[4].points, Ring(0, 0, 1, 1));
  // The arc is replaced by many short straight lines, as a shape holds only points.
  EXPECT_GT(shapes[5].points.size(), 20);
  EXPECT_EQ(shapes[6].points.size(), 4);
}

TEST_F(GdalMap, ReadsEachFormatWithIndependentCursorsAndLeavesNoFileBehind) {
  const std::string source =
      Csv("lines", {"MULTILINESTRING ((0 0,1 1),(2 2,3 3))", "LINESTRING (4 4,5 5)"});
  for (const char* name : {"a.shp", "a.gpkg", "a.geojson", "a.gml", "a.mif"}) {
    SCOPED_TRACE(name);
    const std::string path = Translate(source, name);
    // Without its schema a GML file has to be examined by GDAL, which can leave a .gfs file beside
    // the data. The check after the loop makes sure that none remains. For the other formats there
    // is nothing to remove.
    std::filesystem::remove(folder / "a.xsd");
    const FeatureLayer& layer = Open({path});
    const FeatureClass& features = layer.GetFeatureClass();
    EXPECT_EQ(features.GetShapeType(), ShapeType::kPolyline);

    // A cursor is abandoned after one feature and without fields. The searches that follow must
    // start from the beginning and deliver everything all the same.
    features.Search({.fields = std::vector<std::size_t>{}})->Next();
    const auto cursor = features.Search({});
    cursor->Next();
    // Another full read, the count and the extent all run while `cursor` stands after the first
    // feature. If they shared its reading position, it would not go on with the second one below.
    EXPECT_EQ(ShapesOf(layer).at(0).PartCount(), 2);
    EXPECT_EQ(features.FeatureCount(), 2);
    EXPECT_THAT(features.Extent(), FieldsAre(0, 0, 5, 5));
    Shape second;
    cursor->Next()->CopyShape(second);
    EXPECT_EQ(second.points, (std::vector<Point>{{4, 4}, {5, 5}}));
    EXPECT_EQ(cursor->Next(), nullptr);
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "a.gfs"));
}

// An empty field list asks for no values at all, which lets the reader leave out columns. In the
// first file a column has the name by which GDAL knows the geometry itself; in the second the
// geometry is made from the WKT column. Leaving out either one blindly would lose the shape.
TEST_F(GdalMap, AQueryNeverChangesWhichFeaturesAndShapesArrive) {
  const std::string odd =
      Translate(folder.Write("odd.csv", "WKT,OGR_GEOMETRY\nPOINT (1 1),a\n"), "odd.gpkg");
  const std::string from_a_field =
      folder.Write("field.vrt", "<OGRVRTDataSource><OGRVRTLayer name='odd'><SrcDataSource>" + odd +
                                    "</SrcDataSource><GeometryField encoding='WKT' field='WKT'/>"
                                    "</OGRVRTLayer></OGRVRTDataSource>");
  for (const std::string& path : {odd, from_a_field}) {
    const auto cursor =
        Open({path}).GetFeatureClass().Search({.fields = std::vector<std::size_t>{}});
    Shape shape;
    cursor->Next()->CopyShape(shape);
    EXPECT_THAT(shape.points, ElementsAre(Point{1, 1})) << path;
  }
}

TEST_F(GdalMap, ReadsEachShapefileInItsOwnEncodingAloneAndInAFolder) {
  // Half a character at the end of a text is dropped: Łód followed by a lone C5 gives Łód. A lone
  // E9 after plain letters is taken as é instead, even in the file that wrongly declares UTF-8.
  const struct {
    const char* name;
    const char* declared;
    std::string bytes;
    const char* text;
  } cases[] = {
      {"ansi", "", "\x8A\x80", "Š€"},
      {"cyrillic", "1251", "\xC6\xF3\xEA", "Жук"},
      {"cut", "UTF-8", "Łód\xC5", "Łód"},
      {"cut_after_ascii", "UTF-8", "Osak\xE5\x8C", "Osak"},
      {"cut_undeclared", "", "北\xE4\xBA", "北"},
      {"ansi_like_a_cut", "", "Mouli\xE9", "Moulié"},
      {"wrongly_declared", "UTF-8", "caf\xE9", "café"},
  };
  std::filesystem::create_directory(folder / "all");
  folder.Write("a.csvt", "WKT,String(6)");
  for (const auto& [name, declared, bytes, text] : cases) {
    const std::string stem = Concat("all/", name);
    // The placeholder is as long as the real bytes, so overwriting it later changes neither the
    // record length nor any offset in the table. `rfind` is used because the records stand at the
    // end of the file.
    const std::string placeholder(bytes.size(), '#');
    Translate(folder.Write("a.csv", Concat("WKT,text\nPOINT (1 1),", placeholder, "\n")),
              stem + ".shp", "-select text");
    std::string table = folder.Read(stem + ".dbf");
    table[29] = 87;  // The language id that says only "ANSI".
    folder.Write(stem + ".dbf", table.replace(table.rfind(placeholder), bytes.size(), bytes));
    if (*declared != '\0') folder.Write(stem + ".cpg", declared);
  }
  // A second loop, so that the folder holds all seven files before it is opened. Reading one of
  // them must not affect the encoding of its neighbours.
  for (const auto& [name, declared, bytes, text] : cases) {
    for (const std::string& path : {Concat("all/", name, ".shp"), Concat("all")}) {
      Open({folder / path});
      const auto layer = RequireLayer(*map, name);
      // Only the column `text` was selected, so it is field 2, after the object id and the shape.
      EXPECT_THAT(LayerAs<FeatureLayer>(*layer).GetFeatureClass().Search({})->Next()->Value(2),
                  VariantWith<std::string_view>(text))
          << name << " in " << path;
    }
  }
}

TEST_F(GdalMap, ReportsACutOffFileEachTimeReadingGetsThere) {
  const std::string source = Csv("lines", Texts(50, "LINESTRING (0 0,1 1)"));
  for (const auto& [name, damaged] :
       {std::pair{"a.shp", "a.shp"}, {"b.shp", "b.dbf"}, {"c.gml", "c.gml"}}) {
    const std::string path = Translate(source, name, "-nlt LINESTRING");
    CutInHalf(damaged);
    const FeatureLayer& layer = Open({path});
    // The second attempt must fail like the first and not pass for a shorter, complete layer. The
    // message names the path that was opened, even where the damaged file is the .dbf beside it.
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_THAT([&] { ShapesOf(layer); }, ThrowsMessage<std::runtime_error>(HasSubstr(path)));
    }
  }
}

TEST_F(GdalMap, NeverTakesADamagedGmlFileForEmpty) {
  std::string text = "WKT,name\n";
  for (const char* name : {"first", "second", "third", "fourth"})
    Append(text, "POINT (1 1),", name, "\n");
  const std::string source = folder.Write("towns.csv", text);
  for (const char* type : {"-nlt POINT", "-nlt GEOMETRY"}) {
    const std::string path = Translate(source, "towns.gml", type);
    text = folder.Read("towns.gml");
    // Puts a bare ampersand into the third name, which XML does not allow. Two sound features come
    // before it, so the damage shows only when reading gets that far.
    folder.Write("towns.gml", text.replace(text.find("third"), 1, "& "));
    const auto is_reported = ThrowsMessage<std::runtime_error>(HasSubstr("not well-formed"));

    const FeatureLayer& layer = Open({path});
    // Reads one feature and stops, which raises no error. The full read after it still has to.
    layer.GetFeatureClass().Search({})->Next();
    EXPECT_THAT([&] { ShapesOf(layer); }, is_reported) << type;

    // Without the schema the file may already be examined on opening, so `Open` is inside the
    // checked call this time.
    std::filesystem::remove(folder / "towns.xsd");
    EXPECT_THAT([&] { ShapesOf(Open({path})); }, is_reported) << type;
    // Makes room for the next round, which writes the same file name with another geometry type.
    std::filesystem::remove(path);
  }
}

TEST_F(GdalMap, GivesEachLayerANameOfItsOwn) {
  for (const char* year : {"2019", "2020"}) std::filesystem::create_directory(folder / year);
  const std::string image = R"(<VRTDataset rasterXSize="1" rasterYSize="1">
    <GeoTransform>0, 1, 0, 0, 0, -1</GeoTransform><VRTRasterBand band="1"/></VRTDataset>)";
  const std::string later = PointIn("2020/tracts.shp", "");
  // The order matters, because the first layer keeps the plain name. Later ones add the file with
  // its folder, and a number if that is taken as well, as when one file is opened twice. A layer
  // whose name differs from that of its file, such as point, needs only the file name.
  Open({PointIn("2019/tracts.shp", ""), later, later, folder / "2020/", PointIn("a.gpkg", ""),
        PointIn("b.gpkg", ""), folder.Write("2019/relief.vrt", image),
        folder.Write("relief.vrt", image)});
  Texts names;
  for (std::size_t i = 0; i < map->LayerCount(); ++i) names.push_back(map->LayerAt(i)->Name());
  EXPECT_THAT(names,
              ElementsAre("tracts", "tracts (2020/tracts.shp)", "tracts (2020/tracts.shp, 2)",
                          "tracts (2020)", "point", "point (b.gpkg)", "relief.vrt",
                          MatchesRegex(R"(relief.vrt \(velorin-test-.{6}/relief.vrt\))")));
}

TEST_F(GdalMap, TypesAMixedLayerByMostOfItsShapes) {
  const std::string point = "POINT (9 9)";
  const std::string line = "LINESTRING (0 0,1 1)";
  const std::string polygon = "POLYGON ((0 0,0 1,1 1,0 0))";
  // Empty shapes do not vote: in the second case the two lines win, though three entries are empty
  // or polygons. Points and multipoints count together, 3 against 2 lines in the third case. On a
  // tie of one point and one polygon the polygon wins, and with nothing to count there is no type.
  const std::pair<Texts, ShapeType> cases[] = {
      {{point, polygon, polygon}, ShapeType::kPolygon},
      {{polygon, "", "POLYGON EMPTY", line, line}, ShapeType::kPolyline},
      {{line, line, point, point, "MULTIPOINT (1 1)"}, ShapeType::kMultipoint},
      {{point, polygon}, ShapeType::kPolygon},
      {{""}, ShapeType::kNone},
  };
  for (const auto& [shapes, type] : cases) {
    EXPECT_EQ(Open({Csv("mixed", shapes)}).GetFeatureClass().GetShapeType(), type)
        << Join(shapes, " ");
  }
}

TEST_F(GdalMap, MeasuresTheShapesWhereTheStatedExtentIsWrong) {
  const std::string polygon = "POLYGON ((1 2,1 4,3 4,1 2))";
  const std::string sound = Csv("sound", {polygon});

  // Changes a GeoPackage behind the back of its stored extent. The dataset closes at the end of
  // the statement, so the change is on disk before the path is returned.
  const auto edited = [&](const char* name, const Texts& shapes, const char* sql) {
    std::string path = Translate(Csv("layer", shapes), name);
    GDALDatasetUniquePtr {
      GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_UPDATE)
      } -> ExecuteSQL(sql, nullptr, nullptr);
    return path;
  };
  const std::string deleted = edited("deleted.gpkg", {polygon, "POLYGON ((1 2,1 4,90 4,1 2))"},
                                     "DELETE FROM layer WHERE fid = 2");
  // The stored extent ends at 2,3, but the second polygon reaches 3,4. Using the stored one would
  // cut it off.
  const std::string grown =
      edited("grown.gpkg", {"POLYGON ((1 2,1 3,2 3,1 2))", "POLYGON ((2.5 3.5,2.5 4,3 4,2.5 3.5))"},
             "UPDATE gpkg_contents SET max_x = 2, max_y = 3");
  const std::string open_ring =
      Translate(Csv("open", {"POLYGON ((1 2,1 4,3 4,3 2))"}), "open.gpkg", "-nlt MULTIPOLYGON");
  const std::string mixed = Csv("mixed", {polygon, polygon, "POINT (50 50)"});

  const std::string no_header = Translate(sound, "nan.shp");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The bounding box in a shapefile header starts here. The .shx file has the same header, so both
  // get the value that is not a number.
  constexpr std::size_t kXMinOffset = 36;
  for (const char* name : {"nan.shp", "nan.shx"}) {
    folder.Write(name, folder.Read(name).replace(kXMinOffset, sizeof nan,
                                                 reinterpret_cast<const char*>(&nan), sizeof nan));
  }

  const std::string stated = folder.Write(
      "nan.vrt",
      "<OGRVRTDataSource><OGRVRTLayer name='sound'><SrcDataSource>" + sound +
          "</SrcDataSource><ExtentXMin>nan</ExtentXMin><ExtentYMin>0</ExtentYMin>"
          "<ExtentXMax>9</ExtentXMax><ExtentYMax>9</ExtentYMax></OGRVRTLayer></OGRVRTDataSource>");

  for (const std::string& path :
       {deleted, grown, open_ring, no_header, stated, mixed, Translate(mixed, "mixed.gpkg")}) {
    // The point at 50,50 in the mixed files must not widen the extent, because it is dropped from
    // a polygon layer.
    const FeatureLayer& layer = Open({path});
    EXPECT_THAT(layer.GetEnvelope(), FieldsAre(1, 2, 3, 4)) << path;
    // Measuring reads through the layer, and a search afterwards still has to begin with the first
    // feature.
    EXPECT_EQ(ShapesOf(layer).at(0).points.at(0), (Point{1, 2})) << path;
  }
  // This extent covers the shape and is only 0.001 too wide, so it is used as stated.
  const std::string rounded =
      edited("rounded.gpkg", {polygon}, "UPDATE gpkg_contents SET max_x = 3.001");
  EXPECT_THAT(Open({rounded}).GetEnvelope(), FieldsAre(1, 2, 3.001, 4));
}

TEST_F(GdalMap, MeasuresALargeProjectedLayerByItsShapes) {
  // Two coasts of 150,000 points each, either side of the date line. East of both lies a speck
  // that is at no extreme in degrees.
  const auto coast = [](const char* longitude) {
    // The coast runs south from -17 to -18 degrees, with the closing point making 150,001. At this
    // size, measuring only a part of the points or just the corners of the box in degrees could
    // miss the speck.
    std::string line = "LINESTRING (";
    for (int i = 0; i < 150'000; ++i)
      Append(line, longitude, " ", std::to_string(-17 - i / 150'000.0), ",");
    return Concat(line, longitude, " -18)");
  };
  const std::string shapes =
      Csv("islands", {coast("179"), coast("-179.9"), "LINESTRING (-179 -17.5,-179 -17.501)"});
  const Envelope bounds =
      Open({Translate(shapes, "islands.gpkg", "-a_srs EPSG:4326")}, "EPSG:3460").GetEnvelope();
  // The speck is two degrees east of the first coast, about 212 km at this latitude. The two
  // coasts alone are 1.1 degrees apart, roughly 117 km, so a missed speck fails clearly. The
  // height is one degree of latitude.
  EXPECT_NEAR(bounds.Width(), 212'400, 500);
  EXPECT_NEAR(bounds.Height(), 111'400, 500);
}

TEST_F(GdalMap, NamesReferencesAsTheConverterExpects) {
  // The converter reads the zone after the last underscore, so a UTM name that does not end in its
  // zone gets it appended, as in UTM_North_18N. A definition without a code is "unknown" with code
  // 0, while "Unknown" with a capital means no reference at all and stops the converter from
  // projecting.
  const struct {
    const char* file;
    const char* crs;
    const char* name;
    int code;
  } cases[] = {
      {"a.shp", "EPSG:4326", "GCS_WGS_1984", 4326},
      {"b.gpkg", "EPSG:4979", "GCS_WGS_1984", 4326},
      {"c.geojson", "EPSG:32633", "WGS_1984_UTM_Zone_33N", 32633},
      {"k.gpkg", "EPSG:32733", "WGS_1984_UTM_Zone_33S", 32733},
      {"d.gpkg", "EPSG:7844", "GCS_GDA2020", 7844},
      {"e.gpkg", "+proj=laea +lat_0=12 +lon_0=34 +datum=WGS84", "unknown", 0},
      {"i.gpkg", "+proj=utm +zone=33 +datum=WGS84", "WGS_1984_UTM_Zone_33N", 32633},
      {"l.gpkg", "+proj=utm +zone=18 +a=6378000 +b=6357000 +title=UTM_North", "UTM_North_18N", 0},
      {"m.gpkg", "EPSG:4647", "ETRS_1989_UTM_Zone_N32_32N", 4647},
      {"n.shp", "EPSG:5650", "ETRS_1989_UTM_Zone_33N_zE-N_33N", 5650},
      {"j.gpkg", "OGC:CRS84", "GCS_WGS_1984", 4326},
      {"f.gpkg", "", "Unknown", 0},
      {"g.shp", "", "Unknown", 0},
  };
  for (const auto& [file, crs, name, code] : cases) {
    Open({PointIn(file, crs)});
    EXPECT_EQ(map->GetSpatialReference()->Name(), name) << crs;
    EXPECT_EQ(map->GetSpatialReference()->Code(), code) << crs;
  }

  // The first layer here has no reference, so the map takes that of the second. Two different
  // definitions would both be called "unknown"; the later one becomes "unknown (2)", because the
  // converter does not project between equal names. The two layers in WGS 84 rightly share theirs.
  Open({folder / "g.shp", folder / "e.gpkg", PointIn("h.gpkg", "+proj=laea +lat_0=56 +datum=WGS84"),
        folder / "a.shp", folder / "b.gpkg"});
  Texts names{map->GetSpatialReference()->Name()};
  for (std::size_t i = 0; i < map->LayerCount(); ++i) {
    names.push_back(map->LayerAt(i)->GetSpatialReference().Name());
  }
  EXPECT_THAT(names, ElementsAre("unknown", "Unknown", "unknown", "unknown (2)", "GCS_WGS_1984",
                                 "GCS_WGS_1984"));
}

TEST_F(GdalMap, ProjectsPointsAndEnvelopesEastFirst) {
  const FeatureLayer& layer = Open({PointIn("a.gpkg", "EPSG:4326")}, "EPSG:32633");
  const auto near = [](double value) { return DoubleNear(value, 1e-3); };
  // 15 degrees east is the middle of zone 33, where the easting is 500,000, and the equator has
  // northing 0. EPSG:4326 defines latitude first, so without a swap 15,0 would be taken for 15
  // degrees north.
  EXPECT_THAT(layer.GetEnvelope(), FieldsAre(near(500'000), near(0), near(500'000), near(0)));

  const auto projection = layer.GetSpatialReference().ProjectionTo(*map->GetSpatialReference());
  // The last of many points is checked, so a projection that handles only the first ones fails.
  std::vector<Point> points(3000, {15, 0});
  projection->Apply(points);
  EXPECT_THAT(points.back(), FieldsAre(near(500'000), near(0)));
  // There is no latitude of 95, and one such point has to fail the call even though the other is
  // good.
  points = {{15, 0}, {15, 95}};
  EXPECT_THROW(projection->Apply(points), std::runtime_error);

  const auto in_degrees = [&](const std::string& name, const char* shape) {
    return Translate(Csv("shape", {shape}), name, "-a_srs EPSG:4326");
  };
  // The pole is infinitely far away in this projection. The extent has to be refused, not returned
  // with a useless number.
  const std::string pole = in_degrees("pole.gpkg", "POINT (0 -90)");
  EXPECT_THROW(Open({pole}, "EPSG:3857").GetEnvelope(), std::runtime_error);
  // Two degrees across the date line, not the whole world between its sides.
  const std::string islands = in_degrees("islands.gpkg", "MULTIPOINT (179 -17,-179 -18)");
  EXPECT_NEAR(Open({islands}, "EPSG:3460").GetEnvelope().Width(), 212'000, 2'000);
}

TEST_F(GdalMap, PlacesARasterInTheMapsReference) {
  const std::string path =
      folder.Write("image.vrt", R"(<VRTDataset rasterXSize="20" rasterYSize="10">
    <SRS>EPSG:32633</SRS><GeoTransform>500000, 1000, 0, 10000, 0, -1000</GeoTransform>
    <VRTRasterBand dataType="Byte" band="1"/></VRTDataset>)");
  map = host::OpenMap(Texts{path}, "EPSG:4326");
  const auto near = [](double value) { return DoubleNear(value, 1e-3); };
  EXPECT_EQ(LayerAs<RasterLayer>(*map->LayerAt(0)).FilePath(), path);
  // The image covers 20 by 10 pixels of 1000 m, from the equator up. That makes 20 km or about
  // 0.18 degrees across and 10 km or 0.09 degrees up.
  EXPECT_THAT(map->LayerAt(0)->GetEnvelope(),
              FieldsAre(near(15), near(0), near(15.18), near(0.09)));
}

TEST_F(GdalMap, TakesSymbolsFromFeatureStyles) {
  // Gives the symbol of the only feature in a new one-shape layer, so each check below opens its
  // own map.
  const auto symbol = [&](const char* shape, const char* style) {
    const FeatureLayer& layer = Open({Csv("styled", {shape}, style)});
    return layer.GetRenderer().SymbolFor(*layer.GetFeatureClass().Search({})->Next());
  };
  const char* polygon = "POLYGON ((0 0,0 1,1 1,0 0))";
  const Color red{255, 0, 0};
  const Color blue{0, 0, 255};

  const auto fill =
      std::get<FillSymbol>(symbol(polygon, "BRUSH(fc:#FF000080);PEN(c:#0000FF,w:2px)"));
  // The last two digits of the fill colour are its opacity, which is dropped.
  EXPECT_EQ(fill.color, red);
  EXPECT_THAT(fill.outline.value(), FieldsAre(blue, DoubleNear(2, 1e-9)));
  // A brush without a pen means a fill without an outline. An unreadable style, checked next,
  // falls back to a symbol that has one.
  EXPECT_FALSE(std::get<FillSymbol>(symbol(polygon, "BRUSH(fc:#FF0000)")).outline);
  EXPECT_TRUE(std::get<FillSymbol>(symbol(polygon, "nonsense(")).outline);
  // Widths are given in points: 25.4 mm is one inch, or 72 points.
  EXPECT_THAT(std::get<LineSymbol>(symbol("LINESTRING (0 0,1 1)", "PEN(c:#FF0000,w:25.4mm)")),
              FieldsAre(red, DoubleNear(72, 0.01)));
  EXPECT_THAT(
      std::get<SimpleMarkerSymbol>(symbol("POINT (0 0)", "SYMBOL(c:#FF0000,o:#0000FF,s:6pt)")),
      FieldsAre(red, DoubleNear(6, 1e-9), blue, 1));
  EXPECT_TRUE(
      std::holds_alternative<PictureMarkerSymbol>(symbol("POINT (0 0)", "SYMBOL(id:pin.png)")));
}

TEST_F(GdalMap, RefusesBadInputByName) {
  PointIn("a.shp", "EPSG:4326");
  // The .prj file is there but unreadable. That has to be an error, as going on with an unknown
  // reference would leave the layer unprojected.
  CutInHalf("a.prj");
  std::filesystem::create_directory(folder / "all");
  PointIn("all/b.shp", "EPSG:4326");
  PointIn("all/c.shp", "EPSG:4326");
  folder.Write("all/b.dbf", "cut");
  // Each message has to name the path the user gave along with the cause. One damaged table makes
  // the whole folder fail, though c.shp in it is sound, and the .vrt case must also name the
  // missing source it points to.
  const std::pair<std::string, const char*> cases[] = {
      {folder / "a.shp", "spatial reference"},
      {folder / "all/b.shp", "b.dbf"},
      {folder / "all", "b.dbf"},
      {folder / "missing.shp", "No such file"},
      {folder.Write("notes.txt", "hello"), "not recognized"},
      {folder.Write("table.csv", "a,b\n1,2\n"), "no spatial layer"},
      {folder.Write("photo.pgm", "P5 1 1 255\n.........."), "no georeferencing"},
      {folder.Write("view.vrt",
                    "<OGRVRTDataSource><OGRVRTLayer name='a'><SrcDataSource>gone.shp"
                    "</SrcDataSource></OGRVRTLayer></OGRVRTDataSource>"),
       "gone.shp"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Open({bad.first}); }, ThrowsMessage<std::runtime_error>(AllOf(
                                                HasSubstr(bad.first), HasSubstr(bad.second))));
  }
  // The reference is checked even without a file to open, and the message names the option it came
  // from.
  EXPECT_THAT([&] { Open({}, "EPSG:1"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("--crs EPSG:1")));
}

}  // namespace
}  // namespace velorin::test
