/*
 * Loads a component library, looks up its exported entry points by name and calls them to register
 * the library or create its objects. Failed lookups and failed result codes both become exceptions
 * that name the library's path.
 */
#include "host/component_library.h"

#include <dlfcn.h>

#include <sstream>
#include <stdexcept>

#include "platform/com/registry.h"
#include "platform/system/text.h"

namespace velorin::host {

// The name and the function type must belong together, since dlsym returns an untyped address and
// the cast checks nothing.
template <class Function>
Function* ComponentLibrary::EntryPoint(const char* name) const {
  void* address = dlsym(handle_, name);
  if (address == nullptr) {
    throw std::runtime_error{Concat(path_.string(), " is not a component: it lacks ", name)};
  }
  return reinterpret_cast<Function*>(address);
}

// An absolute path, so that a bare file name is not searched for among the system's libraries.
ComponentLibrary::ComponentLibrary(const std::filesystem::path& path)
    : path_{std::filesystem::absolute(path).lexically_normal()},
      handle_{dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL)} {
  if (handle_ == nullptr) throw std::runtime_error{Concat("cannot load ", dlerror())};
  // Looked up at once, so that a library without it is refused here and the destructor needs no
  // lookup that could throw.
  can_unload_now_ = EntryPoint<decltype(DllCanUnloadNow)>("DllCanUnloadNow");
}

ComponentLibrary::~ComponentLibrary() {
  // Code that is still in use must stay mapped, so a library that declines is left loaded.
  if (CanUnloadNow()) dlclose(handle_);
}

// The library in the folder wins over a registered one. The registered path is returned without a
// test that the file exists.
std::filesystem::path ComponentLibrary::Find(const std::filesystem::path& folder) {
  std::filesystem::path beside = folder / "libvelorin.so";
  if (std::filesystem::exists(beside)) return beside;
  const auto registered =
      com::Registry{}.Get(com::Registry::ServerKey(com::kVelorinConverterClassId));
  if (!registered) {
    throw std::runtime_error{beside.string() + " is missing, and no other library is registered"};
  }
  return *registered;
}

void ComponentLibrary::Register() const {
  Check(EntryPoint<decltype(DllRegisterServer)>("DllRegisterServer")(), "register itself");
}

void ComponentLibrary::Unregister() const {
  Check(EntryPoint<decltype(DllUnregisterServer)>("DllUnregisterServer")(), "unregister itself");
}

bool ComponentLibrary::CanUnloadNow() const { return can_unload_now_() == com::Result::kOk; }

com::Ptr<com::IClassFactory> ComponentLibrary::GetClassFactory(const com::Guid& class_id) const {
  const auto get_class_object = EntryPoint<decltype(DllGetClassObject)>("DllGetClassObject");
  void* factory = nullptr;
  Check(get_class_object(class_id, com::IClassFactory::kId, &factory), "give its class factory");
  // By COM convention the returned pointer carries a reference that the caller owns; Adopt takes
  // that one over.
  return com::Ptr<com::IClassFactory>::Adopt(factory);
}

com::Ptr<com::ICommand> ComponentLibrary::CreateCommand() const {
  const auto factory = GetClassFactory(com::kVelorinConverterClassId);
  void* command = nullptr;
  Check(factory->CreateInstance(com::ICommand::kId, &command), "create the command");
  return com::Ptr<com::ICommand>::Adopt(command);
}

void ComponentLibrary::Check(com::Result result, const char* action) const {
  if (!com::Failed(result)) return;
  std::ostringstream message;
  // The cast makes a negative code print as plain hexadecimal digits, such as 0x80004005.
  message << path_.string() << " could not " << action << " (error 0x" << std::hex
          << static_cast<std::uint32_t>(result) << ")";
  throw std::runtime_error{message.str()};
}

}  // namespace velorin::host
