#include "Game/UI/Popop/UIPopupMain.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/SettingsAsset.h"
#include "Game/Analytics/AnalyticsMain.h"
#include "Game/Shell/BackButtonHandler.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/Popop/UIPopupDatas.h"
#include "Game/UI/Popop/UIPopupPlain.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

namespace {

using Shell::PQ;

constexpr std::array<std::string_view, 5> kMainClips = {"pop_hide", "pop_show", "pop_quick_hide", "pop_show_s",
                                                        "pop_show_btn"};

constexpr float kStretchTolerance = 1e-10f;

float SquaredDistance(Engine::Vector2 a, Engine::Vector2 b) {
  const Engine::Vector2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

// Lets the queue release or a marked lesson start once the last popup has gone.
void ExecuteMarkedTutorial() {
  if (Tutorial::TutorialMain* tutorial = PQ::Tutorial::Main()) tutorial->ExecuteMarkedTutorial();
}

void StopOverlayClip(const Engine::Ref<Engine::Animation>& overlay) {
  if (Engine::Animation* animation = overlay.Get()) animation->Stop();
}

}  // namespace

void UIPopupMain::Awake() { Init(); }

void UIPopupMain::Init() {
  if (Engine::Button* close = CloseButton.Get()) {
    closeRect = close->gameObject().GetComponent<Engine::RectTransform>();
    closeAnimation = close->gameObject().GetComponent<Engine::Animation>();
  }
  // A second Init must not forget the popups spawned by the first.
  if (!_initialized) popops.clear();
  roomIds.clear();
  tenantIds.clear();
  facilityIds.clear();
  facilityCounts.clear();
  tenantShardIds.clear();
  tenantShardCount.clear();
  facilityShardIds.clear();
  facilityShardCount.clear();
  if (!_initialized) {
    SpawnPopup();
    _initialized = true;
  }
  isCloseable = true;
  if (Engine::Button* close = CloseButton.Get()) {
    _closeClick = close->onClick().Add([this] { CloseButtonClicked(); });
  }
  if (Engine::Animation* overlay = OverlayAnimation.Get()) {
    if (auto* button = overlay->gameObject().GetComponent<Engine::Button>()) {
      _overlayClick = button->onClick().Add([this] { OverlayClicked(); });
    }
  }
  RefreshGemPopUp();
}

void UIPopupMain::SpawnPopup() {
  const UIPopupDatas* table = Framework::Core::SettingsAsset<UIPopupDatas>::Instance();
  if (table == nullptr) return;
  for (const UIPopupDatas::PopupData& record : table->popupData()) {
    if (popops.contains(record.Id)) continue;
    const Engine::ObjectTemplate* source = Engine::ObjectTemplate::Find(record.Prefab);
    if (source == nullptr) {
      // A scene that registered no popup templates (a tool or test scene) still runs without them.
      Engine::Log::Warning("Popup \"" + record.Id + "\" names no object template at \"" + record.Prefab + "\"");
      continue;
    }
    Engine::GameObject& popup = source->Instantiate(&transform());
    popup.transform().SetLocalScale(Engine::Vector3::One());
    popup.SetActive(false);
    if (auto* rect = popup.GetComponent<Engine::RectTransform>()) {
      rect->SetAnchoredPosition({0, 0});
      if (SquaredDistance(rect->anchorMax(), {1, 1}) < kStretchTolerance &&
          SquaredDistance(rect->anchorMin(), {0, 0}) < kStretchTolerance) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
      }
    }
    Engine::Animation* animation = popup.GetComponent<Engine::Animation>();
    if (animation == nullptr) animation = &popup.AddComponent<Engine::Animation>();
    popops.emplace(record.Id, PopopShower{record.Id, animation, record.HasCloseButton,
                                          {record.closePosition.x, record.closePosition.y}});
  }
  SetPurchaseComponent();
  // The gem badge floats over every popup.
  if (Engine::RectTransform* badge = GemRect.Get(); badge != nullptr && badge->transform().parent() == &transform()) {
    badge->transform().SetAsLastSibling();
  }
}

