/*
 * Guards access to the map and empties the shared store in two independent steps, one for the
 * wizard's lists and one for the map objects.
 */
#include "state/project_state.h"

#include <stdexcept>

namespace velorin {

const Map& ProjectState::RequireFocusMap() const {
  if (!FocusMap) throw std::runtime_error{"The map is no longer available"};
  return *FocusMap;
}

void ProjectState::ClearRecordLists() {
  BaseLayerSettings.AttributeGroups.clear();
  BackgroundSettings.MapServices.clear();
  BackgroundSettings.ImageLayerNames.clear();
  BackgroundSettings.BackgroundPolygons.clear();
  AreaGroups.clear();
  LineGroups.clear();
  PointGroups.clear();
}

// Another shared owner may keep the objects alive. RequireFocusMap throws until FocusMap is set
// again.
void ProjectState::ReleaseMapObjects() {
  Document.reset();
  FocusMap.reset();
  Transform.reset();
}

}  // namespace velorin
