#include <ogrsf_frmts.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "host/gdal/error_trap.h"
#include "host/gdal/gdal_feature.h"
#include "host/gdal/layers.h"
#include "host/gdal/shape_bounds.h"
#include "host/gdal/styles.h"
#include "platform/system/text.h"

namespace velorin::host {
namespace {

// A layer of a borrowed dataset, rewound and with all fields and features. After a read error some
// drivers take the layer for empty, so a dataset that may have met one is not used again.
class BorrowedLayer {
 public:
  BorrowedLayer(GdalFile& file, int index)
      : path_{file.Path()}, dataset_{file.Borrow()}, layer_{dataset_->GetLayer(index)} {
    if (layer_ == nullptr) throw std::runtime_error{path_ + ": a layer has disappeared"};
    layer_->SetIgnoredFields(nullptr);
    if (layer_->GetSpatialFilter() != nullptr) layer_->SetSpatialFilter(nullptr);
    layer_->ResetReading();
  }
  BorrowedLayer(const BorrowedLayer&) = delete;
  BorrowedLayer& operator=(const BorrowedLayer&) = delete;
  ~BorrowedLayer() {
    // A parser that reads ahead holds an error back until the features before it are taken. These
    // formats are known not to, and can be slow to open.
    constexpr std::array kHideNothing{kShapefile, "GPKG", "GeoJSON", "KML", "LIBKML"};
    const bool may_hide_error =
        in_mid_read_ &&
        std::ranges::none_of(kHideNothing, [this](const char* driver) { return IsFormat(driver); });
    dataset_.get_deleter().reusable = !failed_ && !may_hide_error;
  }

  // Gives what `ask(layer)` does, and throws if GDAL reports a failure meanwhile.
  template <class Ask>
  auto Checked(const Ask& ask) {
    const ErrorTrap trap{path_};
    auto answer = ask(*layer_);
    failed_ = failed_ || trap.Failed();
    trap.Check();
    return answer;
  }

  // Null after the last feature.
  OGRFeatureUniquePtr Next() {
    auto feature =
        Checked([](OGRLayer& layer) { return OGRFeatureUniquePtr{layer.GetNextFeature()}; });
    in_mid_read_ = feature != nullptr;
    return feature;
  }

  bool IsFormat(const char* driver) const { return EQUAL(dataset_->GetDriverName(), driver); }

  OGRLayer* operator->() const { return layer_; }
  OGRLayer& operator*() const { return *layer_; }

 private:
  std::string path_;
  GdalFile::Loan dataset_;
  OGRLayer* layer_;
  bool failed_ = false;
  bool in_mid_read_ = false;
};

// Parsing the fields that nobody asked for would be most of a pass's time.
void IgnoreAllBut(OGRLayer& layer, const std::vector<std::size_t>& wanted) {
  std::vector<const char*> ignored{"OGR_STYLE"};
  OGRFeatureDefn& definition = *layer.GetLayerDefn();
  for (int i = 0; i < definition.GetFieldCount(); ++i) {
    const char* name = definition.GetFieldDefn(i)->GetNameRef();
    const std::size_t position = kFirstOwnField + static_cast<std::size_t>(i);
    // GDAL goes by name, in any case: it must not take this one for another field or the shape.
    const bool unambiguous = definition.GetFieldIndex(name) == i && !EQUAL(name, "OGR_GEOMETRY");
    if (unambiguous && std::ranges::count(wanted, position) == 0) ignored.push_back(name);
  }
  ignored.push_back(nullptr);
  layer.SetIgnoredFields(ignored.data());
  layer.ResetReading();
}

const FeatureQuery kShapesOnly{.fields = std::vector<std::size_t>{}};

class GdalCursor final : public FeatureCursor {
 public:
  GdalCursor(GdalFile& file, int index, ShapeKind kind, const FeatureQuery& query)
      : layer_{file, index}, feature_{kind, layer_->TestCapability(OLCStringsAsUTF8) != 0} {
    // A virtual layer may make or filter its features by the very fields that a query leaves out.
    if (query.fields && !layer_.IsFormat("OGR_VRT")) IgnoreAllBut(*layer_, *query.fields);
  }

  // Before the first feature: leaves out those that do not reach into the area.
  void LimitTo(const Envelope& area) {
    layer_->SetSpatialFilterRect(area.XMin, area.YMin, area.XMax, area.YMax);
  }

