#pragma once

#include "platform/map/map.h"
#include "state/records.h"

// Takes over the style in which the map draws a layer's first feature. A layer that cannot be
// read throws; a renderer without a fitting symbol gives a default one.

namespace velorin {

// A layer without features leaves the settings as they are.
void CaptureStyle(const Layer& layer, BaseLayerSettings& base);

// For new records. A layer without features gives no symbol.
void CaptureStyle(const Layer& layer, PolygonAppearance& record);
void CaptureStyle(const Layer& layer, LineLayer& record);
void CaptureStyle(const Layer& layer, PointLayer& record);

}  // namespace velorin
