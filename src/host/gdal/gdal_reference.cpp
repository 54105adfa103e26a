/*
 * Names, compares and projects between the spatial references of one map. ReferenceCatalog::Add
 * reduces each definition to two axes, swaps it for the listed EPSG one where it can, and returns
 * the object it already holds for an equal one. The first known reference added becomes the map's,
 * so the order of adding matters. A GdalReference makes a GdalProjection for points, or uses a
 * short-lived one for an envelope. Failures in projecting are reported through an ErrorTrap that
 * names both references.
 */
#include "host/gdal/gdal_reference.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "host/gdal/error_trap.h"
#include "host/gdal/gdal_file.h"
#include "platform/system/text.h"

namespace velorin::host {
namespace {

class GdalProjection final : public Projection {
 public:
  // The limit is in the target's units, and GetLinearUnits gives metres per unit: for feet of
  // 0.3048 m it is about 3.28e8. For degrees the plain 1e8 stays, which still catches infinite
  // results.
  GdalProjection(const OGRSpatialReference& from, const OGRSpatialReference& to,
                 std::string subject)
      : subject_{std::move(subject)},
        limit_{to.IsProjected() != 0 ? kFarthestMetres / to.GetLinearUnits() : kFarthestMetres} {
    const ErrorTrap trap{subject_};
    transformation_.reset(OGRCreateCoordinateTransformation(&from, &to));
    if (!transformation_) trap.Fail("there is no transformation");
  }

  // Works in place and in batches: 2500 points go as 1024, 1024 and 452. When a point fails, those
  // before it have already been replaced, so the caller must not go on using the span.
  void Apply(std::span<Point> points) override {
    const ErrorTrap trap{subject_};
    while (!points.empty()) {
      const std::span<Point> batch = points.first(std::min(points.size(), kBatchSize));
      for (std::size_t i = 0; i < batch.size(); ++i) {
        x_[i] = batch[i].X;
        y_[i] = batch[i].Y;
      }
      // Success is judged point by point from `succeeded_`, not from the overall result.
      transformation_->Transform(static_cast<int>(batch.size()), x_.data(), y_.data(), nullptr,
                                 nullptr, succeeded_.data());
      for (std::size_t i = 0; i < batch.size(); ++i) {
        if (succeeded_[i] == 0 || !IsOnTheMap(x_[i]) || !IsOnTheMap(y_[i])) {
          trap.Fail("a point lies outside the projection's domain");
        }
        batch[i] = {x_[i], y_[i]};
      }
      points = points.subspan(batch.size());
    }
  }

  // GDAL reports bounds across the date line with the west side greater than the east, such as 170
  // to -170. These are widened to -180 to 180, since an Envelope needs its minimum first.
  Envelope Apply(const Envelope& from) {
    // Straight sides become curves, so points along them count too.
    constexpr int kPointsPerSide = 63;
    const ErrorTrap trap{subject_};
    Envelope to;
    if (transformation_->TransformBounds(from.XMin, from.YMin, from.XMax, from.YMax, &to.XMin,
                                         &to.YMin, &to.XMax, &to.YMax, kPointsPerSide) == 0 ||
        !std::ranges::all_of(std::array{to.XMin, to.YMin, to.XMax, to.YMax},
                             [this](double side) { return IsOnTheMap(side); })) {
      trap.Fail("the layer lies outside the projection's domain");
    }
    // Across the date line, the projected points lie at both ends of the world.
    if (to.XMin > to.XMax) return {-180, to.YMin, 180, to.YMax};
    return to;
  }

 private:
  // Also the length of the buffers below, so a batch must not be larger.
  static constexpr std::size_t kBatchSize = 1024;
  // Where the true answer is infinite, as for a pole in Mercator's projection, rounding gives a
  // finite one: several times the earth's circumference.
  static constexpr double kFarthestMetres = 1e8;

  // Comparing with "less than" also turns away NaN, for which it is false.
  bool IsOnTheMap(double coordinate) const { return std::abs(coordinate) < limit_; }

