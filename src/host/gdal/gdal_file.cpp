#include "host/gdal/gdal_file.h"

#include <ogrsf_frmts.h>

#include <array>
#include <filesystem>
#include <stdexcept>

#include "host/gdal/error_trap.h"
#include "platform/system/code_page.h"
#include "platform/system/text.h"

namespace velorin::host {
namespace {

GDALDatasetUniquePtr Open(const std::string& path, const char* option = nullptr) {
  // Read-only also means leaving no schema file beside a GML file.
  const std::array<const char*, 3> options{"@WRITE_GFS=NO", option, nullptr};
  constexpr unsigned kFlags = GDAL_OF_VECTOR | GDAL_OF_RASTER | GDAL_OF_VERBOSE_ERROR;
  const ErrorTrap trap{path};
  GDALDatasetUniquePtr dataset{GDALDataset::Open(path.c_str(), kFlags, nullptr, options.data())};
  if (!dataset) trap.Fail("cannot be opened as GIS data");
  return dataset;
}

bool IsOneShapefile(GDALDataset& dataset) {
  return EQUAL(dataset.GetDriverName(), "ESRI Shapefile") && dataset.GetLayerCount() == 1;
}

// Of a table whose header is damaged GDAL says nothing, and offers the layer without fields.
void RequireSoundTable(const std::string& path, GDALDataset& shapefile) {
  if (shapefile.GetLayer(0)->GetLayerDefn()->GetFieldCount() > 0) return;
  const CPLStringList opened{shapefile.GetFileList()};
  for (const char* extension : {".dbf", ".DBF"}) {
    const std::string table = std::filesystem::path{path}.replace_extension(extension);
    if (std::filesystem::exists(table) && opened.FindString(table.c_str()) < 0) {
      throw std::runtime_error{Concat(path, ": cannot read ", table)};
    }
  }
}

// Such a table names no code page. GDAL takes it for Latin-1, which loses the euro sign, quotation
// marks and several letters.
bool SaysOnlyAnsi(OGRLayer& shapefile) {
  const char* language = shapefile.GetMetadataItem("LDID_VALUE", "SHAPEFILE");
  return language != nullptr && EQUAL(language, "87") &&
         shapefile.GetMetadataItem("CPG_VALUE", "SHAPEFILE") == nullptr;
}

}  // namespace

std::string ToUtf8(std::string_view bytes) {
  return IsValidUtf8(bytes) ? std::string{bytes} : Windows1252().Decode(bytes);
}

void GdalFile::GiveBack::operator()(GDALDataset* dataset) const {
  GDALDatasetUniquePtr owned{dataset};
  if (reusable) file->idle_ = std::move(owned);
}

GdalFile::Loan GdalFile::Borrow() {
  if (idle_) return {idle_.release(), GiveBack{this}};
  GDALDatasetUniquePtr dataset = Open(path_);
  if (IsOneShapefile(*dataset)) {
    RequireSoundTable(path_, *dataset);
    if (SaysOnlyAnsi(*dataset->GetLayer(0))) dataset = Open(path_, "@ENCODING=");
  }
  return {dataset.release(), GiveBack{this}};
}

}  // namespace velorin::host
