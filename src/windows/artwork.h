#pragma once

#include "platform/ui/controls.h"

namespace velorin {

// A choropleth map with its legend.
ui::Drawing ProductPicture();

// A stack of layers.
ui::Drawing ToolIcon();

}  // namespace velorin
