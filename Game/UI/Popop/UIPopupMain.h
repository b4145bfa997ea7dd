#pragma once
// The one owner of every dialog of the game scene. Popups are spawned hidden from the popup
// table and addressed by id; one is current at a time (`lastPopop`). Openers fill the popup
// context (the public fields below) before they show a popup; popups that must wait for the
// current one are queued with their mode and record and shown one by one as the overlay goes away.
//
// Sections: constants and events; scene references; the queue; the context; operations.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Render/Animation.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Database/FacilityDB.h"
#include "Game/Database/PeriodicRewardDB.h"
#include "Game/Database/PurchaseDB.h"
#include "Game/Database/ShopDB.h"
#include "Game/Database/TenantDB.h"
#include "Game/Template/Singleton.h"
#include "Game/UI/Popop/PopopShower.h"
#include "Game/UI/Popop/PopupData.h"

namespace Halvex::Vadozu::Pyrel::Room {
class RoomMain;
}
namespace Halvex::Vadozu::Pyrel::Purchase {
class PurchaseDialog;
}

namespace Halvex::Vadozu::Pyrel::UI::Popop {

class UIPopupPurchaseList;

class UIPopupMain : public Template::Singleton<UIPopupMain> {
 public:
  static constexpr std::string_view POPUP_DATA_PATH = "Data/UIPopup/PopupDatas";

  /// Raised by every tap on the close button, and by an overlay tap that closes the current
  /// popup, before the close is carried out; an overlay tap that is refused raises nothing.
  Engine::Event<> OnPopupCloseEvent;

  // Scene references.
  /// The shared overlay; its object also carries the button that closes the current popup.
  Engine::Ref<Engine::Animation> OverlayAnimation;
  Engine::Ref<Engine::Button> CloseButton;
  /// The gem-balance badge over popups, its clips ("pop_gem_in", "pop_gem_out", "pop_gem_add")
  /// and its number, which always holds a number.
  Engine::Ref<Engine::RectTransform> GemRect;
  Engine::Ref<Engine::Animation> GemAnimation;
  Engine::Ref<Engine::Text> GemValueText;

  /// The close button's rectangle and animation player, taken by Init.
  Engine::Ref<Engine::RectTransform> closeRect;
  Engine::Ref<Engine::Animation> closeAnimation;

  /// Started as a routine on the manager when "Periodic" or an ad-offer "Periodic Confirmation"
  /// is hidden: sends the flying reward away. Empty until the flying reward sets it.
  std::function<Engine::Routine()> rewardCarrierHiding;

  /// Every spawned popup by id.
  std::map<std::string, PopopShower> popops;
  /// The current popup; none when no popup is current.
  std::optional<std::string> lastPopop;

  // The queue, oldest first: three parallel lists.
  std::vector<std::string> nextPopopIDs;
  std::vector<int> nextPopopIndexes;
  std::vector<PopupData> nextPopopDatas;

  // The popup context.
  /// False refuses every hide through ShowPopUp and the overlay.
  bool isCloseable = true;
  /// The next show plays the special show clip.
  bool isSpecial = false;
  /// Mode of the popup shown next.
  int descriptionIndex = 0;
  /// Key of a push-notification reward waiting to be shown.
  std::optional<std::string> queuedNotifKey;
  std::optional<std::string> queuedNotifValue;
  int staffLevel = 0;
  int building = 0;
  Engine::Ref<Room::RoomMain> room;
  std::vector<int> roomIds;
  std::optional<Database::TenantDB> tenant;
  std::vector<std::string> tenantIds;
  std::optional<Database::FacilityDB> facility;
  /// Facilities unlocked together, each once.
  std::vector<std::string> facilityIds;
  std::map<std::string, int> facilityCounts;
  bool tenantFullyUnlocked = false;
  bool facilityFullyUnlocked = false;
  /// Tenants that received shards in this grant, in first-grant order.
  std::vector<std::string> tenantShardIds;
  std::map<std::string, int> tenantShardCount;
  std::vector<std::string> facilityShardIds;
  std::map<std::string, int> facilityShardCount;
  std::optional<Database::PeriodicRewardDB> reward;
  std::optional<Database::ShopDB> shop;
  /// The shop-boost mode of "Periodic" shows the boost without applying it again.
  bool ignoreReward = false;
  std::optional<Database::PurchaseDB> purchase;
  int wallpaper = 0;
  double skipBonus = 0;
  std::int64_t skipSecond = 0;

  /// Once per scene, from the wake step: empties the context collections, spawns the popups and
  /// wires the close button and the overlay.
  void Init() override;
  /// Creates every popup of the popup table, hidden; a repeated id keeps its first record.
  void SpawnPopup();
  /// Hands the purchase popups' parts (the dialog body, the list's content and its sections) to
  /// the pack shop, when the scene has one.
  void SetPurchaseComponent();

