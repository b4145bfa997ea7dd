#pragma once
// The bottom panel's widget tree: the dimmer, the panel rect at the bottom of the screen with
// its four pages, the tab buttons and the drag handle, every field of the panel and of the room
// page set. Built under a stretched child of the main canvas (1080 x 1920, portrait).
#include "Engine/Core/Transform.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

class UIPageMainTemplates {
 public:
  UIPageMainTemplates() = delete;

  /// The panel's height at size delta 0: the tab bar sits in it and stays visible when
  /// minimised.
  static constexpr float PANEL_BASE_HEIGHT = 96.0f;
  static constexpr float TAB_BAR_HEIGHT = 180.0f;
  static constexpr float HANDLE_HEIGHT = 70.0f;
  /// Tab names, by page index.
  static constexpr const char* TAB_LABELS[4] = {"Kamar", "Penghuni", "Fasilitas", "Toko"};

  static void Build(Engine::Transform& parent);
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
