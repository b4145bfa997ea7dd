#pragma once

namespace Halvex::Framework::RemoteData {

/// Remote configuration's tabs of the debug panel: its state and what the received values decide.
class RemoteDataDebug {
 public:
  static constexpr const char* DATA_TAB = "QVR/Package/RemoteData/Data";
  static constexpr const char* STATUS_TAB = "QVR/Package/RemoteData/Status";

  void Init();
};

}  // namespace Halvex::Framework::RemoteData
