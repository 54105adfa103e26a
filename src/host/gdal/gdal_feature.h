#pragma once

#include <ogr_feature.h>

#include <string>
#include <utility>

#include "platform/map/features.h"

namespace velorin::host {

// "FID" and "Shape" come before a layer's own fields.
inline constexpr std::size_t kFirstOwnField = 2;

// Adds the members of `geometry` that are of the shape's kind: flat, linear, and with closed rings.
void AppendGeometry(const OGRGeometry& geometry, Shape& shape);

// The feature that a cursor stands on.
class GdalFeature final : public Feature {
 public:
  GdalFeature(ShapeKind layer_kind, bool layer_says_utf8)
      : layer_kind_{layer_kind}, layer_says_utf8_{layer_says_utf8} {}

  // False for null.
  bool Reset(OGRFeatureUniquePtr feature) {
    feature_ = std::move(feature);
    return feature_ != nullptr;
  }

  void CopyShape(Shape& shape) const override;
  FieldValue Value(std::size_t index) const override;

  // Null without a style.
  const char* StyleString() const { return feature_->GetStyleString(); }

 private:
  std::string_view Utf8View(std::string_view text, int field_width) const;

  ShapeKind layer_kind_;
  bool layer_says_utf8_;
  OGRFeatureUniquePtr feature_;
  mutable std::string recoded_text_;
};

}  // namespace velorin::host
