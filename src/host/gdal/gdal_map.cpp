#include "host/gdal/gdal_map.h"

#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

#include "host/gdal/layers.h"
#include "platform/system/text.h"

namespace velorin::host {
namespace {

void SetUpGdal() {
  GDALAllRegister();
  // Failures become exceptions where they matter.
  CPLSetErrorHandler(CPLQuietErrorHandler);
  // Left alone, GDAL sorts each hole behind its outer ring. Shapes are flat and keep stored order.
  CPLSetConfigOption("OGR_ORGANIZE_POLYGONS", "SKIP");
}

// The images of a file that holds several, by the names that GDAL opens them by.
std::vector<std::string> SubdatasetsOf(GDALDataset& dataset) {
  std::vector<std::string> names;
  CSLConstList metadata = dataset.GetMetadata("SUBDATASETS");
  while (const char* name = CSLFetchNameValue(
             metadata, Concat("SUBDATASET_", std::to_string(names.size() + 1), "_NAME").c_str())) {
    names.emplace_back(name);
  }
  return names;
}

class GdalMap final : public Map {
 public:
  explicit GdalMap(const std::optional<std::string>& crs) {
    if (crs) references_->SetMapReference(*crs);
  }

  void AddFile(const std::string& path) {
    const std::size_t count_before = layers_.size();
    const auto file = std::make_shared<GdalFile>(path);
    const int vector_count = file->Borrow()->GetLayerCount();
    for (int i = 0; i < vector_count; ++i)
      Add(MakeVectorLayer(file, i, layers_.size(), references_));
    const GdalFile::Loan dataset = file->Borrow();
    AddRasters(*dataset, path);
    if (layers_.size() > count_before) return;
    throw std::runtime_error{path + (dataset->GetRasterCount() > 0
                                         ? ": the image has no georeferencing or world file"
                                         : ": has no spatial layer")};
  }

  std::size_t LayerCount() const override { return layers_.size(); }
  std::shared_ptr<const Layer> LayerAt(std::size_t index) const override {
    return layers_.at(index);
  }
  std::shared_ptr<const SpatialReference> GetSpatialReference() const override {
    return references_->MapReference();
  }

 private:
  void Add(std::shared_ptr<const Layer> layer) {
    if (layer) layers_.push_back(std::move(layer));
  }

  // Named with their extension, which tells "roads.tif" from the layer of "roads.shp".
  void AddRasters(GDALDataset& dataset, const std::string& path) {
    const std::string name = std::filesystem::path{path}.filename();
    if (dataset.GetRasterCount() > 0) return Add(MakeRasterLayer(dataset, path, name, references_));
    for (const std::string& subdataset : SubdatasetsOf(dataset)) {
      GdalFile part{subdataset};
      const std::string part_name = name + ":" + subdataset.substr(subdataset.rfind(':') + 1);
      Add(MakeRasterLayer(*part.Borrow(), path, part_name, references_));
    }
  }

  std::shared_ptr<ReferenceCatalog> references_ = std::make_shared<ReferenceCatalog>();
  std::vector<std::shared_ptr<const Layer>> layers_;
};

}  // namespace

std::shared_ptr<const Map> OpenMap(std::span<const std::string> paths,
                                   const std::optional<std::string>& crs) {
  SetUpGdal();
  const auto map = std::make_shared<GdalMap>(crs);
  for (const std::string& path : paths) map->AddFile(path);
  return map;
}

}  // namespace velorin::host
