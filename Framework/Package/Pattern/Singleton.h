#pragma once

namespace Halvex::Framework::Pattern {

/// A plain object with one lazily created instance for the whole process.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (instance_ == nullptr) instance_ = new T();
    return *instance_;
  }

 protected:
  Singleton() = default;

 private:
  inline static T* instance_ = nullptr;
};

}  // namespace Halvex::Framework::Pattern
