#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/map/geometry.h"
#include "platform/system/date_time.h"

namespace velorin {

struct Field {
  std::string display_text;
  bool has_number_format = false;
};

// Always begins with the two fields that a source keeps for itself, the id and the shape.
using FieldList = std::vector<Field>;

using Null = std::monostate;

// A text is UTF-8 and stays valid until its feature is asked for another value.
using FieldValue = std::variant<Null, std::int64_t, float, double, std::string_view, DateTime>;

class Feature {
 public:
  virtual ~Feature() = default;

  // Replaces `shape` by a copy of the feature's shape; empty when the feature has none.
  virtual void CopyShape(Shape& shape) const = 0;
  // `index` is a position in the layer's field list.
  virtual FieldValue Value(std::size_t index) const = 0;
};

class FeatureCursor {
 public:
  virtual ~FeatureCursor() = default;

  // The next feature, valid until the next call; null after the last. A read error throws.
  virtual const Feature* Next() = 0;
};

// What a search has to deliver of each feature besides its shape. The source may leave the rest
// unread.
struct FeatureQuery {
  // Positions in the field list. Without a choice: all fields, and whatever the renderer needs.
  std::optional<std::vector<std::size_t>> fields;
};

enum class ShapeType {
  kNone = 0,
  kPoint = 1,
  kMultipoint = 2,
  kPolyline = 3,
  kPolygon = 4,
  kPath = 6,
  kLine = 13,
};

class FeatureClass {
 public:
  virtual ~FeatureClass() = default;

  virtual ShapeType GetShapeType() const = 0;
  virtual std::size_t FieldCount() const = 0;
  virtual std::size_t FeatureCount() const = 0;
  // The bounds of all shapes, in the layer's own spatial reference.
  virtual Envelope Extent() const = 0;
  // A cursor over all features, independent of every other: two searches need not even give the
  // same order. It must not outlive its layer.
  virtual std::unique_ptr<FeatureCursor> Search(const FeatureQuery& query) const = 0;
};

}  // namespace velorin
