#pragma once

namespace Halvex::Framework::UI::Legacy {

/// The kind of a legacy screen; each kind has its own layer, later kinds drawn on top.
enum class UIType { Panel = 0, Hud = 1, Popup = 2, Screen = 3, Cover = 4 };

inline const char* UITypeName(UIType type) {
  switch (type) {
    case UIType::Panel: return "Panel";
    case UIType::Hud: return "Hud";
    case UIType::Popup: return "Popup";
    case UIType::Screen: return "Screen";
    case UIType::Cover: return "Cover";
  }
  return "";
}

}  // namespace Halvex::Framework::UI::Legacy
