#pragma once

#include "platform/com/unknown.h"

namespace velorin::com {

class IClassFactory : public IUnknown {
 public:
  static constexpr Guid kId{"{00000001-0000-0000-C000-000000000046}"};

  virtual Result CreateInstance(const Guid& interface_id, void** object) noexcept = 0;
  // A locked server is not unloaded. Locks are counted.
  virtual Result LockServer(bool lock) noexcept = 0;

 protected:
  ~IClassFactory() = default;
};

}  // namespace velorin::com

// The entry points of an in-process server. A host looks them up by name.
extern "C" {
[[gnu::visibility("default")]] velorin::com::Result DllRegisterServer() noexcept;
[[gnu::visibility("default")]] velorin::com::Result DllUnregisterServer() noexcept;
[[gnu::visibility("default")]] velorin::com::Result DllGetClassObject(
    const velorin::com::Guid& class_id, const velorin::com::Guid& interface_id,
    void** object) noexcept;
// kOk when nothing of the server is in use any more, else kFalse.
[[gnu::visibility("default")]] velorin::com::Result DllCanUnloadNow() noexcept;
}
