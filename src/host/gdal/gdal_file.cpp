#include "host/gdal/gdal_file.h"

#include <ogrsf_frmts.h>

#include <array>
#include <optional>

#include "host/gdal/error_trap.h"
#include "platform/system/code_page.h"
#include "platform/system/text.h"

namespace velorin::host {
namespace {

GDALDatasetUniquePtr TryToOpen(const std::string& path, const char* option) {
  // Read-only also means leaving no schema file beside a GML file.
  const std::array<const char*, 3> options{"@WRITE_GFS=NO", option, nullptr};
  constexpr unsigned kFlags = GDAL_OF_VECTOR | GDAL_OF_RASTER | GDAL_OF_VERBOSE_ERROR;
  return GDALDatasetUniquePtr{GDALDataset::Open(path.c_str(), kFlags, nullptr, options.data())};
}

bool HasOnlyEmptyLayers(GDALDataset& dataset) {
  for (OGRLayer* layer : dataset.GetLayers()) {
    if (OGRFeatureUniquePtr{layer->GetNextFeature()}) return false;
  }
  return dataset.GetLayerCount() > 0;
}

GDALDatasetUniquePtr Open(const std::string& path, const char* option) {
  const ErrorTrap trap{path};
  GDALDatasetUniquePtr dataset = TryToOpen(path, option);
  // A damaged GML file opens with a failure and then reads as empty. Other failures, such as a
  // schema that cannot be downloaded, do no harm.
  if (dataset && trap.Failed()) {
    dataset = HasOnlyEmptyLayers(*dataset) ? nullptr : TryToOpen(path, option);
  }
  if (!dataset) trap.Fail("cannot be opened as GIS data");
  return dataset;
}

}  // namespace

std::string ToUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string{bytes};
  // Plain letters before the cut prove nothing: "café" in Windows-1252 ends just like that.
  const std::optional<std::string_view> sound = BeforeCutCharacter(bytes);
  return sound && !IsAscii(*sound) ? std::string{*sound} : Windows1252().Decode(bytes);
}

void GdalFile::GiveBack::operator()(GDALDataset* dataset) const {
  GDALDatasetUniquePtr owned{dataset};
  if (reusable) file->idle_ = std::move(owned);
}

GdalFile::Loan GdalFile::Borrow() {
  if (!idle_) idle_ = Open(path_, open_option_);
  return {idle_.release(), GiveBack{this}};
}

}  // namespace velorin::host
