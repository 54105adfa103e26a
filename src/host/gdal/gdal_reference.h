#pragma once

#include <ogr_spatialref.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/map/spatial_reference.h"

namespace velorin::host {

class GdalReference final : public SpatialReference {
 public:
  // The unknown reference.
  GdalReference() = default;
  GdalReference(OGRSpatialReference definition, std::string name);

  std::string Name() const override { return name_; }
  int Code() const override;
  std::unique_ptr<Projection> ProjectionTo(const SpatialReference& target) const override;

  bool IsKnown() const { return !definition_.IsEmpty(); }
  const OGRSpatialReference& Definition() const { return definition_; }
  // Whether coordinates have to be projected between the two.
  bool DiffersFrom(const GdalReference& other) const {
    return this != &other && IsKnown() && other.IsKnown();
  }
  // The bounds of `envelope` in `target`; unchanged when either reference is unknown.
  Envelope ProjectEnvelope(const Envelope& envelope, const GdalReference& target) const;

 private:
  OGRSpatialReference definition_;
  std::string name_{kUnknown};
};

// The references of one map. The converter compares references by name, so equal ones share an
// object and different ones never share a name.
class ReferenceCatalog {
 public:
  // `crs` is a user's text, such as "EPSG:32633". Throws when it names no reference.
  void SetMapReference(const std::string& crs);

  // Null, and anything that is not tied to the earth, gives the unknown reference.
  std::shared_ptr<const GdalReference> Add(const OGRSpatialReference* source);

  // The first known one, which also keeps its plain name.
  std::shared_ptr<const GdalReference> MapReference() const;

 private:
  std::string UnusedName(const std::string& wanted) const;

  std::shared_ptr<const GdalReference> unknown_ = std::make_shared<GdalReference>();
  std::vector<std::shared_ptr<const GdalReference>> known_;
};

}  // namespace velorin::host