void UIPopupMain::ShowPopUp(bool showPanel, bool showOverlay, bool playSound, const std::optional<std::string>& id) {
  _isPopupActive = showPanel;
  if (!showPanel) {
    RunCoroutine(false);
    if (!isCloseable) return;
  }
  const std::optional<std::string> target = id ? id : lastPopop;
  if (!target) return;
  const auto found = popops.find(*target);
  if (found == popops.end()) {
    Engine::Log::Warning("No popup \"" + *target + "\" was spawned");
    return;
  }
  _currentActivePopup = *target;
  const PopopShower entry = found->second;
  Engine::Animation* animation = entry.popop.Get();
  if (animation == nullptr) return;

  if (showPanel) {
    if (!isCloseable && animation->gameObject().GetComponent<UIPopupPlain>() != nullptr) {
      RefuseForcedPlain(*target);
      return;
    }
    if (IsPlayingMainAnimation(animation)) return;
    if (Engine::Button* close = CloseButton.Get()) {
      close->SetInteractable(true);
      if (entry.hasCloseButton) {
        if (Engine::Animation* closeClip = closeAnimation.Get()) closeClip->Stop();
        Engine::GameObject& closeObject = close->gameObject();
        closeObject.transform().SetParent(&animation->transform(), false);
        if (Engine::RectTransform* rect = closeRect.Get()) rect->SetAnchoredPosition(entry.closePosition);
        closeObject.transform().SetLocalScale({0.8f, 0.8f, 0.8f});
        closeObject.SetActive(true);
      }
    }
    // A popup shown again while it is still up (its hide not yet played) fills itself and
    // wires its buttons afresh, as any showing does.
    if (animation->gameObject().activeSelf()) animation->gameObject().SetActive(false);
    animation->gameObject().SetActive(true);
    if (playSound) PlaySound("button_click");
    lastPopop = *target;
  } else {
    if (Engine::Button* close = CloseButton.Get()) close->SetInteractable(false);
    if (playSound) PlaySound("button_cancel");
    if (IsFlyingRewardPopup()) StartRewardCarrierHiding();
    if (const Engine::RectTransform* badge = GemRect.Get(); badge != nullptr && badge->gameObject().activeSelf()) {
      ShowGemPopUp(false, 0);
    }
    lastPopop.reset();
  }

  if (Engine::Animation* overlay = OverlayAnimation.Get()) {
    Engine::GameObject& overlayObject = overlay->gameObject();
    const bool changes = overlayObject.activeSelf() != showOverlay;
    // An inactive player plays nothing, so the overlay is activated before its show clip starts.
    if (showOverlay) overlayObject.SetActive(true);
    if (changes) overlay->Play(showOverlay ? "overlay_show" : "overlay_hide");
  }
  if (!showOverlay && !IsTutorialRunning()) {
    if (nextPopopIDs.empty()) {
      ExecuteMarkedTutorial();
    } else {
      StopOverlayClip(OverlayAnimation);
      ShowQueuedPopUp();
    }
  }
  // The back key offers to quit again only once the popup has fully gone.
  if (!showPanel) {
    if (Shell::BackButtonHandler* back = Shell::PQ::Back()) back->availableToQuit = false;
  }

  // The queue released above may have shown this very popup again (a reveal, a refused plain
  // panel, then the next reveal): its hide clip would put away the popup now current.
  const bool shownAgain = !showPanel && lastPopop == *target;
  if (!shownAgain) {
    animation->Stop();
    animation->Play(!showPanel ? "pop_hide" : isSpecial ? "pop_show_s" : "pop_show");
    isSpecial = false;
  }

  if (!showPanel && !showOverlay && ShouldShowQueuedNotification()) {
    StopOverlayClip(OverlayAnimation);
    ShowQueuedNotification();
  }
}

void UIPopupMain::EnqueuePopUp(const std::string& id, int index, PopupData data) {
  nextPopopIDs.push_back(id);
  nextPopopIndexes.push_back(index);
  nextPopopDatas.push_back(std::move(data));
}

void UIPopupMain::DequeuePopUp(const std::optional<std::string>& id) {
  if (nextPopopIDs.empty()) return;
  std::size_t index = 0;
  if (id) {
    const auto found = std::ranges::find(nextPopopIDs, *id);
    if (found == nextPopopIDs.end()) return;
    index = static_cast<std::size_t>(std::distance(nextPopopIDs.begin(), found));
  }
  const auto offset = static_cast<std::ptrdiff_t>(index);
  nextPopopIDs.erase(nextPopopIDs.begin() + offset);
  nextPopopIndexes.erase(nextPopopIndexes.begin() + offset);
  nextPopopDatas.erase(nextPopopDatas.begin() + offset);
}

void UIPopupMain::ShowQueuedPopUp() {
  const bool outer = !_releasingQueue;
  _releasingQueue = true;
  // An entry that is refused lets the next one show over the same overlay.
  do {
    _refusedForced = false;
    ShowQueuedHead();
  } while (_refusedForced && !nextPopopIDs.empty());
  if (!outer) return;
  _releasingQueue = false;
  if (_refusedForced) ReleaseAfterRefusal();
}

