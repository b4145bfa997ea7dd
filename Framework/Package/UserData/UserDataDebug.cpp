#include "Framework/Package/UserData/UserDataDebug.h"

#include "Engine/Core/Application.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/UserData/UserDataManager.h"

namespace Halvex::Framework::UserData {

void UserDataDebug::Init() {
  // Unlike the other pages this one leaves the debug manager's Init to others. The store may be
  // initialised more than once, and a second "Reset Data" button would only be a duplicate.
  Debug::DebugManager& debug = Core::QVR::Debug();
  if (!debug.RegistrationsIn(kTab).empty()) return;
  debug.AddButton("Reset Data", kTab, [] { ResetData(); });
}

void UserDataDebug::ResetData() {
  Core::QVR::UserData().ClearData();
  Engine::Application::Quit();
}

}  // namespace Halvex::Framework::UserData
