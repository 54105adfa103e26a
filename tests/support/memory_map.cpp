/*
 * Builds layers, features and spatial references from plain data that a test fills in. The map
 * pairs a layer's data with the fault list in a Source, and a feature layer hands that Source on
 * to its cursors. Calling a Source checks for a fault before it gives out the data, which is how a
 * single operation on a single layer can fail. Layers and cursors refer to the map's features
 * without copying them, so the map has to outlive them.
 */
#include "support/memory_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace velorin::test {
namespace {

class ShiftProjection final : public Projection {
 public:
  ShiftProjection(Point shift, Faults& faults) : shift_{shift}, faults_{faults} {}

  void Apply(std::span<Point> points) override {
    // Checked once and before the loop, so a failure leaves all points unmoved.
    faults_.Check("project");
    for (Point& point : points) point = {point.X + shift_.X, point.Y + shift_.Y};
  }

 private:
  Point shift_;
  Faults& faults_;
};

class MemoryReference final : public SpatialReference {
 public:
  MemoryReference(ReferenceData data, Faults& faults) : data_{std::move(data)}, faults_{faults} {}

  std::string Name() const override { return Checked("name a reference").name; }
  int Code() const override { return Checked("code a reference").code; }
  std::unique_ptr<Projection> ProjectionTo(const SpatialReference& target) const override {
    const Point from = Checked("make a projection").offset;
    // Throws std::bad_cast for a reference of another class. With offsets of (10, 0) here and (4,
    // 0) in the target, the shift is (6, 0), and (1, 1) becomes (7, 1).
    const Point to = dynamic_cast<const MemoryReference&>(target).data_.offset;
    return std::make_unique<ShiftProjection>(Point{from.X - to.X, from.Y - to.Y}, faults_);
  }

 private:
  const ReferenceData& Checked(const std::string& operation) const {
    faults_.Check(operation);
    return data_;
  }

  ReferenceData data_;
  Faults& faults_;
};

// A layer's data behind its faults.
struct Source {
  const LayerData& data;
  Faults& faults;

  // Adds the layer's name to the operation, so "read" on a layer called Roads is checked as "read
  // Roads".
  const LayerData& operator()(const std::string& operation) const {
    faults.Check(operation + " " + data.name);
    return data;
  }
};

// The cursor is also the feature it hands out: Next returns the same object each time, and the
// accessors look up the feature last read. A pointer from an earlier step therefore shows the
// newer feature.
class MemoryCursor final : public FeatureCursor, private Feature {
 public:
  MemoryCursor(Source source, FeatureQuery query) : source_{source}, query_{std::move(query)} {}

  const Feature* Next() override {
    // Runs before the features are counted, so a change that it makes to them already applies to
    // this step.
    if (source_.data.on_read) source_.data.on_read();
    return read_++ < source_("read").features.size() ? static_cast<Feature*>(this) : nullptr;
  }

 private:
  void CopyShape(Shape& shape) const override { shape = Current("copy a shape of").shape; }

  FieldValue Value(std::size_t index) const override {
    // Reading a field that the query didn't list fails the test but doesn't stop the call. A query
    // without a list allows any field.
    EXPECT_TRUE(!query_.fields || std::ranges::count(*query_.fields, index) > 0);
    // The id and the shape take indexes 0 and 1, so index 2 is the first stored value. For 0 or 1
    // the subtraction wraps to a huge number, and at() throws.
    return Current("get a value of").values.at(index - 2);
  }

  const FeatureData& Current(const std::string& operation) const {
    const std::vector<FeatureData>& features = source_(operation).features;
    // The count is 1 at the first feature. With three features, forwards gives 0, 1, 2 and
    // backwards gives 2, 1, 0.
    return features.at(backwards_ ? features.size() - read_ : read_ - 1);
  }

  Source source_;
  FeatureQuery query_;
  // Asked as the cursor is built, so the direction is fixed for the whole search. It reads
  // source_, which has to be declared first.
  bool backwards_ = source_.data.searches_backwards && source_.data.searches_backwards();
  std::size_t read_ = 0;
};

template <class Kind>
class MemoryLayer : public Kind {
 public:
  explicit MemoryLayer(Source source)
      : source_{source}, reference_{source.data.reference, source.faults} {}

  std::string Name() const override { return source_("name").name; }
  Envelope GetEnvelope() const override { return source_("measure").envelope; }
  const SpatialReference& GetSpatialReference() const override {
    source_("get the reference of");
    return reference_;
  }

