#pragma once
#include <string_view>

#include "Framework/Package/Core/PackageType.h"

namespace Halvex::Framework::Core {

/// Base of every package manager: one lazily created instance per manager type, kept for the
/// whole process. Creating it runs only the constructor; the package starts with its own Init.
template <class T>
class BaseManager {
 public:
  static T& Instance() {
    // Main thread only, as every caller is; the instance is never destroyed.
    if (instance_ == nullptr) instance_ = new T();
    return *instance_;
  }

 protected:
  BaseManager() = default;
  ~BaseManager() = default;

 private:
  inline static T* instance_ = nullptr;
};

}  // namespace Halvex::Framework::Core
