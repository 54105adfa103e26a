/*
 * Describes a georeferenced image as a map layer by its path, name, extent and reference, without
 * reading pixels. MakeRasterLayer works out the extent in the image's own reference, and the
 * layer's constructor adds that reference to the shared catalog. Projection to the map's reference
 * waits until GetEnvelope is called. The layer keeps nothing of the dataset, which may be closed
 * afterwards.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "host/gdal/layers.h"

namespace velorin::host {
namespace {

class GdalRasterLayer final : public RasterLayer {
 public:
  GdalRasterLayer(std::string path, std::string name, const Envelope& extent,
                  const OGRSpatialReference* reference,
                  const std::shared_ptr<ReferenceCatalog>& references)
      : path_{std::move(path)},
        name_{std::move(name)},
        extent_{extent},
        references_{references},
        reference_{references->Add(reference)} {}

  std::string Name() const override { return name_; }
  Envelope GetEnvelope() const override {
    // The map's reference is asked for on each call, since a layer added later may be the first to
    // supply one.
    return reference_->ProjectEnvelope(extent_, *references_->MapReference());
  }
  const SpatialReference& GetSpatialReference() const override { return *reference_; }
  std::string FilePath() const override { return path_; }

 private:
  std::string path_;
  std::string name_;
  Envelope extent_;
  std::shared_ptr<const ReferenceCatalog> references_;
  std::shared_ptr<const GdalReference> reference_;
};

// The image may be rotated or mirrored, so any corner can be an extreme.
Envelope BoundsOf(const std::array<double, 6>& to_map, double columns, double rows) {
  // For 100 columns and 50 rows, an origin of 1000 with steps of 0 and -2 gives corners at 1000
  // and 900, so the range is 900 to 1000.
  const auto range = [&](double origin, double per_column, double per_row) {
    return std::minmax({origin, origin + columns * per_column, origin + rows * per_row,
                        origin + columns * per_column + rows * per_row});
  };
  const auto [x_min, x_max] = range(to_map[0], to_map[1], to_map[2]);
  const auto [y_min, y_max] = range(to_map[3], to_map[4], to_map[5]);
  return {x_min, y_min, x_max, y_max};
}

}  // namespace

std::shared_ptr<const Layer> MakeRasterLayer(GDALDataset& dataset, const std::string& path,
                                             const std::string& name,
                                             const std::shared_ptr<ReferenceCatalog>& references) {
  std::array<double, 6> to_map{};
  // GDAL fills in a default transform even when it has none, so only the returned status tells.
  if (dataset.GetRasterCount() == 0 || dataset.GetGeoTransform(to_map.data()) != CE_None) {
    return nullptr;
  }
  const Envelope extent = BoundsOf(to_map, dataset.GetRasterXSize(), dataset.GetRasterYSize());
  return std::make_shared<GdalRasterLayer>(ToUtf8(path), name, extent, dataset.GetSpatialRef(),
                                           references);
}

}  // namespace velorin::host
