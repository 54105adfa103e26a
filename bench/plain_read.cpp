/*
 * Passes once over each layer with geometry using plain GDAL calls and adds up the seconds.
 * Opening the files and loading each layer's reference system stay outside the stopwatch, while
 * creating the transformation is inside it.
 */
#include "plain_read.h"

#include <ogrsf_frmts.h>

#include <memory>

#include "host/gdal/gdal_file.h"
#include "stopwatch.h"

namespace velorin::bench {
namespace {

void Read(OGRLayer& layer, const OGRSpatialReference& target) {
  std::unique_ptr<OGRCoordinateTransformation> projection;
  const OGRSpatialReference* source = layer.GetSpatialRef();
  // Without a source system, without a target, or with both the same, no transformation is made
  // and the geometries are only read.
  if (source != nullptr && !target.IsEmpty() && source->IsSame(&target) == 0) {
    projection.reset(OGRCreateCoordinateTransformation(source, &target));
  }
  for (const OGRFeatureUniquePtr& feature : layer) {
    OGRGeometry* geometry = feature->GetGeometryRef();
    if (projection && geometry != nullptr) geometry->transform(projection.get());
  }
}

}  // namespace

double TimePlainRead(std::span<const std::string> paths, const std::optional<std::string>& crs) {
  OGRSpatialReference target;
  if (crs) target.SetFromUserInput(crs->c_str());
  // Keeps x as longitude and y as latitude. GDAL would otherwise follow the authority's order,
  // which for EPSG:4326 puts latitude first.
  target.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);

  double seconds = 0;
  for (const std::string& path : paths) {
    host::GdalFile file{path};
    const host::GdalFile::Loan dataset = file.Borrow();
    for (OGRLayer* layer : dataset->GetLayers()) {
      if (layer->GetGeomType() == wkbNone) continue;
      // Loaded on first use, which for the converter was while opening the map.
      layer->GetSpatialRef();
      seconds += Seconds([&] { Read(*layer, target); });
    }
  }
  return seconds;
}

}  // namespace velorin::bench
