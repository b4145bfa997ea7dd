#pragma once
// The room's seller of level upgrades and staff levels. Level upgrades are bought one, ten or a
// hundred at a time, or as many as the money pays ("MAX"); the sums of those windows are kept up
// to date by sliding them on each purchase and by fitting the "MAX" window one level per step
// each frame, never by recomputing a hundred prices per frame.
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace Halvex::Vadozu::Pyrel::UserData {
class RoomProgress;
}

namespace Halvex::Vadozu::Pyrel::Room {

class RoomMain;
struct ManagerContent;

/// A run of consecutive levels from the room's level and the sum of their prices.
struct UpgradeValue {
  int count = 0;
  double price = 0;
};

class RoomUpgrader : public Engine::Behaviour {
 public:
  static constexpr int MAX_STAFF_LEVEL = 5;

  /// Price of raising the level from `level` to `level` + 1, less the UpgradeDiscount total;
  /// the largest double when it overflows or the tables cannot price it.
  double GetUpgradePrice(int level) const;
  /// Price of the next staff level less the UpgradeDiscount total; 0 once staff is at its top.
  double GetStaffCost() const;

  /// The upgrade button's action: pays the selected mode's price and raises the level.
  void UpgradeRoom();
  /// Pays and applies the next staff level; false (nothing paid, nothing changed) when it cannot
  /// be paid or staff is at its top.
  bool UpgradeStaff();
  /// Recomputes the ten-, hundred- and "MAX" windows from the current level, then the texts.
  void CalculateAllUpgradePrice();
  /// The windows after `count` levels were bought, the room now at `level`.
  void RecalculateAllUpgradePrice(int count, int level);
  void CalculateMultipleUpgradePrice(UpgradeValue& value, int maxUpgradeCount);
  void RecalculateMultiUpgradePrice(UpgradeValue& value, double deltaPrice, int deltaCount, int maxUpgradeCount);
  /// Fits the "MAX" window to the saved money, one level per step.
  void CheckMaxableUpgrade();
  /// Consecutive levels from the room's level that `money` pays.
  int GetMaxableUpgradeCount(double money) const;
  /// Price and count texts of the selected mode; completes the rank's missions at the price cap.
  void RefreshUpgradeInfo();
  /// Tier and milestone widgets; `evolveSprite` false is the after-upgrade check with the tier-up.
  void RefreshTier(bool evolveSprite);
  void UpdateStaffPrice();
  void RefreshUpgradeStaffInfo();

  int tier() const { return _tier; }
  double staffPrice() const { return _staffPrice; }
  void SetStaffPrice(double price) { _staffPrice = price; }
  /// The selected mode's price passes the money check against the shown price text.
  bool isUpgradeable() const;
  /// Below the top staff level, the next level's rank reached and its price affordable.
  bool staffIsUpgradeable() const;
  int selectedUpgradeCount() const;
  double selectedUpgradePrice() const;

  const UpgradeValue& upgradeTen() const { return _upgradeTen; }
  const UpgradeValue& upgradeHundred() const { return _upgradeHundred; }
  int upgradeCurrentLevel() const { return _upgradeCurrentLevel; }
  double upgradeCurrentPrice() const { return _upgradeCurrentPrice; }
  double upgradeNextPrice() const { return _upgradeNextPrice; }

 protected:
  void Awake() override;

 private:
  UserData::RoomProgress* Record() const;
  int Level() const;
  /// The buy mode of the room page; 0 without the page.
  static int Mode();
  ManagerContent* Content() const;
  /// The selected mode's price before a purchase.
  double ModePrice() const;
  const std::string& ShownUpgradePrice() const;
  void ResetMaxWindow();
  /// At the price cap the rank's required missions count as done, so the player can rank up.
  void CompleteRankAtCap();

  Engine::Ref<RoomMain> _main;
  int _upgradeCurrentLevel = 0;
  double _upgradeCurrentPrice = 0;
  double _upgradeNextPrice = 0;
  UpgradeValue _upgradeTen;
  UpgradeValue _upgradeHundred;
  int _tier = 0;
  double _staffPrice = 0;
};

}  // namespace Halvex::Vadozu::Pyrel::Room
