#pragma once

namespace Halvex::Framework::Core {

/// Base of every vendor SDK integrator: one lazily created instance per integrator type.
/// Init runs InitSDK and InitDebug once; whether the SDK is ready is each integrator's own flag.
template <class T>
class BaseIntegrator {
 public:
  static T& Instance() {
    // Main thread only; SDK threads touch only integrators that already exist.
    if (instance_ == nullptr) instance_ = new T();
    return *instance_;
  }

  bool IsInitialized() const { return _isInitialized; }

  void Init() {
    if (_isInitialized) return;
    // Set first, so that an Init reached from inside InitSDK (or after a failed one) does nothing.
    _isInitialized = true;
    InitSDK();
    InitDebug();
  }

 protected:
  BaseIntegrator() = default;
  virtual ~BaseIntegrator() = default;

  /// Starts the vendor SDK with the settings of the current environment.
  virtual void InitSDK() = 0;
  /// Registers the integrator's debug tab under "QVR/Thirdparty/".
  virtual void InitDebug() = 0;

 private:
  bool _isInitialized = false;
  inline static T* instance_ = nullptr;
};

}  // namespace Halvex::Framework::Core
