#pragma once

#include <ogr_feature.h>

#include <string>

#include "platform/map/features.h"

namespace velorin::host {

// "FID" and "Shape" come before a layer's own fields.
inline constexpr std::size_t kFirstOwnField = 2;

// Adds the members of `geometry` that are of the shape's kind: flat, linear, and with closed rings.
void AppendGeometry(const OGRGeometry& geometry, Shape& shape);

// The feature that a cursor stands on.
class GdalFeature final : public Feature {
 public:
  explicit GdalFeature(ShapeKind layer_kind) : layer_kind_{layer_kind} {}

  // Takes ownership.
  void Reset(OGRFeature* feature) { feature_.reset(feature); }

  void CopyShape(Shape& shape) const override;
  FieldValue Value(std::size_t index) const override;

  // Null without a style.
  const char* StyleString() const { return feature_->GetStyleString(); }

 private:
  std::string_view Utf8View(const char* bytes) const;

  ShapeKind layer_kind_;
  OGRFeatureUniquePtr feature_;
  mutable std::string recoded_text_;
};

}  // namespace velorin::host
