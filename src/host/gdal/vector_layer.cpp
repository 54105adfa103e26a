#include <ogrsf_frmts.h>

#include <algorithm>
#include <set>
#include <utility>

#include "host/gdal/error_trap.h"
#include "host/gdal/gdal_feature.h"
#include "host/gdal/layers.h"
#include "host/gdal/styles.h"
#include "platform/system/text.h"

namespace velorin::host {
namespace {

// A layer of a borrowed dataset, rewound and with all fields switched on.
class BorrowedLayer {
 public:
  BorrowedLayer(GdalFile& file, int index)
      : dataset_{file.Borrow()}, layer_{dataset_->GetLayer(index)} {
    if (layer_ == nullptr) throw std::runtime_error{file.Path() + ": a layer has disappeared"};
    layer_->SetIgnoredFields(nullptr);
    layer_->ResetReading();
  }

  // Throws if GDAL has reported a failure. Some drivers then take the layer for empty, so the
  // dataset is not used again.
  void Check(const ErrorTrap& trap) {
    if (trap.Failed()) dataset_.get_deleter().reusable = false;
    trap.Check();
  }

  // A virtual layer may filter its features by the very fields that a query leaves out.
  bool IsVirtual() const { return EQUAL(dataset_->GetDriverName(), "OGR_VRT"); }

  OGRLayer* operator->() const { return layer_; }
  OGRLayer& operator*() const { return *layer_; }

 private:
  GdalFile::Loan dataset_;
  OGRLayer* layer_;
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

class GdalCursor final : public FeatureCursor {
 public:
  GdalCursor(GdalFile& file, int index, ShapeKind kind, const FeatureQuery& query)
      : path_{file.Path()}, layer_{file, index}, feature_{kind} {
    if (query.fields && !layer_.IsVirtual()) IgnoreAllBut(*layer_, *query.fields);
  }

  const Feature* Next() override {
    const ErrorTrap trap{path_};
    OGRFeature* next = layer_->GetNextFeature();
    feature_.Reset(next);
    layer_.Check(trap);
    return next != nullptr ? &feature_ : nullptr;
  }

 private:
  std::string path_;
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

// A collection goes by its members of the highest dimension.
ShapeType ShapeTypeOf(const OGRGeometry& geometry) {
  if (geometry.IsEmpty() != 0) return ShapeType::kNone;
  const ShapeType type = ShapeTypeOf(geometry.getGeometryType());
  if (type != ShapeType::kNone) return type;
  if (geometry.getDimension() == 0) return ShapeType::kMultipoint;
  return geometry.getDimension() == 1 ? ShapeType::kPolyline : ShapeType::kPolygon;
}

// A layer that declares no single type gets that of its first shape.
ShapeType ShapeTypeOf(OGRLayer& layer) {
  ShapeType type = ShapeTypeOf(layer.GetGeomType());
  while (type == ShapeType::kNone) {
    const OGRFeatureUniquePtr feature{layer.GetNextFeature()};
    if (!feature) break;
    if (const OGRGeometry* geometry = feature->GetGeometryRef()) type = ShapeTypeOf(*geometry);
  }
  return type;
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
  GdalFeatureLayer(std::shared_ptr<GdalFile> file, int index, OGRLayer& layer, std::size_t position,
                   const std::shared_ptr<ReferenceCatalog>& references)
      : file_{std::move(file)},
        index_{index},
        name_{ToUtf8(layer.GetName())},
        fields_{FieldsOf(*layer.GetLayerDefn())},
        shape_type_{ShapeTypeOf(layer)},
        renderer_{KindOf(shape_type_), position},
        references_{references} {
    const std::string subject = file_->Path() + ": the spatial reference cannot be read";
    const ErrorTrap trap{subject};
    // Taken for unknown, a damaged reference would leave the layer unprojected without a word.
    if (layer.GetSpatialRef() == nullptr) trap.Check();
    reference_ = references->Add(layer.GetSpatialRef());
  }

  std::string Name() const override { return name_; }
  Envelope GetEnvelope() const override {
    const auto target = references_->MapReference();
    if (!reference_->DiffersFrom(*target)) return Extent();
    if (const auto bounds = BoundsOfShapes(*reference_->ProjectionTo(*target))) return *bounds;
    return reference_->ProjectEnvelope(Extent(), *target);
  }
  const SpatialReference& GetSpatialReference() const override { return *reference_; }
  const FieldList* GetFieldList() const override { return &fields_; }
  const FeatureClass& GetFeatureClass() const override { return *this; }
  const Renderer& GetRenderer() const override { return renderer_; }

 private:
  // Tighter than the projected extent, by far for a layer across the date line. Nothing for a
  // large layer, whose conversion would take twice as long if it were projected twice.
  std::optional<Envelope> BoundsOfShapes(Projection& projection) const {
    constexpr std::size_t kMostPoints = 250'000;
    const auto cursor = Search({.fields = std::vector<std::size_t>{}});
    OGREnvelope bounds;
    std::size_t point_count = 0;
    Shape shape;
    while (const Feature* feature = cursor->Next()) {
      feature->CopyShape(shape);
      point_count += shape.points.size();
      if (point_count > kMostPoints) return std::nullopt;
      projection.Apply(shape.points);
      for (const Point point : shape.points) bounds.Merge(point.X, point.Y);
    }
    if (point_count == 0) return std::nullopt;
    return Envelope{bounds.MinX, bounds.MinY, bounds.MaxX, bounds.MaxY};
  }

  ShapeType GetShapeType() const override { return shape_type_; }
  std::size_t FieldCount() const override { return fields_.size(); }

  std::size_t FeatureCount() const override {
    BorrowedLayer layer{*file_, index_};
    const ErrorTrap trap{file_->Path()};
    const GIntBig count = layer->GetFeatureCount();
    layer.Check(trap);
    return static_cast<std::size_t>(std::max<GIntBig>(count, 0));
  }

  Envelope Extent() const override {
    BorrowedLayer layer{*file_, index_};
    const ErrorTrap trap{file_->Path()};
    OGREnvelope extent;
    const OGRErr result = layer->GetExtent(&extent);
    layer.Check(trap);
    if (result != OGRERR_NONE) trap.Fail("the layer has no extent");
    return {extent.MinX, extent.MinY, extent.MaxX, extent.MaxY};
  }

  std::unique_ptr<FeatureCursor> Search(const FeatureQuery& query) const override {
    return std::make_unique<GdalCursor>(*file_, index_, KindOf(shape_type_), query);
  }

  std::shared_ptr<GdalFile> file_;
  int index_;
  std::string name_;
  FieldList fields_;
  ShapeType shape_type_;
  StyleRenderer renderer_;
  std::shared_ptr<const ReferenceCatalog> references_;
  std::shared_ptr<const GdalReference> reference_;
};

}  // namespace

std::shared_ptr<const Layer> MakeVectorLayer(const std::shared_ptr<GdalFile>& file, int index,
                                             std::size_t position,
                                             const std::shared_ptr<ReferenceCatalog>& references) {
  const ErrorTrap trap{file->Path()};
  const BorrowedLayer borrowed{*file, index};
  std::shared_ptr<const Layer> layer;
  if (borrowed->GetLayerDefn()->GetGeomFieldCount() > 0) {
    layer = std::make_shared<GdalFeatureLayer>(file, index, *borrowed, position, references);
  }
  trap.Check();
  return layer;
}

}  // namespace velorin::host
