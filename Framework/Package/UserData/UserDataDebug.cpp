#include "Framework/Package/UserData/UserDataDebug.h"

#include "Engine/Core/Application.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/UserData/UserDataManager.h"

namespace Halvex::Framework::UserData {

void UserDataDebug::Init() {
  // The debug panel has no control registration yet, and in Release its registration does
  // nothing at all; the button's action is ResetData.
}

void UserDataDebug::ResetData() {
  Core::QVR::UserData().ClearData();
  Engine::Application::Quit();
}

}  // namespace Halvex::Framework::UserData
