// The entry points of libvelorin.so.

#include "platform/com/server.h"

#include <dlfcn.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "command/velorin_converter.h"
#include "platform/com/registry.h"

namespace velorin {
namespace {

constexpr com::Guid kTypeLibraryId{"{62DF437E-3058-4907-9B31-41824CB75EA7}"};
constexpr const char* kTypeLibraryVersion = "24.0";

// dladdr finds the library that contains a given address. The id serves only as an object known to
// be inside this one. The path is made absolute because the loader may report a relative one.
std::filesystem::path LibraryPath() {
  Dl_info library{};
  if (dladdr(&kTypeLibraryId, &library) == 0) throw std::runtime_error{"The library has no path"};
  return std::filesystem::absolute(library.dli_fname).lexically_normal();
}

Component& TheComponent() {
  // Created on the first call, which is thread-safe. If LibraryPath throws, the next call tries
  // again.
  static Component component{LibraryPath().parent_path()};
  return component;
}

// Counts as one use of the component from construction to destruction, so the library stays loaded
// while the host holds a factory.
class ClassFactory final : public com::Object<com::IClassFactory> {
 public:
  explicit ClassFactory(Component& component) : component_{component} { component_.AddUse(); }

  com::Result CreateInstance(const com::Guid& interface_id, void** object) noexcept override {
    // The method is noexcept, so an exception that left it would end the process; the work
    // therefore runs inside AtBoundary.
    return com::AtBoundary([&] {
      // By COM's rules, a successful QueryInterface gives the caller its own reference, and that
      // keeps the new object alive.
      return com::Make<VelorinConverter>(component_)->QueryInterface(interface_id, object);
    });
  }

  // Locks share one counter with objects. An unlock without a lock is ignored only while the
  // counter is at zero.
  com::Result LockServer(bool lock) noexcept override {
    if (lock) {
      component_.AddUse();
    } else {
      component_.RemoveUse();
    }
    return com::Result::kOk;
  }

 private:
  // Private, so that outside code cannot delete a factory that others still refer to.
  ~ClassFactory() override { component_.RemoveUse(); }

  Component& component_;
};

// Each key lies under one of our own ids: ICommand belongs to the host and is only referred to.
std::vector<std::pair<std::string, std::string>> RegistryEntries() {
  const std::string library_id = kTypeLibraryId.ToString();
  const std::string library = "TypeLib/" + library_id;
  const std::string creatable = com::Registry::ClassKey(com::kVelorinConverterClassId);
  const std::string interface = "Interface/" + _VelorinConverter::kId.ToString();
  // Registering sets these keys and unregistering removes the same ones. A key that is renamed or
  // dropped here is no longer removed from registries where it was set earlier.
  return {
      {library, "Velorin"},
      {library + "/Version", kTypeLibraryVersion},
      {library + "/Locale", "409"},
      {library + "/HelpString", "Converts ArcGIS into XML files for Velorin"},
      {creatable, "VelorinConverter"},
      {com::Registry::ServerKey(com::kVelorinConverterClassId), LibraryPath()},
      {creatable + "/TypeLib", library_id},
      {creatable + "/Interfaces/_VelorinConverter", _VelorinConverter::kId.ToString()},
      {creatable + "/Interfaces/ICommand", com::ICommand::kId.ToString()},
      {interface, "_VelorinConverter"},
      {interface + "/TypeLib", library_id},
  };
}

com::Result SetRegistered(bool registered) noexcept {
  return com::AtBoundary([&] {
    com::Registry registry;
    for (const auto& [key, value] : RegistryEntries()) {
      if (registered) {
        registry.Set(key, value);
      } else {
        registry.Remove(key);
      }
    }
    // Saved once after the loop, so an exception while the entries are being changed skips the
    // save.
    registry.Save();
    return com::Result::kOk;
  });
}

}  // namespace
}  // namespace velorin

namespace com = velorin::com;

com::Result DllRegisterServer() noexcept { return velorin::SetRegistered(true); }

com::Result DllUnregisterServer() noexcept { return velorin::SetRegistered(false); }

com::Result DllGetClassObject(const com::Guid& class_id, const com::Guid& interface_id,
                              void** object) noexcept {
  // The result pointer is checked and then cleared before anything can fail, so the caller finds
  // null after an error.
  if (object == nullptr) return com::Result::kNullPointer;
  *object = nullptr;
  // Tested first, so that a request for an unknown class does not create the component.
  if (class_id != com::kVelorinConverterClassId) return com::Result::kClassNotAvailable;
  return com::AtBoundary([&] {
    const auto factory = com::Make<velorin::ClassFactory>(velorin::TheComponent());
    return factory->QueryInterface(interface_id, object);
  });
}

// kOk means that the library may go, kFalse that it is still in use. If nothing has used the
// component yet, this call creates it, with a count of zero.
com::Result DllCanUnloadNow() noexcept {
  return com::AtBoundary(
      [] { return velorin::TheComponent().CanUnload() ? com::Result::kOk : com::Result::kFalse; });
}
