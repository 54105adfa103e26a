#pragma once

#include <gdal_priv.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace velorin::host {

// Bytes that are not UTF-8 are read as Windows-1252.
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

  explicit GdalFile(std::string path) : path_{std::move(path)} {}
  GdalFile(const GdalFile&) = delete;
  GdalFile& operator=(const GdalFile&) = delete;

  const std::string& Path() const { return path_; }

  // Throws when the file cannot be opened.
  Loan Borrow();

 private:
  std::string path_;
  GDALDatasetUniquePtr idle_;
};

}  // namespace velorin::host
