#pragma once

#include <memory>

#include "platform/com/unknown.h"
#include "platform/map/map.h"
#include "platform/system/system.h"
#include "platform/ui/desktop.h"

namespace velorin {

// What the host hands to the command: its only way to the map, windows, files and programs.
class IApplication : public com::IUnknown {
 public:
  static constexpr com::Guid kId{"{5C1F0A7E-93D2-4B68-A1E4-7D20C6B83F59}"};

  // Null when no document is open.
  virtual std::shared_ptr<const MapDocument> CurrentDocument() = 0;
  // Both live as long as the application.
  virtual ui::Desktop& GetDesktop() = 0;
  virtual System& GetSystem() = 0;

 protected:
  ~IApplication() = default;
};

}  // namespace velorin
