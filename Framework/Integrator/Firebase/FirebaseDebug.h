#pragma once

namespace Halvex::Framework::Integrator::Firebase {

/// The mobile back end's debug tab "QVR/Thirdparty/Firebase": the project of this build's
/// environment and the gate's state, read live.
class FirebaseDebug {
 public:
  static constexpr const char* TAB = "QVR/Thirdparty/Firebase";

  FirebaseDebug() = delete;
  static void Init();
};

}  // namespace Halvex::Framework::Integrator::Firebase
