#pragma once
// A pack's view in the purchase list: its buy button with the price, in the look of an
// available or an unavailable offer.
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Database/PurchaseDB.h"

namespace Halvex::Vadozu::Pyrel::Purchase {

class PurchaseBaseUI : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Text> price;
  Engine::Ref<Engine::Image> buttonImage;
  /// 0 available, 1 unavailable.
  std::array<std::shared_ptr<const Engine::Sprite>, 2> buttonAsset;

  const std::optional<Database::PurchaseDB>& database() const { return _database; }

  virtual void SetContent(const Database::PurchaseDB& pack) { _database = pack; }
  void UpdateButtonAsset(bool available);
  /// Replaces whatever a tap on the buy button did.
  void SetClick(std::function<void()> onClick);

 private:
  std::optional<Database::PurchaseDB> _database;
  Engine::Subscription _click;
};

}  // namespace Halvex::Vadozu::Pyrel::Purchase
