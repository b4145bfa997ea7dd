/*
 * Implements the accessors and the logging behind QVR. Each accessor forwards to its manager's
 * Instance(), which is why the full manager headers are included here while the header only
 * forward-declares them. Log calls funnel into two local helpers, Write for plain messages and
 * WritePackage for tagged ones, and both test the same compile-time switch before they reach the
 * engine's log. FrameworkLog joins the tagged path from outside the class.
 */
#include "Framework/Package/Core/QVR.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "Engine/Core/Log.h"
#include "Framework/Package/Core/AppConfig.h"
#include "Framework/Package/Core/FrameworkLog.h"
#include "Framework/Package/Account/AccountManager.h"
#include "Framework/Package/Advertisement/AdvertisementManager.h"
#include "Framework/Package/Analytic/AnalyticManager.h"
#include "Framework/Package/Asset/AssetManager.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/CloudSave/CloudSaveManager.h"
#include "Framework/Package/Connectivity/ConnectivityManager.h"
#include "Framework/Package/Database/DatabaseManager.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Device/DeviceManager.h"
#include "Framework/Package/Error/ErrorManager.h"
#include "Framework/Package/Localization/LocalizationManager.h"
#include "Framework/Package/News/NewsManager.h"
#include "Framework/Package/Notification/NotificationManager.h"
#include "Framework/Package/Permission/PermissionManager.h"
#include "Framework/Package/Purchasing/PurchasingManager.h"
#include "Framework/Package/RemoteData/RemoteDataManager.h"
#include "Framework/Package/Scheduler/SchedulerManager.h"
#include "Framework/Package/Share/ShareManager.h"
#include "Framework/Package/Shop/ShopManager.h"
#include "Framework/Package/Storage/StorageManager.h"
#include "Framework/Package/Time/TimeManager.h"
#include "Framework/Package/Tween/TweenManager.h"
#include "Framework/Package/UI/UILegacyManager.h"
#include "Framework/Package/UI/UIManager.h"
#include "Framework/Package/UserData/UserDataManager.h"
#include "Framework/Package/Utility/UtilityManager.h"
#include "Framework/Package/Web/WebManager.h"

