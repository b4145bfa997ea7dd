/*
 * Turns one scene object into the host of the samples by adding them as further components beside
 * this one. The host keeps no pointer to what it adds and passes nothing on, so a sample has to
 * find its package and the debug panel by itself. A further sample needs its include and one line
 * in `Start`, provided it can work without fields set in an editor.
 */
#include "Framework/Sample/Core/QVRExample.h"

#include "Engine/Core/GameObject.h"
#include "Framework/Sample/Account/AccountExample.h"
#include "Framework/Sample/Advertisement/AdvertisementExample.h"
#include "Framework/Sample/Analytic/AnalyticExample.h"
#include "Framework/Sample/Audio/AudioExample.h"
#include "Framework/Sample/CloudSave/CloudSaveExample.h"
#include "Framework/Sample/Connectivity/ConnectivityExample.h"
#include "Framework/Sample/Core/ModulesInitializerDebug.h"
#include "Framework/Sample/Device/DeviceExample.h"
#include "Framework/Sample/Error/ErrorExample.h"
#include "Framework/Sample/Localization/LocalizationExample.h"
#include "Framework/Sample/News/NewsExample.h"
#include "Framework/Sample/Notification/NotificationExample.h"
#include "Framework/Sample/Parser/ParserExample.h"
#include "Framework/Sample/Permission/PermissionExample.h"
#include "Framework/Sample/Purchasing/PurchasingExample.h"
#include "Framework/Sample/RemoteData/RemoteDataExample.h"
#include "Framework/Sample/Scheduler/SchedulerExample.h"
#include "Framework/Sample/Share/ShareExample.h"
#include "Framework/Sample/Storage/StorageExample.h"
#include "Framework/Sample/Time/TimeExample.h"
#include "Framework/Sample/UserData/UserDataExample.h"
#include "Framework/Sample/Utility/UtilityExample.h"

namespace Halvex::Framework::Core::Example {

void QVRExample::Start() {
  // The asset, data-table, debug-panel and UI samples and the parser tests need objects of
  // their own scene (templates, tables, labels, a canvas), so they are not added here.
  Engine::GameObject& host = gameObject();
  // The button of this sample starts news and notification with no handler, so press the `Init` of
  // those two samples first when their callbacks are wanted.
  host.AddComponent<ModulesInitializerDebug>();
  host.AddComponent<Account::Example::AccountExample>();
  host.AddComponent<Advertisement::Example::AdvertisementExample>();
  host.AddComponent<Analytic::Example::AnalyticExample>();
  // Samples live in two namespace layouts, `<Package>::Example` and `Sample::<Package>`. Both
  // short forms resolve because lookup goes outward from this namespace as far as
  // `Halvex::Framework`.
  host.AddComponent<Sample::Audio::AudioExample>();
  host.AddComponent<CloudSave::Example::CloudSaveExample>();
  host.AddComponent<Sample::Connectivity::ConnectivityExample>();
  host.AddComponent<Sample::Device::DeviceExample>();
  host.AddComponent<Sample::Error::ErrorExample>();
  // Added without its template path and labels, which only a scene can set. Its label methods skip
  // an empty reference, and its panel row needs none of them.
  host.AddComponent<Sample::Localization::LocalizationExample>();
  host.AddComponent<News::Example::NewsExample>();
  host.AddComponent<Notification::Example::NotificationExample>();
  host.AddComponent<Sample::Parser::ParserExample>();
  host.AddComponent<Purchasing::Example::PurchasingExample>();
  host.AddComponent<Sample::Permission::PermissionExample>();
  host.AddComponent<RemoteData::Example::RemoteDataExample>();
  host.AddComponent<Sample::Scheduler::SchedulerExample>();
  host.AddComponent<Share::Example::ShareExample>();
  host.AddComponent<Storage::Example::StorageExample>();
  host.AddComponent<Sample::Time::TimeExample>();
  host.AddComponent<Sample::UserData::UserDataExample>();
  host.AddComponent<Sample::Utility::UtilityExample>();
}

}  // namespace Halvex::Framework::Core::Example
