/*
 * Ties the sample's own progress document to the user data manager and adds debug rows to pick a
 * level, unlock it and read its state. Start hands the manager a pointer to the member `data`, so
 * OnDestroy has to release it before that member dies.
 */
#include "Framework/Sample/UserData/UserDataExample.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/UserData/UserDataManager.h"

namespace Halvex::Framework::Sample::UserData {

using Framework::Core::QVR;

void UserDataExample::Start() {
  QVR::UserData().Init(&data, std::string(KEYWORD));
  InitDebug();
}

void UserDataExample::OnDestroy() { QVR::UserData().Release(&data); }

void UserDataExample::InitDebug() {
  constexpr const char* tab = "Example/UserData";
  Framework::Debug::DebugManager& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddDropdown(
      "Level ID", tab, [this] { return levelID; },
      [this](int index) {
        // The range matches the five names below; any other index keeps the current level.
        if (index >= 0 && index <= 4) levelID = index;
      },
      {"A", "B", "C", "D", "E"});
  debug.AddButton("Unlock Level", tab, [this] { Unlock(); });
  debug.AddInspector("is Unlocked", tab, [this] { return Framework::Core::StringFormat::ToText(IsUnlock()); });
}

void UserDataExample::Unlock() {
  data.level.unlock[levelID] = true;
  QVR::UserData().Save(false);
}

bool UserDataExample::IsUnlock() const {
  // Looks up with find, since reading must not add an entry; a level without one counts as locked.
  const auto found = data.level.unlock.find(levelID);
  return found != data.level.unlock.end() && found->second;
}

void UserDataExample::LogData() {
  QVR::UserData().Save(false);
  Engine::Log::Info("Current Data : " + data.Serialize());
}

}  // namespace Halvex::Framework::Sample::UserData
