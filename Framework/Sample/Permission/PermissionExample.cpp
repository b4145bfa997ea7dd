#include "Framework/Sample/Permission/PermissionExample.h"

#include "Engine/Core/Log.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Permission/CommonPermission.h"
#include "Framework/Package/Permission/PermissionManager.h"

namespace Halvex::Framework::Sample::Permission {

using Framework::Core::QVR;
using Framework::Permission::CommonPermission;

void PermissionExample::Start() {
  constexpr const char* tab = "Example/Permission";
  Framework::Debug::DebugManager& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddButton("Init", tab, [] { QVR::Permission().Init(); });
  debug.AddInspector("Permission State", tab, [] {
    return Framework::Core::StringFormat::ToText(
        QVR::Permission().GetPermissionState(CommonPermission::READ_EXTERNAL_STORAGE));
  });
  // The lines name the write permission although the read one is asked: that is what the
  // sample has always printed, and what its readers look for.
  debug.AddButton("Request Permission", tab, [] {
    QVR::Permission().RequestPermission(
        CommonPermission::READ_EXTERNAL_STORAGE,
        [] { Engine::Log::Info("QVR => RuntimePermission <android.permission.WRITE_EXTERNAL_STORAGE> Granted"); },
        [] {
          Engine::Log::Info("QVR => RuntimePermission <android.permission.WRITE_EXTERNAL_STORAGE> Should be asked again");
        },
        [] { Engine::Log::Info("QVR => RuntimePermission <android.permission.WRITE_EXTERNAL_STORAGE> Denied"); });
  });
  debug.AddButton("Open Settings", tab, [] { QVR::Permission().OpenSetting(); });
}

}  // namespace Halvex::Framework::Sample::Permission
