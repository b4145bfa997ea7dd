#pragma once
// The one way every package finds its settings asset. A settings type names where it lives:
//   either CUSTOM (the project's copy, tried first) and DEFAULT (the framework's copy),
//   or a single PATH (framework data with no project copy).
// The asset is a JSON resource read with the engine's field-order JSON into a default T, so
// missing fields keep their defaults. What was found is held for the rest of the process; when
// nothing was found, the next read looks again.
#include <exception>
#include <optional>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Storage/JsonUtility.h"
#include "Engine/Storage/Resources.h"

namespace Halvex::Framework::Core {

template <class T>
concept ProjectSettings = requires {
  { T::CUSTOM } -> std::convertible_to<std::string_view>;
  { T::DEFAULT } -> std::convertible_to<std::string_view>;
};

template <class T>
concept FixedSettings = requires {
  { T::PATH } -> std::convertible_to<std::string_view>;
};

template <class T>
  requires Engine::Reflectable<T> && (ProjectSettings<T> || FixedSettings<T>)
class SettingsAsset {
 public:
  /// The held settings, loading them first when none are held; null when no copy exists.
  static const T* Instance() {
    if (!held_) held_ = Find();
    return held_ ? &*held_ : nullptr;
  }

  /// Reads one resource; nothing when it is absent or malformed (the latter with an error line).
  static std::optional<T> Load(const std::string& path) {
    std::optional<std::string> text = Engine::Resources::LoadText(path);
    if (!text) return std::nullopt;
    T settings{};
    try {
      Engine::JsonUtility::FromJsonOverwrite(*text, settings);
    } catch (const std::exception& error) {
      Engine::Log::Error("Settings asset \"" + path + "\" is malformed and is ignored: " + error.what());
      return std::nullopt;
    }
    return settings;
  }

 private:
  static std::optional<T> Find() {
    if constexpr (ProjectSettings<T>) {
      if (std::optional<T> custom = Load(std::string(T::CUSTOM))) return custom;
      return Load(std::string(T::DEFAULT));
    } else {
      return Load(std::string(T::PATH));
    }
  }

  inline static std::optional<T> held_;
};

}  // namespace Halvex::Framework::Core