 protected:
  Source source_;

 private:
  // A copy made with the layer, unlike the rest of the data, which is read afresh on each call.
  MemoryReference reference_;
};

class MemoryRasterLayer final : public MemoryLayer<RasterLayer> {
 public:
  using MemoryLayer::MemoryLayer;

  std::string FilePath() const override { return source_("locate").image_path; }
};

// Serves as its own feature class and renderer, so both last just as long as the layer. The
// private bases make callers go through GetFeatureClass and GetRenderer, where faults are checked.
class MemoryFeatureLayer final : public MemoryLayer<FeatureLayer>,
                                 private FeatureClass,
                                 private Renderer {
 public:
  explicit MemoryFeatureLayer(Source source) : MemoryLayer{source} {
    // Appended behind the id and shape fields, which gives the indexes that the cursor expects.
    fields_.insert(fields_.end(), source.data.fields.begin(), source.data.fields.end());
  }

  const FieldList* GetFieldList() const override {
    // Null tells the caller that this layer offers no list.
    return source_("list the fields of").offers_field_list ? &fields_ : nullptr;
  }
  const FeatureClass& GetFeatureClass() const override {
    source_("open");
    return *this;
  }
  const Renderer& GetRenderer() const override {
    source_("render");
    return *this;
  }

 private:
  ShapeType GetShapeType() const override { return source_("inspect").shape_type; }
  std::size_t FieldCount() const override {
    return source_("inspect").class_has_fields ? fields_.size() : 0;
  }
  std::size_t FeatureCount() const override { return source_("count").features.size(); }
  Envelope Extent() const override { return GetEnvelope(); }
  std::unique_ptr<FeatureCursor> Search(const FeatureQuery& query) const override {
    // The cursor takes its own copy of the query, so the caller's may go away.
    source_("search");
    return std::make_unique<MemoryCursor>(source_, query);
  }

  Symbol SymbolFor(const Feature& /*feature*/) const override {
    // A symbol that the test left out makes value() throw std::bad_optional_access. The three
    // symbol methods don't consult the fault list.
    return source_.data.symbol.value();
  }
  Symbol SymbolAt(std::size_t /*index*/) const override {
    return source_.data.indexed_symbol.value();
  }
  Symbol SingleSymbol() const override { return source_.data.single_symbol.value(); }

  FieldList fields_{{"FID", true}, {"Shape", false}};
};

}  // namespace

Shape MakeShape(ShapeKind kind, const std::vector<std::vector<Point>>& parts) {
  Shape shape{.kind = kind};
  for (const std::vector<Point>& part : parts) {
    // Begun before its points go in, and even when it has none.
    shape.BeginPart();
    shape.points.insert(shape.points.end(), part.begin(), part.end());
  }
  return shape;
}

std::vector<Point> Ring(double left, double bottom, double right, double top) {
  return {{left, bottom}, {left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

Shape Box(double left, double bottom, double right, double top) {
  return MakeShape(ShapeKind::kPolygon, {Ring(left, bottom, right, top)});
}

Shape Path(const std::vector<Point>& points) { return MakeShape(ShapeKind::kPolyline, {points}); }

Shape Points(const std::vector<Point>& points) { return MakeShape(ShapeKind::kPoints, {points}); }

std::size_t MemoryMap::LayerCount() const {
  faults_.Check("count the layers");
  return layers.size();
}

std::shared_ptr<const Layer> MemoryMap::LayerAt(std::size_t index) const {
  faults_.Check("get a layer");
  // An index past the end throws. Each call makes a new layer object over the same data.
  const Source source{layers.at(index), faults_};
  if (source.data.image_path.empty()) return std::make_shared<MemoryFeatureLayer>(source);
  return std::make_shared<MemoryRasterLayer>(source);
}

std::shared_ptr<const SpatialReference> MemoryMap::GetSpatialReference() const {
  faults_.Check("get the map's reference");
  return std::make_shared<MemoryReference>(reference, faults_);
}

// Finds the first layer of that name. Layers are kept in a deque, so the result stays valid when
// more are added at the end.
LayerData& MemoryMap::Named(const std::string& name) {
  const auto found = std::ranges::find(layers, name, &LayerData::name);
  if (found == layers.end()) throw std::logic_error{"the test has no layer " + name};
  return *found;
}

}  // namespace velorin::test
