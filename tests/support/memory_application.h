/*
 * Joins the in-memory map, system and desktop into one application for code that works through
 * IApplication. One Faults object serves both the map and the system, so a test can make either
 * fail from a single place.
 */
#pragma once

#include <memory>

#include "platform/application.h"
#include "support/memory_desktop.h"
#include "support/memory_map.h"
#include "support/memory_system.h"

namespace velorin::test {

class MemoryApplication final : public com::Object<IApplication> {
 public:
  struct Document final : MapDocument {
    std::shared_ptr<const Map> FocusMap() const override { return map; }

    std::shared_ptr<const Map> map;
  };

  MemoryApplication() { document->map = map; }

  std::shared_ptr<const MapDocument> CurrentDocument() override { return document; }
  ui::Desktop& GetDesktop() override { return desktop; }
  System& GetSystem() override { return system; }

  // Has to stay above the map and the system, which take a reference to it.
  Faults faults;
  std::shared_ptr<MemoryMap> map = std::make_shared<MemoryMap>(faults);
  std::shared_ptr<Document> document = std::make_shared<Document>();
  MemorySystem system{faults};
  MemoryDesktop desktop;
};

}  // namespace velorin::test
