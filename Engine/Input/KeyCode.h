#pragma once

namespace Engine {

/// Keys the engine reports. Escape is also the Android back key.
enum class KeyCode { None, Escape, Space };

/// Number of KeyCode values, for tables indexed by key.
inline constexpr int kKeyCodeCount = 3;

}  // namespace Engine
