#pragma once
// Sample of the share package: shares a text, or a screenshot with or without a text.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Routine.h"

namespace Halvex::Framework::Storage {
class StorageManager;
}

namespace Halvex::Framework::Share::Example {

class ShareExample : public Engine::Behaviour {
 public:
  static constexpr const char* TAB = "Example/Share";
  static constexpr const char* SHARE_TEXT = "Hello World";
  static constexpr const char* SCREENSHOT_TEXT = "My Screenshoot";

  ShareExample() = default;

 protected:
  void Start() override;

 private:
  void InitDebug();
  void ShareScreenShoot();
  void ShareScreenShootWithDesc();
  /// Spans three frames: waits one, captures the screen at the end of the next, then shares.
  Engine::Routine ShareScreenshoot(bool sendText);

  Storage::StorageManager* _storage = nullptr;
};

}  // namespace Halvex::Framework::Share::Example