  std::string subject_;
  double limit_;
  std::unique_ptr<OGRCoordinateTransformation> transformation_;
  std::array<double, kBatchSize> x_{};
  std::array<double, kBatchSize> y_{};
  std::array<int, kBatchSize> succeeded_{};
};

std::string ProjectionSubject(const SpatialReference& from, const SpatialReference& to) {
  return Concat("projecting from ", from.Name(), " to ", to.Name());
}

std::string NameOf(const OGRSpatialReference& definition) {
  const char* name = definition.GetName();
  return name != nullptr ? ToUtf8(name) : "";
}

// Zero stands for no EPSG code, including a code from another authority.
int StatedEpsgCode(const OGRSpatialReference& definition) {
  const char* authority = definition.GetAuthorityName(nullptr);
  if (authority == nullptr || !EQUAL(authority, "EPSG")) return 0;
  return std::atoi(definition.GetAuthorityCode(nullptr));
}

// Stored references have had their axis mapping changed by GdalReference's constructor and new
// ones have not, so the mapping must not count. The criterion also lets latitude-first and
// longitude-first forms of a geographic reference match.
bool AreSame(const OGRSpatialReference& a, const OGRSpatialReference& b) {
  constexpr std::array<const char*, 3> kOptions{"IGNORE_DATA_AXIS_TO_SRS_AXIS_MAPPING=YES",
                                                "CRITERION=EQUIVALENT_EXCEPT_AXIS_ORDER_GEOGCRS",
                                                nullptr};
  return a.IsSame(&b, kOptions.data()) != 0;
}

// Many files spell a reference out, without its code or name. Gives the listed one, if any.
OGRSpatialReference Identified(const OGRSpatialReference& definition) {
  if (StatedEpsgCode(definition) != 0) return definition;
  OGRSpatialReference wgs84;
  wgs84.importFromEPSG(4326);
  // The commonest reference is tried before the search through the whole database.
  if (AreSame(definition, wgs84)) return wgs84;
  // From this confidence on, a match is the same reference under another name.
  constexpr int kEquivalent = 70;
  const std::unique_ptr<OGRSpatialReference> match{definition.FindBestMatch(kEquivalent)};
  // A match without an EPSG code gains nothing, so the file's own definition stays.
  return match && StatedEpsgCode(*match) != 0 ? *match : definition;
}

// Local and geocentric systems fail both tests, and so become the unknown reference.
bool IsTiedToEarth(const OGRSpatialReference& definition) {
  // The second is a GeoPackage's way of having no reference.
  return (definition.IsGeographic() != 0 || definition.IsProjected() != 0) &&
         !EQUAL(NameOf(definition).c_str(), "Undefined geographic SRS");
}

// The converter takes the zone from the end of a name that contains "UTM".
std::string EndingInZone(std::string name, OGRSpatialReference definition) {
  // GDAL knows no zone when its number stands before the easting, as in 32,500,000.
  const double easting = definition.GetNormProjParm(SRS_PP_FALSE_EASTING);
  // Changes only this function's copy; the reference keeps its true easting.
  if (easting > 1e6) definition.SetNormProjParm(SRS_PP_FALSE_EASTING, std::fmod(easting, 1e6));
  int north = 0;
  const int zone = definition.GetUTMZone(&north);
  const std::string ending = Concat("_", std::to_string(zone), north != 0 ? "N" : "S");
  // Zone 0 means that it is not UTM. "My_UTM_Grid" in zone 32 north becomes "My_UTM_Grid_32N",
  // while "WGS_1984_UTM_Zone_33N" stays as it is.
  if (zone != 0 && name.find("UTM") != std::string::npos && !name.ends_with(ending)) name += ending;
  return name;
}

// As in a shapefile's ".prj": "GCS_WGS_1984", "WGS_1984_UTM_Zone_33N".
std::string ConventionalName(OGRSpatialReference definition) {
  std::string name = NameOf(definition);
  if (definition.morphToESRI() == OGRERR_NONE) {
    const OGR_SRSNode* root = definition.GetRoot();
    // In well-known text the root's first child is the name, here in Esri's spelling. If the
    // conversion fails, GDAL's own name is used.
    if (root != nullptr && root->GetChildCount() > 0) name = ToUtf8(root->GetChild(0)->GetValue());
  }
  if (definition.IsProjected() != 0) return EndingInZone(name, definition);
  // Newer references go without the prefix by which the converter knows degrees.
  return name.starts_with("GCS") ? name : "GCS_" + name;
}

}  // namespace

GdalReference::GdalReference(OGRSpatialReference definition, std::string name)
    : definition_{std::move(definition)}, name_{std::move(name)} {
  // EPSG:4326 puts latitude first. This order makes X the longitude and Y the latitude, as
  // GdalProjection passes them.
  definition_.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
}

int GdalReference::Code() const { return IsKnown() ? StatedEpsgCode(definition_) : 0; }

// `target` must be a GdalReference too, or the cast throws. Unlike ProjectEnvelope, this does not
// ask DiffersFrom first.
std::unique_ptr<Projection> GdalReference::ProjectionTo(const SpatialReference& target) const {
  return std::make_unique<GdalProjection>(definition_,
                                          dynamic_cast<const GdalReference&>(target).definition_,
                                          ProjectionSubject(*this, target));
}

Envelope GdalReference::ProjectEnvelope(const Envelope& envelope,
                                        const GdalReference& target) const {
  if (!DiffersFrom(target)) return envelope;
  return GdalProjection{definition_, target.definition_, ProjectionSubject(*this, target)}.Apply(
      envelope);
}

// Must run before any layer adds its reference, because MapReference gives the first known one.
// The Add in the condition is what registers it.
void ReferenceCatalog::SetMapReference(const std::string& crs) {
  const std::string subject = "--crs " + crs;
  const ErrorTrap trap{subject};
  constexpr std::array<const char*, 2> kOptions{"ALLOW_NETWORK_ACCESS=NO", nullptr};
  OGRSpatialReference definition;
  if (definition.SetFromUserInput(crs.c_str(), kOptions.data()) != OGRERR_NONE ||
      !Add(&definition)->IsKnown()) {
    trap.Fail("not a geographic or projected spatial reference");
  }
}

std::shared_ptr<const GdalReference> ReferenceCatalog::Add(const OGRSpatialReference* source) {
  if (source == nullptr || !IsTiedToEarth(*source)) return unknown_;
  OGRSpatialReference definition = *source;
  // Done before the lookup and the comparison, so that a reference with heights can match its flat
  // form.
  if (definition.GetAxesCount() > 2) definition.DemoteTo2D(nullptr);
  definition = Identified(definition);
  for (const auto& reference : known_) {
    // Sharing the object lets DiffersFrom see by address that nothing needs projecting.
    if (AreSame(reference->Definition(), definition)) return reference;
  }
  std::string name = UnusedName(ConventionalName(definition));
  return known_.emplace_back(std::make_shared<GdalReference>(definition, std::move(name)));
}

// The answer can change from unknown to known while layers are still being added.
std::shared_ptr<const GdalReference> ReferenceCatalog::MapReference() const {
  return known_.empty() ? unknown_ : known_.front();
}

std::string ReferenceCatalog::UnusedName(const std::string& wanted) const {
  std::string name = wanted;
  const auto has_name = [&](const auto& reference) { return reference->Name() == name; };
  // The unknown reference's name counts as taken. A second, different "GCS_Local" becomes
  // "GCS_Local (2)", the next "GCS_Local (3)".
  for (int number = 2; has_name(unknown_) || std::ranges::any_of(known_, has_name); ++number) {
    name = Concat(wanted, " (", std::to_string(number), ")");
  }
  return name;
}

}  // namespace velorin::host
