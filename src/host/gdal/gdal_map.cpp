#include "host/gdal/gdal_map.h"

#include <ogrsf_frmts.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

#include "host/gdal/layers.h"
#include "platform/system/text.h"

namespace velorin::host {
namespace {

namespace fs = std::filesystem;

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

// Of a table whose header is damaged GDAL says nothing, and offers the layer without fields.
void RequireSoundTables(const std::string& path, GDALDataset& shapefiles) {
  const CPLStringList opened{shapefiles.GetFileList()};
  for (int i = 0; i < opened.size(); ++i) {
    if (!EQUAL(CPLGetExtension(opened[i]), "shp")) continue;
    for (const char* extension : {".dbf", ".DBF"}) {
      const std::string table = fs::path{opened[i]}.replace_extension(extension);
      if (fs::exists(table) && opened.FindString(table.c_str()) < 0) {
        throw std::runtime_error{Concat(path, ": cannot read ", table)};
      }
    }
  }
}

// Such a table names no code page. GDAL takes it for Latin-1, which loses the euro sign, quotation
// marks and several letters.
bool SaysOnlyAnsi(OGRLayer& layer) {
  const char* language = layer.GetMetadataItem("LDID_VALUE", "SHAPEFILE");
  return language != nullptr && EQUAL(language, "87") &&
         layer.GetMetadataItem("CPG_VALUE", "SHAPEFILE") == nullptr;
}

// As little of the path's end as tells it from the others: "b.gpx", "2020/tracts.shp".
std::string TellingEnd(const std::string& path, std::span<const std::string> all_paths) {
  const auto plain = [](const std::string& any) {
    return (fs::path{"/"} / any / "").lexically_normal().parent_path().string();
  };
  const std::string own = plain(path);
  std::size_t start = own.rfind('/');
  const auto ends_alike = [&](const std::string& other) {
    return plain(other) != own && plain(other).ends_with(own.substr(start));
  };
  while (start > 0 && std::ranges::any_of(all_paths, ends_alike)) start = own.rfind('/', start - 1);
  return own.substr(start + 1);
}

class GdalMap final : public Map {
 public:
  explicit GdalMap(const std::optional<std::string>& crs) {
    if (crs) references_->SetMapReference(*crs);
  }

  // `label` stands for the file in the names of layers whose own names are taken.
  void AddFile(const std::string& path, const std::string& label) {
    const std::size_t count_before = layers_.size();
    const auto file = std::make_shared<GdalFile>(path);
    AddVectors(file, label);
    const GdalFile::Loan dataset = file->Borrow();
    if (EQUAL(dataset->GetDriverName(), kShapefile)) RequireSoundTables(path, *dataset);
    AddRasters(*dataset, path, label);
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

  // The converter knows a layer by its name alone.
  std::string UnusedName(const std::string& wanted, const std::string& label) const {
    std::string name = ToUtf8(wanted);
    const auto has_name = [&](const auto& layer) { return layer->Name() == name; };
    for (int number = 1; std::ranges::any_of(layers_, has_name); ++number) {
      name = Concat(ToUtf8(wanted), " (", ToUtf8(label),
                    number > 1 ? ", " + std::to_string(number) : "", ")");
    }
    return name;
  }

  void AddVectors(const std::shared_ptr<GdalFile>& file, const std::string& label) {
    // The option holds for a whole dataset, and the shapefiles of a folder may differ.
    const auto undecoded = std::make_shared<GdalFile>(file->Path(), "@ENCODING=");
    const int count = file->Borrow()->GetLayerCount();
    for (int i = 0; i < count; ++i) {
      GdalFile::Loan dataset = file->Borrow();
      OGRLayer* layer = dataset->GetLayer(i);
      if (layer == nullptr) throw std::runtime_error{file->Path() + ": a layer cannot be opened"};
      std::string name = UnusedName(layer->GetName(), label);
      const auto& source = SaysOnlyAnsi(*layer) ? undecoded : file;
      // Given back first, which saves opening the file again.
      dataset.reset();
      Add(MakeVectorLayer(source, i, std::move(name), layers_.size(), references_));
    }
  }

  // Named with their extension, which tells "roads.tif" from the layer of "roads.shp".
  void AddRasters(GDALDataset& dataset, const std::string& path, const std::string& label) {
    const std::string name = fs::path{path}.filename();
    if (dataset.GetRasterCount() > 0) {
      return Add(MakeRasterLayer(dataset, path, UnusedName(name, label), references_));
    }
    for (const std::string& subdataset : SubdatasetsOf(dataset)) {
      GdalFile part{subdataset};
      const std::string part_name = name + ":" + subdataset.substr(subdataset.rfind(':') + 1);
      Add(MakeRasterLayer(*part.Borrow(), path, UnusedName(part_name, label), references_));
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
  for (const std::string& path : paths) map->AddFile(path, TellingEnd(path, paths));
  return map;
}

}  // namespace velorin::host