  const Feature* Next() override { return feature_.Reset(layer_.Next()) ? &feature_ : nullptr; }

 private:
  BorrowedLayer layer_;
  GdalFeature feature_;
};

ShapeType ShapeTypeOf(OGRwkbGeometryType type) {
  const auto is = [&](OGRwkbGeometryType family) { return OGR_GT_IsSubClassOf(type, family) != 0; };
  if (is(wkbPoint)) return ShapeType::kPoint;
  if (is(wkbMultiPoint)) return ShapeType::kMultipoint;
  if (OGR_GT_IsCurve(type) != 0 || is(wkbMultiCurve)) return ShapeType::kPolyline;
  if (OGR_GT_IsSurface(type) != 0 || is(wkbMultiSurface)) return ShapeType::kPolygon;
  return ShapeType::kNone;
}

// A layer that declares no single type gets the one that most of its first shapes have, and of
// equally frequent ones the highest. A collection goes by its members of the highest dimension.
ShapeType ShapeTypeOf(BorrowedLayer& layer) {
  const ShapeType declared = ShapeTypeOf(layer->GetGeomType());
  if (declared != ShapeType::kNone) return declared;

  constexpr int kEnoughShapes = 1000;
  constexpr std::array kTypes{ShapeType::kPolygon, ShapeType::kPolyline, ShapeType::kMultipoint};
  std::array<int, kTypes.size()> counts{};
  int total = 0;
  try {
    while (total < kEnoughShapes) {
      const OGRFeatureUniquePtr feature = layer.Next();
      if (!feature) break;
      const OGRGeometry* geometry = feature->GetGeometryRef();
      if (geometry == nullptr || geometry->IsEmpty() != 0) continue;
      ++counts.at(static_cast<std::size_t>(2 - geometry->getDimension()));
      ++total;
    }
  } catch (const std::runtime_error&) {
    // Damage further in is for whoever reads this layer to report; the others are still of use.
    if (total == 0) throw;
  }
  if (total == 0) return ShapeType::kNone;
  return kTypes[static_cast<std::size_t>(std::ranges::max_element(counts) - counts.begin())];
}

ShapeKind KindOf(ShapeType type) {
  if (type == ShapeType::kPolygon) return ShapeKind::kPolygon;
  return type == ShapeType::kPolyline ? ShapeKind::kPolyline : ShapeKind::kPoints;
}

FieldList FieldsOf(OGRFeatureDefn& definition) {
  FieldList fields{{"FID", true}, {"Shape", false}};
  // Fields are found by name, so a layer's own "FID" must not hide behind ours.
  std::set<std::string> taken{"FID", "Shape"};
  for (int i = 0; i < definition.GetFieldCount(); ++i) {
    const OGRFieldDefn& field = *definition.GetFieldDefn(i);
    const std::string own_name = ToUtf8(field.GetNameRef());
    std::string name = own_name;
    for (int number = 1; !taken.insert(name).second; ++number) {
      name = Concat(own_name, "_", std::to_string(number));
    }
    const OGRFieldType type = field.GetType();
    fields.push_back({name, type == OFTInteger || type == OFTInteger64 || type == OFTReal});
  }
  return fields;
}

class GdalFeatureLayer final : public FeatureLayer, private FeatureClass {
 public:
  GdalFeatureLayer(std::shared_ptr<GdalFile> file, int index, BorrowedLayer& layer,
                   std::string name, std::size_t position,
                   const std::shared_ptr<ReferenceCatalog>& references)
      : file_{std::move(file)},
        index_{index},
        name_{std::move(name)},
        fields_{FieldsOf(*layer->GetLayerDefn())},
        is_shapefile_{layer.IsFormat(kShapefile)},
        is_indexed_{layer.IsFormat("GPKG") && layer->TestCapability(OLCFastSpatialFilter) != 0},
        shape_type_{ShapeTypeOf(layer)},
        renderer_{KindOf(shape_type_), position},
        references_{references} {
    const std::string subject = file_->Path() + ": the spatial reference cannot be read";
    const ErrorTrap trap{subject};
    // Taken for unknown, a damaged reference would leave the layer unprojected without a word.
    if (layer->GetSpatialRef() == nullptr) trap.Check();
    reference_ = references->Add(layer->GetSpatialRef());
  }