namespace Halvex::Framework::Core {

namespace {

// Release writes no framework log; the other modes write every one.
constexpr bool kLogsWritten = AppConfig::BUILD_MODE != BuildMode::Release;

// Passes the message on untouched, so braces in it are printed as they stand and are not read as
// format items.
void Write(Engine::LogType severity, std::string_view message) {
  // The switch is a compile-time constant, so a Release build holds no call to the engine log
  // here. The casts in the other branch only keep the then unused parameters from raising
  // warnings.
  if constexpr (kLogsWritten) {
    Engine::Log::Write(severity, message);
  } else {
    (void)severity;
    (void)message;
  }
}

// Tags the message with its package before logging. Composition sits inside the switch, so Release
// skips this formatting step altogether, though text that a caller composed beforehand has already
// been paid for.
void WritePackage(Engine::LogType severity, PackageType package, std::string_view message) {
  if constexpr (kLogsWritten) {
    // PackageType::Audio with "ready" becomes "QVR Audio => ready". The message goes in as an
    // argument and is not scanned again, so a "{0}" within it is printed literally. A value
    // outside the enumeration would appear as its number, not as the "Unknown" that ToString
    // gives.
    Engine::Log::Write(severity, StringFormat::Format(QVR::PACKAGE_LOG_FORMAT, package, message));
  } else {
    (void)severity;
    (void)package;
    (void)message;
  }
}

}  // namespace

// Same route as the package overloads of QVR, but with the severity as a parameter, for callers
// that do not go through the class. It obeys the same build mode switch.
void FrameworkLog(Engine::LogType severity, PackageType package, std::string_view message) {
  WritePackage(severity, package, message);
}

::Halvex::Framework::Account::AccountManager& QVR::Account() { return ::Halvex::Framework::Account::AccountManager::Instance(); }
::Halvex::Framework::Advertisement::AdvertisementManager& QVR::Advertisement() { return ::Halvex::Framework::Advertisement::AdvertisementManager::Instance(); }
::Halvex::Framework::Analytic::AnalyticManager& QVR::Analytic() { return ::Halvex::Framework::Analytic::AnalyticManager::Instance(); }
::Halvex::Framework::Asset::AssetManager& QVR::Asset() { return ::Halvex::Framework::Asset::AssetManager::Instance(); }
::Halvex::Framework::Audio::AudioManager& QVR::Audio() { return ::Halvex::Framework::Audio::AudioManager::Instance(); }
::Halvex::Framework::CloudSave::CloudSaveManager& QVR::CloudSave() { return ::Halvex::Framework::CloudSave::CloudSaveManager::Instance(); }
::Halvex::Framework::Connectivity::ConnectivityManager& QVR::Connectivity() { return ::Halvex::Framework::Connectivity::ConnectivityManager::Instance(); }
::Halvex::Framework::Database::DatabaseManager& QVR::Database() { return ::Halvex::Framework::Database::DatabaseManager::Instance(); }
::Halvex::Framework::Debug::DebugManager& QVR::Debug() { return ::Halvex::Framework::Debug::DebugManager::Instance(); }
::Halvex::Framework::Device::DeviceManager& QVR::Device() { return ::Halvex::Framework::Device::DeviceManager::Instance(); }
::Halvex::Framework::Error::ErrorManager& QVR::Error() { return ::Halvex::Framework::Error::ErrorManager::Instance(); }
::Halvex::Framework::Localization::LocalizationManager& QVR::Localization() { return ::Halvex::Framework::Localization::LocalizationManager::Instance(); }
::Halvex::Framework::News::NewsManager& QVR::News() { return ::Halvex::Framework::News::NewsManager::Instance(); }
::Halvex::Framework::Notification::NotificationManager& QVR::Notification() { return ::Halvex::Framework::Notification::NotificationManager::Instance(); }
::Halvex::Framework::Permission::PermissionManager& QVR::Permission() { return ::Halvex::Framework::Permission::PermissionManager::Instance(); }
::Halvex::Framework::Purchasing::PurchasingManager& QVR::Purchasing() { return ::Halvex::Framework::Purchasing::PurchasingManager::Instance(); }
::Halvex::Framework::RemoteData::RemoteDataManager& QVR::RemoteData() { return ::Halvex::Framework::RemoteData::RemoteDataManager::Instance(); }
::Halvex::Framework::Scheduler::SchedulerManager& QVR::Scheduler() { return ::Halvex::Framework::Scheduler::SchedulerManager::Instance(); }
::Halvex::Framework::Share::ShareManager& QVR::Share() { return ::Halvex::Framework::Share::ShareManager::Instance(); }
::Halvex::Framework::Shop::ShopManager& QVR::Shop() { return ::Halvex::Framework::Shop::ShopManager::Instance(); }
::Halvex::Framework::Storage::StorageManager& QVR::Storage() { return ::Halvex::Framework::Storage::StorageManager::Instance(); }
::Halvex::Framework::Time::TimeManager& QVR::Time() { return ::Halvex::Framework::Time::TimeManager::Instance(); }
::Halvex::Framework::Tween::TweenManager& QVR::Tween() { return ::Halvex::Framework::Tween::TweenManager::Instance(); }
::Halvex::Framework::UI::UILegacyManager& QVR::UILegacy() { return ::Halvex::Framework::UI::UILegacyManager::Instance(); }
::Halvex::Framework::UI::UIManager& QVR::UI() { return ::Halvex::Framework::UI::UIManager::Instance(); }
::Halvex::Framework::UserData::UserDataManager& QVR::UserData() { return ::Halvex::Framework::UserData::UserDataManager::Instance(); }
::Halvex::Framework::Utility::UtilityManager& QVR::Utility() { return ::Halvex::Framework::Utility::UtilityManager::Instance(); }
::Halvex::Framework::Web::WebManager& QVR::Web() { return ::Halvex::Framework::Web::WebManager::Instance(); }

void QVR::Init() {}

// The parameter is left unnamed because nothing depends on it: true and false produce the same
// warning, and logging stays as the build mode fixed it.
void QVR::EnableLogger(bool /*value*/) {
  // The lookup result is dereferenced without a check, so the configured build mode must be a
  // member listed in its enumeration's name table. The name is copied because the next step
  // changes it in place.
  std::string mode(*FindEnumName(AppConfig::BUILD_MODE));
  // Taking each character as unsigned char matters: std::toupper has undefined behaviour for
  // negative values other than EOF, which a plain char can hold.
  std::transform(mode.begin(), mode.end(), mode.begin(), [](unsigned char c) { return std::toupper(c); });
  // Calls the engine's log directly instead of going through Write, so this notice is issued in
  // Release as well, where the framework's other messages are dropped.
  Engine::Log::Warning(
      "Can't enable or disable Brimlock Log, because this feature didn't work on Release mode.\n Brimlock Log is "
      "automatically disabled in Release mode. Your build mode is <color=green>" +
      mode + ".</color>");
}

// The three plain forms differ only in the severity they hand to Write; a change to when or how
// plain messages are logged belongs there, not here.
void QVR::Log(std::string_view message) { Write(Engine::LogType::Log, message); }
void QVR::LogWarning(std::string_view message) { Write(Engine::LogType::Warning, message); }
void QVR::LogError(std::string_view message) { Write(Engine::LogType::Error, message); }

// The package forms likewise fix only the severity and leave both the tag and the build mode test
// to WritePackage, so tagged lines keep one layout at every severity.
void QVR::Log(PackageType package, std::string_view message) { WritePackage(Engine::LogType::Log, package, message); }
void QVR::LogWarning(PackageType package, std::string_view message) {
  WritePackage(Engine::LogType::Warning, package, message);
}
void QVR::LogError(PackageType package, std::string_view message) {
  WritePackage(Engine::LogType::Error, package, message);
}

}  // namespace Halvex::Framework::Core
