#pragma once

#include <gdal_priv.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace velorin::host {

// The name of GDAL's driver.
inline constexpr const char* kShapefile = "ESRI Shapefile";

// UTF-8 that was cut within its last character loses that one. Other bytes that are not UTF-8 are
// read as Windows-1252.
std::string ToUtf8(std::string_view bytes);

// A GIS file, opened read-only. A dataset has one reading position, so each reader borrows a
// dataset of its own; the file is opened again only while another is lent out.
class GdalFile {
 public:
  struct GiveBack {
    void operator()(GDALDataset* dataset) const;

    GdalFile* file;
    bool reusable = true;
  };
  // Must not outlive the file.
  using Loan = std::unique_ptr<GDALDataset, GiveBack>;

  // `open_option` is one of GDAL's, and must outlive the file.
  explicit GdalFile(std::string path, const char* open_option = nullptr)
      : path_{std::move(path)}, open_option_{open_option} {}
  GdalFile(const GdalFile&) = delete;
  GdalFile& operator=(const GdalFile&) = delete;

  const std::string& Path() const { return path_; }

  // Throws when the file cannot be opened.
  Loan Borrow();

 private:
  std::string path_;
  const char* open_option_;
  GDALDatasetUniquePtr idle_;
};

}  // namespace velorin::host
