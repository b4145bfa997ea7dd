#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "Engine/Core/Object.h"

namespace Engine {

/// Weak handle to a scene object (or an interface it implements); empty once it is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: reads like a null assignment

  /// From an object; T may be the object's class or any base or interface of it.
  template <class U>
    requires std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*>
  Ref(U* object) {  // NOLINT: implicit like a pointer
    if (object != nullptr) {
      handle_ = static_cast<Object*>(object)->handle_;
      pointer_ = object;
    }
  }
  template <class U>
    requires std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*>
  Ref(U& object) : Ref(&object) {}  // NOLINT

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : handle_(other.handle_), pointer_(other.pointer_) {}  // NOLINT

  T* Get() const { return handle_ && handle_->object != nullptr ? pointer_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() {
    handle_.reset();
    pointer_ = nullptr;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  template <class U>
  friend class Ref;
  std::shared_ptr<detail::ObjectHandle> handle_;
  T* pointer_ = nullptr;
};

}  // namespace Engine