  std::string Name() const override { return name_; }
  Envelope GetEnvelope() const override {
    const auto target = references_->MapReference();
    if (!reference_->DiffersFrom(*target)) return Extent();
    const std::optional<Envelope> own_extent = QuickBounds(StatedExtent());
    return Required(BoundsOfProjectedShapes(*Search(kShapesOnly),
                                            *reference_->ProjectionTo(*target), own_extent));
  }
  const SpatialReference& GetSpatialReference() const override { return *reference_; }
  const FieldList* GetFieldList() const override { return &fields_; }
  const FeatureClass& GetFeatureClass() const override { return *this; }
  const Renderer& GetRenderer() const override { return renderer_; }

 private:
  Envelope Required(const std::optional<Envelope>& bounds) const {
    if (bounds) return *bounds;
    throw std::runtime_error{Concat(file_->Path(), ": the layer \"", name_, "\" has no extent")};
  }

  // It may date from before features were deleted, or count shapes of another dimension.
  std::optional<Envelope> StatedExtent() const {
    BorrowedLayer layer{*file_, index_};
    OGREnvelope box;
    const OGRErr result =
        layer.Checked([&](OGRLayer& shapes) { return shapes.GetExtent(&box, /*bForce=*/FALSE); });
    const Envelope stated{box.MinX, box.MinY, box.MaxX, box.MaxY};
    return result == OGRERR_NONE && stated.HasArea() ? std::optional{stated} : std::nullopt;
  }

  // The bounds of the shapes where they can be had without a pass over them. Only a shapefile is
  // taken at its word.
  std::optional<Envelope> QuickBounds(const std::optional<Envelope>& stated) const {
    if (is_shapefile_) return stated;
    if (!stated || !is_indexed_) return std::nullopt;
    try {
      return BoundsFromRim(*stated, [&](const Envelope& area) {
        GdalCursor cursor{*file_, index_, KindOf(shape_type_), kShapesOnly};
        cursor.LimitTo(area);
        return BoundsOfShapes(cursor);
      });
    } catch (const std::runtime_error&) {
      // The spatial filter refuses open and degenerate rings. The full pass takes them, and still
      // reports real damage.
      return std::nullopt;
    }
  }

  ShapeType GetShapeType() const override { return shape_type_; }
  std::size_t FieldCount() const override { return fields_.size(); }

  std::size_t FeatureCount() const override {
    BorrowedLayer layer{*file_, index_};
    const GIntBig count =
        layer.Checked([](OGRLayer& features) { return features.GetFeatureCount(); });
    return static_cast<std::size_t>(std::max<GIntBig>(count, 0));
  }

  Envelope Extent() const override {
    const std::optional<Envelope> stated = StatedExtent();
    const std::optional<Envelope> quick = QuickBounds(stated);
    const Envelope bounds = quick ? *quick : Required(BoundsOfShapes(*Search(kShapesOnly)));
    // Many files round theirs. It then stands, so that maps made from one file keep one origin.
    return stated && NearlyEqual(*stated, bounds) ? *stated : bounds;
  }

  std::unique_ptr<FeatureCursor> Search(const FeatureQuery& query) const override {
    return std::make_unique<GdalCursor>(*file_, index_, KindOf(shape_type_), query);
  }

  std::shared_ptr<GdalFile> file_;
  int index_;
  std::string name_;
  FieldList fields_;
  bool is_shapefile_;
  bool is_indexed_;
  ShapeType shape_type_;
  StyleRenderer renderer_;
  std::shared_ptr<const ReferenceCatalog> references_;
  std::shared_ptr<const GdalReference> reference_;
};

}  // namespace

std::shared_ptr<const Layer> MakeVectorLayer(const std::shared_ptr<GdalFile>& file, int index,
                                             std::string name, std::size_t position,
                                             const std::shared_ptr<ReferenceCatalog>& references) {
  const ErrorTrap trap{file->Path()};
  BorrowedLayer borrowed{*file, index};
  std::shared_ptr<const Layer> layer;
  if (borrowed->GetLayerDefn()->GetGeomFieldCount() > 0) {
    layer = std::make_shared<GdalFeatureLayer>(file, index, borrowed, std::move(name), position,
                                               references);
  }
  trap.Check();
  return layer;
}

}  // namespace velorin::host
