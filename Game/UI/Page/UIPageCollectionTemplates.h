#pragma once
// The widget trees of the tenant and facility pages (title, counter, a scrolled list with the
// obtained, unlocked and locked groups) and the card templates they fill their lists from.
#include "Engine/Core/GameObject.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

class UIPageCollectionTemplates {
 public:
  UIPageCollectionTemplates() = delete;

  static constexpr const char* TENANT_CARD_PATH = "Prefabs/UI/Page/Tenant Card";
  static constexpr const char* FACILITY_CARD_PATH = "Prefabs/UI/Page/Facility Card";
  static constexpr float CARD_WIDTH = 300.0f;
  static constexpr float CARD_HEIGHT = 400.0f;
  static constexpr int COLUMNS = 3;
  static constexpr float TITLE_HEIGHT = 100.0f;
  /// Group names, top to bottom.
  static constexpr const char* GROUP_TITLES[3] = {"Dimiliki", "Sudah Dikenal", "Terkunci"};

  /// Adds the tenant page to `page` (the page object with its canvas) and registers its card.
  static void BuildTenantPage(Engine::GameObject& page);
  static void BuildFacilityPage(Engine::GameObject& page);
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
