#pragma once
#include <string_view>

#include "Framework/Package/Core/FrameworkLog.h"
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

  /// The package log forms of QVR.
  static void Log(PackageType package, std::string_view message) {
    FrameworkLog(Engine::LogType::Log, package, message);
  }
  static void LogWarning(PackageType package, std::string_view message) {
    FrameworkLog(Engine::LogType::Warning, package, message);
  }
  static void LogError(PackageType package, std::string_view message) {
    FrameworkLog(Engine::LogType::Error, package, message);
  }

 protected:
  BaseManager() = default;
  ~BaseManager() = default;

 private:
  inline static T* instance_ = nullptr;
};

}  // namespace Halvex::Framework::Core