  /// Shows popup `id` (`showPanel`) or hides one (`id` none: the current popup); `showOverlay` is
  /// the wanted overlay state. A hide while not closeable, a show while that popup still plays a
  /// main clip, and an id that was never spawned change no popup. A plain panel (no popup class
  /// of its own) asked to show while not closeable is logged as an error and skipped.
  void ShowPopUp(bool showPanel, bool showOverlay, bool playSound, const std::optional<std::string>& id);
  void EnqueuePopUp(const std::string& id, int descriptionIndex, PopupData data);
  /// Removes the first entry queued under `id`, or the head for none; nothing when not queued.
  void DequeuePopUp(const std::optional<std::string>& id);
  /// Shows the head of the queue with its context restored, and removes it. A head still playing
  /// its hide clip stays queued and is shown once the clip has ended.
  void ShowQueuedPopUp();
  /// No popup is up and nothing is queued.
  bool IsPopupDisable() const;
  /// The latest ShowPopUp concerned `popupId` and that popup's object is active.
  bool IsPopupActive(const std::string& popupId) const;
  /// False for an id that was never spawned; else whether that popup plays `animationName`.
  bool IsPopupPlayingAnimation(const std::string& popupId, std::string_view animationName) const;
  /// Plays any of the show and hide clips.
  static bool IsPlayingMainAnimation(const Engine::Animation* animation);
  /// A lesson runs (onProgress of the tutorial).
  static bool IsTutorialRunning();

  /// Stops the routine started here before; with `run`, starts `routine` on the manager.
  void RunCoroutine(bool run, Engine::Routine routine = {});
  /// The popups were spawned (the wake step has run Init).
  bool initialized() const { return _initialized; }

  /// The close handlers' common start: clears the popup-up flag and raises OnPopupCloseEvent.
  void OnPopUpClose();
  /// The overlay tap: closes the current popup unless it is forced, "Offline Earning" or still
  /// animating, then releases the queue.
  void OverlayCloser();

  /// Shows or hides the gem badge; a `delay` above 0 keeps it up that long, and longer while the
  /// balance is still changing.
  void ShowGemPopUp(bool show, float delay);
  /// Counts the badge's number up to the saved balance.
  void RefreshGemPopUp();
  /// The gem icon's sprite key for an amount: "8" from 3000, "7" from 1000, else "6".
  static std::string GemSpriteKey(double value);
  /// The badge's place, size and number scale as the template has them.
  void ResetState();
  /// The badge is shown.
  bool isGemShown() const { return _gemState == 1; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void CloseButtonClicked();
  void OverlayClicked();
  /// OverlayCloser's refusals: not closeable, no current popup, "Offline Earning", or animating.
  bool CanOverlayClose() const;
  /// "Periodic", or "Periodic Confirmation" as an ad offer, is current.
  bool IsFlyingRewardPopup() const;
  void StartRewardCarrierHiding();
  /// A pushed reward waits and nothing else took the screen.
  bool ShouldShowQueuedNotification() const;
  /// The queued push reward opens as "Periodic" mode 1.
  void ShowQueuedNotification();
  static void PlaySound(const char* name);
  void ShowQueuedHead();
  /// A plain panel asked to show forced: logged and skipped; the queue goes on.
  void RefuseForcedPlain(const std::string& id);
  /// After a skipped show with no popup current: the next queued popup, else the overlay goes.
  void ReleaseAfterRefusal();

  /// Shows a queue head that waited for its popup's clip, once no popup is current.
  void ReleaseWaitingQueue();
  /// Shows a pushed reward that waited for the hide clip of "Periodic".
  void ReleaseWaitingNotification();

  bool _initialized = false;
  bool _queueWaitsForClip = false;
  bool _notificationWaitsForClip = false;
  /// The entry of the latest ShowPopUp call's id.
  std::optional<std::string> _currentActivePopup;
  bool _isPopupActive = false;
  /// The latest show was a forced plain panel, skipped.
  bool _refusedForced = false;
  bool _releasingQueue = false;
  bool _startDelay = false;
  float _currentDelay = 0;
  int _gemState = 0;
  Engine::RoutineHandle _coroutine;
  Engine::Subscription _closeClick;
  Engine::Subscription _overlayClick;
  /// The bodies of "Purchasing Dialog" and "Purchasing", taken at spawn.
  Engine::Ref<Purchase::PurchaseDialog> _purchaseResult;
  Engine::Ref<UIPopupPurchaseList> _purchaseList;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
