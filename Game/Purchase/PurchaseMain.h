#pragma once
// The real-money packs of the purchase list: a view per pack of the table "Purchase", the store's
// prices on their buttons, the purchase itself through the purchasing service, and the grant of
// a bought pack. Gem packs are always on sale; the one-time packs run as a chain (the starter
// pack, then two lines "a" and "b"); limited packs are on sale inside their window of days once
// both lines reach level 4, and hide for the rest of a window once bought. It also resets the
// daily counters of the flying reward when the day changes.
//
// A grant is saved with the purchase's transaction before the store is told it was delivered,
// so a purchase the store hands over again (the game stopped in between) is confirmed, not
// granted twice.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Package/Purchasing/PurchasingFailureReason.h"
#include "Framework/Package/Purchasing/PurchasingItem.h"
#include "Game/Database/PurchaseDB.h"
#include "Game/Purchase/PurchaseBaseUI.h"
#include "Game/Purchase/PurchaseDialog.h"
#include "Game/Template/Singleton.h"

namespace Halvex::Vadozu::Pyrel::Purchase {

class PurchaseMain : public Template::Singleton<PurchaseMain> {
 public:
  /// The store ids' segment (from 0) that names the pack.
  static constexpr std::size_t PACK_SEGMENT = 3;
  static constexpr const char* BASIC_TEMPLATE = "Prefabs/UI/Purchase/Basic Pack";
  static constexpr const char* SPECIAL_TEMPLATE = "Prefabs/UI/Purchase/Special Pack";

  // Handed over by the popup manager from the purchase popups.
  Engine::Ref<PurchaseDialog> dialog;
  Engine::Ref<Engine::RectTransform> content;
  Engine::Ref<Engine::Transform> specialContent;
  Engine::Ref<Engine::Transform> monthlyContent;
  Engine::Ref<Engine::Transform> weeklyContent;
  Engine::Ref<Engine::Transform> basicContent;

  /// Pack id -> its view.
  std::map<std::string, Engine::Ref<PurchaseBaseUI>> managers;

  /// The pack id a store id names: its fourth '.'-separated segment; none when it has fewer.
  static std::optional<std::string> PackId(const std::string& storeId);

  /// A view per pack of the table under its group; only the gem packs start shown.
  void AddPurchaseList();
  /// Every buy button on or off, in the matching look.
  void SetPurchaseAvailability(bool available);
  /// The store's prices on the views, and their buy buttons.
  void SetPurchaseData();
  /// Shows the next pack of the chain's lines (both for none, else the line of `packLetter`).
  void CheckSpecialPack(const std::optional<std::string>& packLetter);
  /// Shows each limited pack inside its window unless it was bought in that window.
  void CheckLimitedPack();

  void OnInitializeSuccess(const std::vector<Framework::Purchasing::PurchasingItem*>& items);
  void OnInitializeFailed(const std::string& reason);
  void OnPurchaseSuccess(Framework::Purchasing::PurchasingItem& item);
  void OnPurchaseFailed(Framework::Purchasing::PurchasingItem& item,
                        Framework::Purchasing::PurchasingFailureReason reason);

 protected:
  void Start() override;
  void Update() override;

 private:
  void StartPurchase(const Database::PurchaseDB& pack, Framework::Purchasing::PurchasingItem& item);
  void Grant(const Database::PurchaseDB& pack);
  void AdvanceChain(const std::string& packId);
  void ShowView(const std::string& packId);
  /// Tells the player how the purchase ended through "Purchasing Dialog".
  void ShowOutcome(int descriptionIndex);
  void DayCheck();

  std::int64_t _lastCheck = -1;
  bool _needToUpdate = true;
};

}  // namespace Halvex::Vadozu::Pyrel::Purchase
