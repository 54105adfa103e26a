// velorin-bench-data polygons|lines COUNT FILE.shp: writes a shapefile for the benchmark.

#include <ogrsf_frmts.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "host/command_line.h"
#include "host/gdal/error_trap.h"

namespace velorin::bench {
namespace {

constexpr int kValueFields = 8;
constexpr int kPolygonVertices = 50;
constexpr int kLineVertices = 4;

// The same data on every run.
double Random(double from, double to) {
  // One generator serves all calls, so adding, removing or reordering a call changes all the
  // values after it.
  static std::mt19937 generator{1};
  return std::uniform_real_distribution{from, to}(generator);
}

OGRGeometry* MakePolygon(double x, double y, double cell) {
  OGRLinearRing ring;
  for (int i = 0; i < kPolygonVertices; ++i) {
    // The negative angle runs clockwise, the direction that shapefiles use for outer rings.
    const double angle = -2 * std::numbers::pi * i / kPolygonVertices;
    // At most half a cell, so neighbours, whose centres are one cell apart, cannot overlap. With a
    // cell of 1, each vertex is between 0.35 and 0.5 from the centre.
    const double radius = cell * Random(0.35, 0.5);
    ring.addPoint(x + radius * std::cos(angle), y + radius * std::sin(angle));
  }
  // Repeats the first point at the end, which makes 51 points.
  ring.closeRings();
  auto* polygon = new OGRPolygon;
  // addRing copies the ring, so a local one will do. The polygon itself passes to the caller.
  polygon->addRing(&ring);
  return polygon;
}

OGRGeometry* MakeLine(double x, double y, double cell) {
  auto* line = new OGRLineString;
  for (int i = 0; i < kLineVertices; ++i) {
    // The four vertices are at 0, 0.25, 0.5 and 0.75 of the cell's width, so a line ends before
    // the next column begins.
    line->addPoint(x + cell * i / kLineVertices, y + cell * Random(-0.5, 0.5));
  }
  return line;
}

OGRLayer& CreateLayer(GDALDataset& dataset, bool polygons, const host::ErrorTrap& trap) {
  OGRSpatialReference wgs84;
  wgs84.importFromEPSG(4326);
  OGRLayer* layer = dataset.CreateLayer("data", &wgs84, polygons ? wkbPolygon : wkbLineString);
  if (layer == nullptr) trap.Fail("cannot create a layer");
  OGRFieldDefn name{"NAME", OFTString};
  name.SetWidth(24);
  layer->CreateField(&name);
  // Only polygons get value fields. A line layer has just NAME, and the field loop in Run then has
  // nothing to fill.
  for (int i = 0; polygons && i < kValueFields; ++i) {
    OGRFieldDefn value{("VALUE" + std::to_string(i)).c_str(), OFTReal};
    layer->CreateField(&value);
  }
  // The layer belongs to the dataset, so the reference is good only until the dataset is closed.
  return *layer;
}

int Run(std::span<const char* const> arguments) {
  // The program's own name is counted as the first of the four.
  if (arguments.size() != 4) throw std::invalid_argument{"expected polygons|lines COUNT FILE.shp"};
  const bool polygons = std::string{arguments[1]} == "polygons";
  const int count = std::stoi(arguments[2]);

  GDALAllRegister();
  const host::ErrorTrap trap{arguments[3]};
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
  GDALDatasetUniquePtr dataset{driver->Create(arguments[3], 0, 0, 0, GDT_Unknown, nullptr)};
  if (!dataset) trap.Fail("cannot be created");
  OGRLayer& layer = CreateLayer(*dataset, polygons, trap);

  // A square of four degrees in UTM zone 33 north.
  const auto columns = static_cast<int>(std::ceil(std::sqrt(count)));
  const double cell = 4.0 / columns;
  for (int i = 0; i < count; ++i) {
    OGRFeature feature{layer.GetLayerDefn()};
    feature.SetField(0, ("Feature " + std::to_string(i)).c_str());
    for (int field = 1; field < feature.GetFieldCount(); ++field) {
      feature.SetField(field, Random(0, 100'000));
    }
    const int row = i / columns;
    const double x = 13 + cell * (i % columns);
    const double y = 45 + cell * row;
    // The feature takes ownership of the geometry and frees it at the end of each round.
    feature.SetGeometryDirectly(polygons ? MakePolygon(x, y, cell) : MakeLine(x, y, cell));
    if (layer.CreateFeature(&feature) != OGRERR_NONE) trap.Fail("cannot write a feature");
  }
  // Closing the dataset writes what is still buffered, so errors can arise as late as here. The
  // check has to come after it.
  dataset.reset();
  trap.Check();
  return 0;
}

}  // namespace
}  // namespace velorin::bench

int main(int argc, char** argv) {
  using namespace velorin;
  return host::RunMain("velorin-bench-data", bench::Run, {argv, static_cast<std::size_t>(argc)});
}
