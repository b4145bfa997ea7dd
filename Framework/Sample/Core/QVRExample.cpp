#include "Framework/Sample/Core/QVRExample.h"

#include "Engine/Core/GameObject.h"
#include "Framework/Sample/Account/AccountExample.h"
#include "Framework/Sample/Advertisement/AdvertisementExample.h"
#include "Framework/Sample/Analytic/AnalyticExample.h"
#include "Framework/Sample/CloudSave/CloudSaveExample.h"
#include "Framework/Sample/Core/ModulesInitializerDebug.h"
#include "Framework/Sample/News/NewsExample.h"
#include "Framework/Sample/Notification/NotificationExample.h"
#include "Framework/Sample/Purchasing/PurchasingExample.h"
#include "Framework/Sample/RemoteData/RemoteDataExample.h"
#include "Framework/Sample/Share/ShareExample.h"
#include "Framework/Sample/Storage/StorageExample.h"

namespace Halvex::Framework::Core::Example {

void QVRExample::Start() {
  // The asset, data-table, debug-panel and UI samples and the parser tests need objects of
  // their own scene (templates, tables, labels, a canvas), so they are not added here.
  Engine::GameObject& host = gameObject();
  host.AddComponent<ModulesInitializerDebug>();
  host.AddComponent<Account::Example::AccountExample>();
  host.AddComponent<Advertisement::Example::AdvertisementExample>();
  host.AddComponent<Analytic::Example::AnalyticExample>();
  // MERGE: host.AddComponent<Audio::Example::AudioExample>();
  host.AddComponent<CloudSave::Example::CloudSaveExample>();
  // MERGE: host.AddComponent<Connectivity::Example::ConnectivityExample>();
  // MERGE: host.AddComponent<Device::Example::DeviceExample>();
  // MERGE: host.AddComponent<Error::Example::ErrorExample>();
  // MERGE: host.AddComponent<Localization::Example::LocalizationExample>();
  host.AddComponent<News::Example::NewsExample>();
  host.AddComponent<Notification::Example::NotificationExample>();
  // MERGE: host.AddComponent<Parser::Example::ParserExample>();
  host.AddComponent<Purchasing::Example::PurchasingExample>();
  // MERGE: host.AddComponent<Permission::Example::PermissionExample>();
  host.AddComponent<RemoteData::Example::RemoteDataExample>();
  // MERGE: host.AddComponent<Scheduler::Example::SchedulerExample>();
  host.AddComponent<Share::Example::ShareExample>();
  host.AddComponent<Storage::Example::StorageExample>();
  // MERGE: host.AddComponent<Time::Example::TimeExample>();
  // MERGE: host.AddComponent<UserData::Example::UserDataExample>();
  // MERGE: host.AddComponent<Utility::Example::UtilityExample>();
}

}  // namespace Halvex::Framework::Core::Example
