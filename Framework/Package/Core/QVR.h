/*
 * Lets code reach a package manager or write a framework log line through one class without
 * pulling in the manager headers. The formatting templates turn their arguments into finished text
 * with StringFormat and then call the matching plain or package form, so severity and build mode
 * are decided in one place, in the source file.
 */
#pragma once
// The framework's static locator: one accessor per package, each returning that package's
// lazily created manager without initialising it, and the framework log operations.
#include <string>
#include <string_view>

#include "Framework/Package/Core/PackageType.h"
#include "Framework/Package/Core/StringFormat.h"

namespace Halvex::Framework {
namespace Account { class AccountManager; }
namespace Advertisement { class AdvertisementManager; }
namespace Analytic { class AnalyticManager; }
namespace Asset { class AssetManager; }
namespace Audio { class AudioManager; }
namespace CloudSave { class CloudSaveManager; }
namespace Connectivity { class ConnectivityManager; }
namespace Database { class DatabaseManager; }
namespace Debug { class DebugManager; }
namespace Device { class DeviceManager; }
namespace Error { class ErrorManager; }
namespace Localization { class LocalizationManager; }
namespace News { class NewsManager; }
namespace Notification { class NotificationManager; }
namespace Permission { class PermissionManager; }
namespace Purchasing { class PurchasingManager; }
namespace RemoteData { class RemoteDataManager; }
namespace Scheduler { class SchedulerManager; }
namespace Share { class ShareManager; }
namespace Shop { class ShopManager; }
namespace Storage { class StorageManager; }
namespace Time { class TimeManager; }
namespace Tween { class TweenManager; }
namespace UI { class UILegacyManager; class UIManager; }
namespace UserData { class UserDataManager; }
namespace Utility { class UtilityManager; }
namespace Web { class WebManager; }
}  // namespace Halvex::Framework

namespace Halvex::Framework::Core {

// Holds no state of its own: its members are static, and the managers it returns are owned
// elsewhere.
class QVR {
 public:
  /// {0} the package's member name, {1} the message.
  static constexpr std::string_view PACKAGE_LOG_FORMAT = "QVR {0} => {1}";

  // Deleted so that the class cannot be constructed and serves purely as a named scope for static
  // calls.
  QVR() = delete;

  // The accessors return references to types that are only declared here. Code that calls a method
  // on the result must include that manager's own header, or it will not compile.
  static ::Halvex::Framework::Account::AccountManager& Account();
  static ::Halvex::Framework::Advertisement::AdvertisementManager& Advertisement();
  static ::Halvex::Framework::Analytic::AnalyticManager& Analytic();
  static ::Halvex::Framework::Asset::AssetManager& Asset();
  static ::Halvex::Framework::Audio::AudioManager& Audio();
  static ::Halvex::Framework::CloudSave::CloudSaveManager& CloudSave();
  static ::Halvex::Framework::Connectivity::ConnectivityManager& Connectivity();
  static ::Halvex::Framework::Database::DatabaseManager& Database();
  static ::Halvex::Framework::Debug::DebugManager& Debug();
  static ::Halvex::Framework::Device::DeviceManager& Device();
  static ::Halvex::Framework::Error::ErrorManager& Error();
  static ::Halvex::Framework::Localization::LocalizationManager& Localization();
  static ::Halvex::Framework::News::NewsManager& News();
  static ::Halvex::Framework::Notification::NotificationManager& Notification();
  static ::Halvex::Framework::Permission::PermissionManager& Permission();
  static ::Halvex::Framework::Purchasing::PurchasingManager& Purchasing();
  static ::Halvex::Framework::RemoteData::RemoteDataManager& RemoteData();
  static ::Halvex::Framework::Scheduler::SchedulerManager& Scheduler();
  static ::Halvex::Framework::Share::ShareManager& Share();
  static ::Halvex::Framework::Shop::ShopManager& Shop();
  static ::Halvex::Framework::Storage::StorageManager& Storage();
  static ::Halvex::Framework::Time::TimeManager& Time();
  static ::Halvex::Framework::Tween::TweenManager& Tween();
  // UILegacy and UI lead to two separate managers that share the UI namespace; one is not an alias
  // of the other.
  static ::Halvex::Framework::UI::UILegacyManager& UILegacy();
  static ::Halvex::Framework::UI::UIManager& UI();
  static ::Halvex::Framework::UserData::UserDataManager& UserData();
  static ::Halvex::Framework::Utility::UtilityManager& Utility();
  static ::Halvex::Framework::Web::WebManager& Web();

  /// Nothing to set up: every package starts with its own manager's Init.
  static void Init();
  /// The log switch is the build mode; this only says so, whatever `value` is.
  static void EnableLogger(bool value);

  // Plain forms: the message as it is, at the operation's severity.
  static void Log(std::string_view message);
  // Use this form for text from elsewhere that may contain braces, since the formatting forms
  // would treat them as items and could throw.
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  template <class... Args>
  static void LogFormat(std::string_view format, const Args&... args) {
    // Composed before the call, so LogFormat("{0} of {1}", 3, 5) logs "3 of 5". A malformed format
    // throws std::invalid_argument from here, even in Release, where the finished line would be
    // dropped.
    Log(StringFormat::Format(format, args...));
  }
  template <class... Args>
  static void LogWarningFormat(std::string_view format, const Args&... args) {
    // The finished text goes to the plain form, which does not format again, so braces brought in
    // by an argument are kept.
    LogWarning(StringFormat::Format(format, args...));
  }
  template <class... Args>
  static void LogErrorFormat(std::string_view format, const Args&... args) {
    LogError(StringFormat::Format(format, args...));
  }

  // Package forms: PACKAGE_LOG_FORMAT with the package's member name and the message. The
  // arguments are composed in every build mode, so a bad format fails the same way everywhere.
  static void Log(PackageType package, std::string_view message);
  static void LogWarning(PackageType package, std::string_view message);
  static void LogError(PackageType package, std::string_view message);
  // A leading PackageType picks this overload over the plain one, because a scoped enumeration
  // does not convert to a string view.
  template <class... Args>
  static void LogFormat(PackageType package, std::string_view format, const Args&... args) {
    // Two formatting steps take place: first the caller's items, then the package layout.
    // LogFormat(PackageType::Shop, "{0} items", 3) gives "QVR Shop => 3 items". Item numbers count
    // from the first argument after the format, so the package itself is not {0}.
    Log(package, StringFormat::Format(format, args...));
  }
  template <class... Args>
  static void LogWarningFormat(PackageType package, std::string_view format, const Args&... args) {
    LogWarning(package, StringFormat::Format(format, args...));
  }
  template <class... Args>
  static void LogErrorFormat(PackageType package, std::string_view format, const Args&... args) {
    LogError(package, StringFormat::Format(format, args...));
  }
};

}  // namespace Halvex::Framework::Core
