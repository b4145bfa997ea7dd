/*
 * Adds the one button and runs the start sequence behind it. The button is bound to a static
 * function, so a press does not depend on this object, and each package is fetched through `QVR`
 * at that moment. Most are started with `Init`; cloud save and the scheduler are only fetched.
 */
#include "Framework/Sample/Core/ModulesInitializerDebug.h"

#include "Framework/Package/Account/AccountManager.h"
#include "Framework/Package/Advertisement/AdvertisementManager.h"
#include "Framework/Package/Analytic/AnalyticManager.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/CloudSave/CloudSaveManager.h"
#include "Framework/Package/Connectivity/ConnectivityManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Device/DeviceManager.h"
#include "Framework/Package/Error/ErrorManager.h"
#include "Framework/Package/Localization/LocalizationManager.h"
#include "Framework/Package/News/NewsManager.h"
#include "Framework/Package/Notification/NotificationManager.h"
#include "Framework/Package/Permission/PermissionManager.h"
#include "Framework/Package/Scheduler/SchedulerManager.h"
#include "Framework/Package/Share/ShareManager.h"
#include "Framework/Package/Storage/StorageManager.h"
#include "Framework/Package/Time/TimeManager.h"

namespace Halvex::Framework::Core::Example {

void ModulesInitializerDebug::Start() {
  auto& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddButton("Init", TAB, &InitAllModules);
}

void ModulesInitializerDebug::InitAllModules() {
  QVR::Account().Init();
  QVR::Advertisement().Init();
  QVR::Analytic().Init();
  QVR::Audio().Init();
  // Made, not started: cloud save starts with a handler, which its own sample passes.
  (void)QVR::CloudSave();
  QVR::Connectivity().Init();
  QVR::Device().Init();
  QVR::Error().Init();
  QVR::Localization().Init();
  // News and notification start here without a handler. Once such a package reports itself
  // initialized, `AimAt` in its sample no longer points the relay at that sample, so pressing this
  // button first leaves both samples without their callbacks.
  QVR::News().Init(nullptr);
  QVR::Notification().Init(nullptr);
  QVR::Permission().Init();
  // The scheduler has nothing to start; it is made.
  (void)QVR::Scheduler();
  QVR::Share().Init();
  QVR::Storage().Init();
  QVR::Time().Init();
}

}  // namespace Halvex::Framework::Core::Example
