#pragma once
// The game's debug runtime: its log lines (written in every build), the parser of enumeration
// names stored in the game tables, the full progress reset, and the switches the cheat panel
// sets and the game loop reads.
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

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

 private:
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
