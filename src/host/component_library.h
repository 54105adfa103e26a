#pragma once

#include <filesystem>

#include "platform/com/command.h"
#include "platform/com/server.h"

namespace velorin::host {

// A loaded in-process server. Failures throw.
class ComponentLibrary {
 public:
  explicit ComponentLibrary(const std::filesystem::path& path);
  ComponentLibrary(const ComponentLibrary&) = delete;
  ComponentLibrary& operator=(const ComponentLibrary&) = delete;
  // Unloads the library only if it allows that.
  ~ComponentLibrary();

  // The converter's library in `folder`, else the registered one.
  static std::filesystem::path Find(const std::filesystem::path& folder);

  void Register() const;
  void Unregister() const;
  bool CanUnloadNow() const;

  com::Ptr<com::IClassFactory> GetClassFactory(const com::Guid& class_id) const;
  com::Ptr<com::ICommand> CreateCommand() const;

 private:
  template <class Function>
  Function* EntryPoint(const char* name) const;
  void Check(com::Result result, const char* action) const;

  std::filesystem::path path_;
  void* handle_;
  decltype(DllCanUnloadNow)* can_unload_now_ = nullptr;
};

}  // namespace velorin::host
