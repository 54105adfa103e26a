/*
 * Runs the XML writers one after another over one shared Conversion, which is asked at the end
 * whether any of them failed.
 */
#include "conversion/driver.h"

#include "conversion/writers.h"

namespace velorin {

bool WriteAllXml(ProjectState& state, System& system, Progress& progress) {
  Conversion conversion{state, system, progress};
  WriteLayersXml(conversion);
  WriteBaseLayerXml(conversion);
  WriteAttributeXmlFiles(conversion);
  WriteBackgroundPolygonXmlFiles(conversion);
  WriteAreaLayerXmlFiles(conversion);
  WriteLineLayerXmlFiles(conversion);
  WritePointLayerXmlFiles(conversion);
  return !conversion.AnyWriterFailed();
}

}  // namespace velorin
