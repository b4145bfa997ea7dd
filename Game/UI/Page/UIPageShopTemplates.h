#pragma once
// The gem shop page's parts: the page itself (the gem balance with its buy button over the
// scrolling list of blocks), and the templates of a category block and of an item card.
#include "Engine/Core/GameObject.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

class UIPageShopTemplates {
 public:
  UIPageShopTemplates() = delete;

  static constexpr const char* BLOCK_PATH = "Prefabs/UI/Shop Category";
  static constexpr const char* CARD_PATH = "Prefabs/UI/Shop Item";
  static constexpr float CARD_WIDTH = 320.0f;
  static constexpr float CARD_HEIGHT = 380.0f;
  static constexpr float LIST_WIDTH = 1020.0f;
  /// Where the scrolling list starts below the page's top: under the gem bar and the header's
  /// mission buttons.
  static constexpr float LIST_TOP = 310.0f;

  /// Registers the block and card templates (again replaces them).
  static void RegisterAll();
  /// Builds the page's widgets and its manager on `page`.
  static void BuildPage(Engine::GameObject& page);
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
