#pragma once

#include <memory>
#include <string>

#include "host/gdal/gdal_file.h"
#include "host/gdal/gdal_reference.h"
#include "platform/map/map.h"

// Layers add their references to the catalog, and later ask it for the map's.

namespace velorin::host {

// Layer `index` of the file, at `position` in the map. Null for a table without geometry.
std::shared_ptr<const Layer> MakeVectorLayer(const std::shared_ptr<GdalFile>& file, int index,
                                             std::string name, std::size_t position,
                                             const std::shared_ptr<ReferenceCatalog>& references);

// Null for a dataset without bands, or one that does not say where on the map it lies.
std::shared_ptr<const Layer> MakeRasterLayer(GDALDataset& dataset, const std::string& path,
                                             const std::string& name,
                                             const std::shared_ptr<ReferenceCatalog>& references);

}  // namespace velorin::host