void UIPopupMain::RefuseForcedPlain(const std::string& id) {
  Shell::PyrelDebug::LogError("Popup \"" + id +
                              "\" has no controls of its own to be closed by, so it is never shown forced; skipped");
  // The opener's forced flag was meant for the popup that does not come.
  isCloseable = true;
  _isPopupActive = lastPopop.has_value();
  _refusedForced = true;
  if (!_releasingQueue) ReleaseAfterRefusal();
}

void UIPopupMain::ReleaseAfterRefusal() {
  if (lastPopop) return;
  if (!nextPopopIDs.empty()) {
    ShowQueuedPopUp();
    return;
  }
  // An overlay kept up for the skipped popup would cover the screen with nothing to close it.
  Engine::Animation* overlay = OverlayAnimation.Get();
  if (overlay != nullptr && overlay->gameObject().activeSelf() && !overlay->IsPlaying("overlay_hide")) {
    overlay->Stop();
    overlay->Play("overlay_hide");
  }
}

void UIPopupMain::ShowQueuedHead() {
  if (nextPopopIDs.empty()) return;
  const std::string head = nextPopopIDs.front();
  // A popup that is still fading out (it stepped aside for the popups queued before it) would
  // refuse the show and its entry be lost: it waits for its clip to end.
  if (const auto found = popops.find(head); found != popops.end() && IsPlayingMainAnimation(found->second.popop.Get())) {
    _queueWaitsForClip = true;
    return;
  }
  const int index = nextPopopIndexes.front();
  const PopupData& data = nextPopopDatas.front();
  if (head == "New Packs" || head == "New Collectible") {
    isCloseable = false;
    if (const auto* queuedTenant = std::get_if<Database::TenantDB>(&data)) tenant = *queuedTenant;
  } else if (head == "Periodic") {
    if (index == 0) {
      // A shop row is a reward row too.
      if (const auto* queuedReward = std::get_if<Database::PeriodicRewardDB>(&data)) {
        reward = *queuedReward;
      } else if (const auto* queuedShop = std::get_if<Database::ShopDB>(&data)) {
        reward = static_cast<const Database::PeriodicRewardDB&>(*queuedShop);
      } else {
        reward.reset();
      }
    } else if (index == 2) {
      const auto* queuedShop = std::get_if<Database::ShopDB>(&data);
      shop = queuedShop != nullptr ? std::optional<Database::ShopDB>(*queuedShop) : std::nullopt;
      if (shop && shop->duration > 0) ignoreReward = true;
    } else if (index == 3) {
      // Bought gems: the pack comes with its entry, also when no pack button was tapped (a
      // purchase handed over again at a start).
      if (const auto* queuedPack = std::get_if<Database::PurchaseDB>(&data)) purchase = *queuedPack;
    }
    isSpecial = false;
    isCloseable = false;
  } else if (head == "Cloudsave") {
    isCloseable = false;
  }
  descriptionIndex = index;
  ShowPopUp(true, true, true, head);
  DequeuePopUp(std::nullopt);
}

void UIPopupMain::ReleaseWaitingNotification() {
  if (_notificationWaitsForClip && ShouldShowQueuedNotification()) ShowQueuedNotification();
}

void UIPopupMain::ReleaseWaitingQueue() {
  if (!_queueWaitsForClip || lastPopop || nextPopopIDs.empty()) {
    if (nextPopopIDs.empty()) _queueWaitsForClip = false;
    return;
  }
  const auto found = popops.find(nextPopopIDs.front());
  if (found != popops.end() && IsPlayingMainAnimation(found->second.popop.Get())) return;
  _queueWaitsForClip = false;
  StopOverlayClip(OverlayAnimation);
  ShowQueuedPopUp();
}

bool UIPopupMain::IsPopupDisable() const { return !_isPopupActive && nextPopopIDs.empty(); }

bool UIPopupMain::IsPopupActive(const std::string& popupId) const {
  if (_currentActivePopup != popupId) return false;
  const auto found = popops.find(popupId);
  if (found == popops.end()) return false;
  const Engine::Animation* animation = found->second.popop.Get();
  return animation != nullptr && animation->gameObject().activeInHierarchy();
}

bool UIPopupMain::IsPlayingMainAnimation(const Engine::Animation* animation) {
  if (animation == nullptr) return false;
  return std::ranges::any_of(kMainClips, [animation](std::string_view clip) { return animation->IsPlaying(clip); });
}

