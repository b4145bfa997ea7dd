/*
 * Builds a debug tab that drives the permission manager by hand: initialise it, watch the state of
 * one permission, request it, or open the settings. Start merely registers the rows; the manager
 * is not initialised until its button is pressed. The rows hold no state of their own and fetch
 * the manager through QVR when they run.
 */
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
  // The state is queried afresh whenever this getter runs, so no copy has to be refreshed after a
  // request.
  debug.AddInspector("Permission State", tab, [] {
    return Framework::Core::StringFormat::ToText(
        QVR::Permission().GetPermissionState(CommonPermission::READ_EXTERNAL_STORAGE));
  });
  // The log lines keep their established text, which names the write permission; the request
  // itself is for the read one.
  debug.AddButton("Request Permission", tab, [] {
    // The three outcomes arrive as separate callbacks. They capture nothing, so a late answer does
    // not depend on this component still existing.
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
