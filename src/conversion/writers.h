#pragma once

#include "conversion/conversion.h"

// The seven writers, in the order in which they run. Each traps and reports its own errors.

namespace velorin {

// "layers.xml". Also gives the later writers the coordinate transform and the layers' ids.
void WriteLayersXml(Conversion& conversion);
// "a.xml"
void WriteBaseLayerXml(Conversion& conversion);
// "b0.xml", ...
void WriteAttributeXmlFiles(Conversion& conversion);
// "d0.xml", ...
void WriteBackgroundPolygonXmlFiles(Conversion& conversion);
// "fr0.xml", ... and "r0.xml", ...
void WriteAreaLayerXmlFiles(Conversion& conversion);
// "fl0.xml", ... and "l0.xml", ...
void WriteLineLayerXmlFiles(Conversion& conversion);
// "fp0.xml", ... and "p0.xml", ...
void WritePointLayerXmlFiles(Conversion& conversion);

}  // namespace velorin
