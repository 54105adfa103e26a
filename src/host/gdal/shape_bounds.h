#pragma once

#include <functional>
#include <optional>

#include "platform/map/features.h"
#include "platform/map/spatial_reference.h"

namespace velorin::host {

// To within a few thousandths of each side.
bool NearlyEqual(const Envelope& a, const Envelope& b);

// The bounds of the shapes that the cursor gives; nothing without a finite point.
std::optional<Envelope> BoundsOfShapes(FeatureCursor& cursor);

// The same after projecting them. Those of a large layer may fall short by a few thousandths, and
// are found sooner when the layer's `own_extent` is known.
std::optional<Envelope> BoundsOfProjectedShapes(FeatureCursor& cursor, Projection& projection,
                                                const std::optional<Envelope>& own_extent);

// The exact bounds of a layer from its outermost shapes alone: those near or beyond the sides of
// `guess`. Nothing when a side has none. `measure` gives the bounds of the shapes that reach into
// an area.
std::optional<Envelope> BoundsFromRim(
    const Envelope& guess, const std::function<std::optional<Envelope>(const Envelope&)>& measure);

}  // namespace velorin::host
