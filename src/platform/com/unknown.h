#pragma once

#include <cstdint>
#include <tuple>
#include <utility>

#include "platform/com/guid.h"
#include "platform/com/result.h"

namespace velorin::com {

// The root of every interface. Objects are counted on one thread and delete themselves.
class IUnknown {
 public:
  static constexpr Guid kId{"{00000000-0000-0000-C000-000000000046}"};

  // On success `*object` is the interface `id` and holds a reference; otherwise it is null.
  virtual Result QueryInterface(const Guid& id, void** object) noexcept = 0;
  virtual std::uint32_t AddRef() noexcept = 0;
  virtual std::uint32_t Release() noexcept = 0;

 protected:
  ~IUnknown() = default;
};

// Owns one reference.
template <class Interface>
class Ptr {
 public:
  Ptr() = default;
  Ptr(const Ptr& other) : object_{other.object_} {
    if (object_ != nullptr) object_->AddRef();
  }
  Ptr(Ptr&& other) noexcept : object_{std::exchange(other.object_, nullptr)} {}
  Ptr& operator=(Ptr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~Ptr() {
    if (object_ != nullptr) object_->Release();
  }

  // Takes over a reference that the caller holds, such as an `Interface` that a query gave.
  static Ptr Adopt(void* object) {
    Ptr result;
    result.object_ = static_cast<Interface*>(object);
    return result;
  }

  Interface* Get() const { return object_; }
  Interface* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  Interface* object_ = nullptr;
};

// Empty when `object` is null or lacks the interface.
template <class Interface>
Ptr<Interface> Query(IUnknown* object) {
  void* found = nullptr;
  if (object != nullptr) object->QueryInterface(Interface::kId, &found);
  return Ptr<Interface>::Adopt(found);
}

// Counting and interface query for a class that implements `Interfaces`. Create it with Make().
template <class... Interfaces>
class Object : public Interfaces... {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Result QueryInterface(const Guid& id, void** object) noexcept final {
    if (object == nullptr) return Result::kNullPointer;
    *object = nullptr;
    // Two pointers are the same object if their IUnknown is, so it is always the first one's.
    using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;
    if (id == IUnknown::kId) *object = static_cast<IUnknown*>(static_cast<First*>(this));
    const auto offer = [&](const Guid& own_id, void* as_that_interface) {
      if (id == own_id) *object = as_that_interface;
    };
    // One call for each of the interfaces.
    (offer(Interfaces::kId, static_cast<Interfaces*>(this)), ...);
    if (*object == nullptr) return Result::kNoInterface;
    AddRef();
    return Result::kOk;
  }

  std::uint32_t AddRef() noexcept final { return ++references_; }

  std::uint32_t Release() noexcept final {
    const std::uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  Object() = default;
  virtual ~Object() = default;

 private:
  std::uint32_t references_ = 1;
};

template <class Class, class... Arguments>
Ptr<Class> Make(Arguments&&... arguments) {
  return Ptr<Class>::Adopt(new Class(std::forward<Arguments>(arguments)...));
}

}  // namespace velorin::com
