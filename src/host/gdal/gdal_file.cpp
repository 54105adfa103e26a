#include "host/gdal/gdal_file.h"

#include <array>

#include "host/gdal/error_trap.h"
#include "platform/system/code_page.h"
#include "platform/system/text.h"

namespace velorin::host {

std::string ToUtf8(std::string_view bytes) {
  return IsValidUtf8(bytes) ? std::string{bytes} : Windows1252().Decode(bytes);
}

GdalFile::Loan GdalFile::Borrow() {
  if (!idle_) {
    // Read-only also means leaving no schema file beside a GML file.
    constexpr std::array<const char*, 2> kOptions{"@WRITE_GFS=NO", nullptr};
    const ErrorTrap trap{path_};
    idle_.reset(GDALDataset::Open(path_.c_str(),
                                  GDAL_OF_VECTOR | GDAL_OF_RASTER | GDAL_OF_VERBOSE_ERROR, nullptr,
                                  kOptions.data()));
    if (!idle_) trap.Fail("cannot be opened as GIS data");
  }
  return {idle_.release(), GiveBack{this}};
}

}  // namespace velorin::host
