#pragma once

namespace Engine {

/// Keys the engine reports. Escape is also the Android back key; Backspace and Return edit the
/// focused text field.
enum class KeyCode { None, Escape, Space, Backspace, Return };

/// Number of KeyCode values, for tables indexed by key.
inline constexpr int kKeyCodeCount = 5;

}  // namespace Engine
