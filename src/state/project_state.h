#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/application.h"
#include "state/records.h"

namespace velorin {

// From map coordinates to the viewer's whole numbers.
struct CoordinateTransform {
  Envelope ExtentEnvelope;
  std::shared_ptr<const SpatialReference> MapSpatialReference;
  double ScaleFactor = 1;
  double MapShiftX = 0;
  double MapShiftY = 0;
};

// The page that opened the style dialog.
enum class StyleCaller { kBaseLayer = 1, kBackgroundPolygon, kAreaLayer, kLineLayer, kPointLayer };

// The one store of the converter. It lives as long as the component is loaded, is handed by
// reference to every window and writer, and is never saved.
struct ProjectState {
  com::Ptr<IApplication> ArcMapApplication;
  std::shared_ptr<const MapDocument> Document;
  std::shared_ptr<const Map> FocusMap;
  // Set by the writer of "layers.xml" for the writers after it.
  std::optional<CoordinateTransform> Transform;

  velorin::BaseLayerSettings BaseLayerSettings;
  velorin::BackgroundSettings BackgroundSettings;
  LayerGroupList<AreaLayer> AreaGroups;
  LayerGroupList<LineLayer> LineGroups;
  LayerGroupList<PointLayer> PointGroups;
  velorin::ProjectOptions ProjectOptions;

  // Cleared while code fills controls, so that the events this raises leave the records alone.
  bool EventsEnabled = false;
  StyleCaller StyleDialogCaller = StyleCaller::kBaseLayer;
  // Holds the help pages. Without a final separator.
  std::string ConverterDirectory;

  // Throws when there is none, as for a page left open after the command was released.
  const Map& RequireFocusMap() const;

  // Ends a run of the wizard. Single values, such as the background tab, carry over to the next.
  void ClearRecordLists();

  // Lets go of everything that came from the map, but not of the application.
  void ReleaseMapObjects();
};

// Clears EventsEnabled for a scope, so that an error cannot leave the wizard deaf.
class EventsPaused {
 public:
  explicit EventsPaused(ProjectState& state)
      : state_{state}, was_enabled_{std::exchange(state.EventsEnabled, false)} {}
  EventsPaused(const EventsPaused&) = delete;
  EventsPaused& operator=(const EventsPaused&) = delete;
  ~EventsPaused() { state_.EventsEnabled = was_enabled_; }

 private:
  ProjectState& state_;
  bool was_enabled_;
};

}  // namespace velorin