void UIPopupMain::OnPopUpClose() {
  if (!lastPopop) return;
  if (*lastPopop == "Periodic Confirmation" && descriptionIndex == 0 && reward && reward->rewardType == 1) {
    // The player turned the video offer down.
    if (Analytics::AnalyticsMain* analytics = PQ::Analytics()) {
      analytics->TrackAdsReward(static_cast<Analytics::PayloadRewardType>(reward->effectType), false);
    }
  }
  _isPopupActive = false;
  OnPopupCloseEvent.Invoke();
}

bool UIPopupMain::IsPopupPlayingAnimation(const std::string& popupId, std::string_view animationName) const {
  const auto found = popops.find(popupId);
  if (found == popops.end()) return false;
  const Engine::Animation* animation = found->second.popop.Get();
  return animation != nullptr && animation->IsPlaying(animationName);
}

void UIPopupMain::RunCoroutine(bool run, Engine::Routine routine) {
  if (_coroutine) {
    StopCoroutine(_coroutine);
    _coroutine = {};
  }
  if (run) _coroutine = StartCoroutine(std::move(routine));
}

bool UIPopupMain::CanOverlayClose() const {
  if (!isCloseable || !lastPopop || *lastPopop == "Offline Earning") return false;
  const auto found = popops.find(*lastPopop);
  return !IsPlayingMainAnimation(found != popops.end() ? found->second.popop.Get() : nullptr);
}

bool UIPopupMain::IsFlyingRewardPopup() const {
  return lastPopop == "Periodic" || (lastPopop == "Periodic Confirmation" && descriptionIndex == 0);
}

void UIPopupMain::StartRewardCarrierHiding() {
  if (rewardCarrierHiding) StartCoroutine(rewardCarrierHiding());
}

bool UIPopupMain::ShouldShowQueuedNotification() const {
  // A popup released from the queue keeps the screen; the reward waits until it has gone.
  return queuedNotifKey && !lastPopop && !IsTutorialRunning();
}

void UIPopupMain::OverlayCloser() {
  if (!CanOverlayClose()) return;
  const auto found = popops.find(*lastPopop);
  Engine::Animation* current = found != popops.end() ? found->second.popop.Get() : nullptr;

  if (const Engine::RectTransform* badge = GemRect.Get(); badge != nullptr && badge->gameObject().activeSelf()) {
    ShowGemPopUp(false, 0);
  }
  RunCoroutine(false);
  PlaySound("button_cancel");
  if (Shell::BackButtonHandler* back = Shell::PQ::Back()) back->availableToQuit = false;
  if (Engine::Animation* overlay = OverlayAnimation.Get()) overlay->Play("overlay_hide");
  if (current != nullptr) current->Play("pop_quick_hide");
  if (IsFlyingRewardPopup()) StartRewardCarrierHiding();
  lastPopop.reset();

  if (nextPopopIDs.empty()) {
    ExecuteMarkedTutorial();
  } else {
    StopOverlayClip(OverlayAnimation);
    ShowQueuedPopUp();
  }
  if (ShouldShowQueuedNotification()) {
    StopOverlayClip(OverlayAnimation);
    ShowQueuedNotification();
  }
}

void UIPopupMain::CloseButtonClicked() {
  OnPopUpClose();
  isCloseable = true;
  ShowPopUp(false, false, true, std::nullopt);
}

void UIPopupMain::OverlayClicked() {
  // A refused tap is no close: listeners must not count it nor see the popup go inactive.
  if (!CanOverlayClose()) return;
  OnPopUpClose();
  OverlayCloser();
}

void UIPopupMain::ShowQueuedNotification() {
  // A gift that came while "Periodic" itself was up finds it playing its hide: the show would be
  // refused and the gift never seen, so it waits for the clip to end.
  const auto periodic = popops.find("Periodic");
  _notificationWaitsForClip = periodic != popops.end() && IsPlayingMainAnimation(periodic->second.popop.Get());
  if (_notificationWaitsForClip) return;
  descriptionIndex = 1;
  isCloseable = false;
  ShowPopUp(true, true, true, std::string("Periodic"));
}

void UIPopupMain::PlaySound(const char* name) { Framework::Core::QVR::Audio().PlaySFX(name, false); }

bool UIPopupMain::IsTutorialRunning() {
  const Tutorial::TutorialMain* tutorial = PQ::Tutorial::Main();
  return tutorial != nullptr && tutorial->onProgress;
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
