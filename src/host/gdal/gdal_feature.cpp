/*
 * Turns the OGR feature that a cursor stands on into the program's own shapes and field values.
 * CopyShape fixes the kind of shape, and AppendGeometry then walks the geometry, going down into
 * collections and adding just the parts of that kind. Geometries it has no case for are converted
 * and sent through it once more. Value reads the raw field by type, and text goes through
 * Utf8View, whose result points into the feature or into recoded_text_.
 */
#include "host/gdal/gdal_feature.h"

#include <ogr_geometry.h>

#include <memory>
#include <stdexcept>

#include "host/gdal/gdal_file.h"
#include "platform/system/text.h"

namespace velorin::host {
namespace {

void AppendPart(const OGRSimpleCurve& curve, Shape& shape) {
  // With no points, `points[first]` below would lie past the end.
  if (curve.IsEmpty() != 0) return;
  const std::size_t first = shape.points.size();
  shape.BeginPart();
  shape.points.resize(first + static_cast<std::size_t>(curve.getNumPoints()));
  // The strides let GDAL write straight into the X and Y of neighbouring points.
  curve.getPoints(&shape.points[first].X, sizeof(Point), &shape.points[first].Y, sizeof(Point));

  // The writers drop each ring's last point as a repeat of its first.
  const Point start = shape.points[first];
  if (shape.kind == ShapeKind::kPolygon && shape.points.back() != start) {
    shape.points.push_back(start);
  }
}

// Curves, and the surfaces that 3D formats make of many polygons.
void AppendConverted(const OGRGeometry& geometry, Shape& shape) {
  const bool has_curves = geometry.hasCurveGeometry() != 0;
  // forceToMultiPolygon takes ownership of what it is given, hence the clone.
  const std::unique_ptr<OGRGeometry> plain{
      has_curves ? geometry.getLinearGeometry()
                 : OGRGeometryFactory::forceToMultiPolygon(geometry.clone())};
  // GDAL hands back what it cannot convert with its type unchanged. Passing that on would lead
  // from AppendGeometry to here again without end.
  if (!plain || plain->getGeometryType() == geometry.getGeometryType()) {
    throw std::runtime_error{Concat("cannot read a shape of type ", geometry.getGeometryName())};
  }
  AppendGeometry(*plain, shape);
}

DateTime DateTimeOf(const OGRField& field, OGRFieldType type) {
  DateTime value;
  if (type != OFTTime) value.date = Date{field.Date.Year, field.Date.Month, field.Date.Day};
  if (type != OFTDate) {
    // Fractions are cut off: 59.9 seconds become 59.
    value.time = Time{field.Date.Hour, field.Date.Minute, static_cast<int>(field.Date.Second)};
  }
  return value;
}

}  // namespace

void AppendGeometry(const OGRGeometry& geometry, Shape& shape) {
  // Flattening drops the Z and M variants, so one case serves them all.
  switch (wkbFlatten(geometry.getGeometryType())) {
    case wkbPoint:
      if (shape.kind != ShapeKind::kPoints || geometry.IsEmpty() != 0) return;
      shape.BeginPart();
      shape.points.push_back({geometry.toPoint()->getX(), geometry.toPoint()->getY()});
      return;
    case wkbLineString:
      if (shape.kind == ShapeKind::kPolyline) AppendPart(*geometry.toLineString(), shape);
      return;
    case wkbPolygon:
    case wkbTriangle:
      if (shape.kind != ShapeKind::kPolygon) return;
      for (const OGRLinearRing* ring : *geometry.toPolygon()) AppendPart(*ring, shape);
      return;
    case wkbMultiPoint:
    case wkbMultiLineString:
    case wkbMultiPolygon:
    case wkbMultiCurve:
    case wkbMultiSurface:
    case wkbGeometryCollection:
      for (const OGRGeometry* member : *geometry.toGeometryCollection()) {
        AppendGeometry(*member, shape);
      }
      return;
    default:
      if (geometry.IsEmpty() == 0) AppendConverted(geometry, shape);
  }
}

void GdalFeature::CopyShape(Shape& shape) const {
  shape.Clear();
  // AppendGeometry filters by kind, so this comes first. A feature without geometry keeps the kind
  // and has no points.
  shape.kind = layer_kind_;
  if (const OGRGeometry* geometry = feature_->GetGeometryRef()) AppendGeometry(*geometry, shape);
}

FieldValue GdalFeature::Value(std::size_t index) const {
  if (index == 0) return std::int64_t{feature_->GetFID()};
  if (index < kFirstOwnField) return Null{};
  if (index - kFirstOwnField >= static_cast<std::size_t>(feature_->GetFieldCount())) {
    throw std::out_of_range{"there is no such field"};
  }
  // With three own fields, indexes 2 to 4 give 0 to 2, and 5 has thrown above.
  const auto own = static_cast<int>(index - kFirstOwnField);
  if (!feature_->IsFieldSetAndNotNull(own)) return Null{};

  const OGRFieldDefn& definition = *feature_->GetFieldDefnRef(own);
  const OGRField& field = *feature_->GetRawFieldRef(own);
  switch (definition.GetType()) {
    case OFTInteger:
      return std::int64_t{field.Integer};
    case OFTInteger64:
      return std::int64_t{field.Integer64};
    case OFTReal:
      // Widened to double, a stored 0.1 would show as 0.10000000149.
      if (definition.GetSubType() == OFSTFloat32) return static_cast<float>(field.Real);
      return field.Real;
    case OFTDate:
    case OFTTime:
    case OFTDateTime:
      return DateTimeOf(field, definition.GetType());
    default:
      return Utf8View(feature_->GetFieldAsString(own), definition.GetWidth());
  }
}

std::string_view GdalFeature::Utf8View(std::string_view text, int field_width) const {
  if (IsValidUtf8(text)) return text;
  // A value that fills its field to the last byte was probably cut there: "caf" and half an "é" in
  // a field of width 4 gives "caf".
  if (layer_says_utf8_ && std::ssize(text) == field_width) {
    if (const auto sound = BeforeCutCharacter(text)) return *sound;
  }
  // This overwrites the buffer, so a view of an earlier recoded value ends here.
  recoded_text_ = ToUtf8(text);
  return recoded_text_;
}

}  // namespace velorin::host
