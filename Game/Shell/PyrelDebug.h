#pragma once
// The game's debug runtime: its log lines (written in every build), the parser of enumeration
// names stored in the game tables, the full progress reset, and the switches the cheat panel
// sets and the game loop reads. As a scene component it registers the cheat panel, the "Game"
// tab tree of the debug panel, once per process (PyrelDebugTabs.cpp).
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Log.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Game/Database/TableEnum.h"
#include "Game/Template/Singleton.h"
#include "Game/Template/TypeName.h"
#include "Game/UserData/VornProgress.h"

namespace Halvex::Vadozu::Pyrel::Shell {

/// An enumeration the game tables store by member name.
template <class T>
concept TableEnumeration = std::is_enum_v<T> && requires(T value) { EnumMemberNames(value); };

class PyrelDebug : public Template::Singleton<PyrelDebug> {
 public:
  /// {0} the prefix colour, {1} the prefix, {2} the message.
  static constexpr std::string_view LOG_FORMAT = "<color={0}>{1}</color> {2}";
  static constexpr std::string_view PREFIX_COLOR = "orange";
  static constexpr std::string_view LOG_PREFIX = "[Pyrel]";
  /// Root tab of the cheat panel.
  static constexpr const char* MAIN_TAB = "Game";

  /// The cheat panel was registered in this process.
  inline static bool _isInitialized = false;

  /// The cheat panel's own values. They live as long as the process, as the controls bound to
  /// them do: a component reloaded with its scene would leave those controls pointing at a
  /// dead object.
  struct CheatState {
    std::vector<std::string> _buildingIndexes;
    /// Time unit of the skip: 0 second, 1 minute, 2 hour.
    int _selectedType = 0;
    int _selectedBuilding = 0;
    int _prestigeCount = 1;
    int _tenantLevelAdding = 0;
    int _tenantCountAdding = 0;
    /// Stay override in minutes per tenant rarity; negative means none.
    std::vector<float> _tenantCustomDurations;
    int _facilityLevelAdding = 0;
    int _facilityCountAdding = 0;
    std::int64_t _skipTime = 0;
    float _moneyValue = 2.0f;
    int _moneyExponent = 150;
    double _gemValue = 9999.0;
  };
  static CheatState& State();
  /// The preferences key of a rarity's stay override: "TenantDuration" + its name (its number
  /// when it has none).
  static std::string TenantDurationKey(int rarity);

  // Switches of the cheat panel; process-wide and never saved.
  /// Each economy tick first makes tapCount simulated screen taps.
  inline static bool autoTap = false;
  inline static int tapCount = 1;
  /// Full income bars on the current page collect as if the room had staff.
  inline static bool autoCollect = false;
  /// The frame loop skips the once-per-second economy tick.
  inline static bool pauseTimeUpdate = false;
  /// The frame loop skips the per-frame interface update.
  inline static bool pauseFrameUpdate = false;
  /// A failed clock synchronisation hides the sync cover instead of retrying.
  inline static bool byPassTimeSync = false;
  /// From 0 up, every tenant draw yields the tenant whose id is this number's text.
  inline static int forcedGachaId = -1;

  template <class M>
  static void Log(const M& message) {
    Write(Engine::LogType::Log, MessageText(message));
  }
  template <class M>
  static void LogWarning(const M& message) {
    Write(Engine::LogType::Warning, MessageText(message));
  }
  template <class M>
  static void LogError(const M& message) {
    Write(Engine::LogType::Error, MessageText(message));
  }

  /// The member of T named `value`, ignoring letter case. Throws Database::TableEnumException
  /// naming the text and the enumeration when no member matches.
  template <TableEnumeration T>
  static T ParseEnum(std::string_view value) {
    try {
      return Database::ParseTableEnum<T>(value, true);
    } catch (const Database::TableEnumException&) {
      throw Database::TableEnumException("\"" + std::string(value) + "\" names no member of the enumeration " +
                                         Template::ShortTypeName<T>());
    }
  }

  /// Starts the game over from `initialData`, or from a new default progress: replaces the
  /// progress, clears the tutorial pause, deletes the stored document, checks the new progress,
  /// stops every sound effect and reloads the active scene.
  static void ResetAll(std::optional<UserData::VornProgress>&& initialData);
  /// The same from a progress the caller keeps: the reset starts from its saved form.
  static void ResetAll(const std::optional<UserData::VornProgress>& initialData);

 protected:
  void Start() override;

 private:
  static void CreateDebugger();
  static void Initialize();
  static void BackgroundTab();
  static void GachaTab();
  static void VornTab();
  static void TapTab();
  static void TenantTab();
  static void FacilityTab();
  static void TimeTab();
  static void UserDataTab();
  static void MissionTab();
  static void SkipTime();

  /// The text a message is logged with.
  template <class M>
  static std::string MessageText(const M& message) {
    if constexpr (std::is_convertible_v<const M&, const char*>) {
      const char* text = message;
      return text != nullptr ? std::string(text) : std::string();
    } else if constexpr (std::is_convertible_v<const M&, std::string_view>) {
      return std::string(std::string_view(message));
    } else if constexpr (TableEnumeration<M>) {
      const std::string_view name = Database::TableEnumName(message);
      return name.empty() ? Framework::Core::StringFormat::ToText(message) : std::string(name);
    } else if constexpr (std::is_arithmetic_v<M> || std::is_enum_v<M>) {
      return Framework::Core::StringFormat::ToText(message);
    } else {
      std::ostringstream text;
      text << message;
      return text.str();
    }
  }

  static void Write(Engine::LogType type, const std::string& text);
};

}  // namespace Halvex::Vadozu::Pyrel::Shell
