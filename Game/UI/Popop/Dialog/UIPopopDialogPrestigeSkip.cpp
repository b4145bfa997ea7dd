/*
 * Sells a shortcut for one building's construction, either for gems or for a rewarded video.
 * OnEnable takes the building and the mode from the popup manager once, and everything afterwards
 * works from those two fields. The saved building record is the shared state: Update reads it to
 * keep the shown values current and to close the dialog when no time is left, while the video path
 * writes to it directly. The gem path leaves finishing the building to the modifier.
 */
#include "Game/UI/Popop/Dialog/UIPopopDialogPrestigeSkip.h"

#include <cstddef>
#include <optional>

#include "Engine/Render/ClipEventHandlers.h"
#include "Framework/Package/Advertisement/AdType.h"
#include "Framework/Package/Advertisement/AdvertisementManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Shell/Formatter.h"
#include "Game/Shell/PQ.h"
#include "Game/Times/TimesMain.h"
#include "Game/UI/Popop/PopupTexts.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornBuildingConstruct.h"
#include "Game/Vorn/VornModifier.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog {

namespace {

constexpr auto SetText = PopupTexts::SetText;
constexpr auto NumberText = PopupTexts::NumberText;

using Shell::PQ;
using UserData::UserDataManager;

// Raised just before a video is requested and lowered in both of the request's callbacks, so every
// path out of the video takes the cover away again.
void SetAdsCover(bool shown) {
  if (Times::TimesMain* times = PQ::Times()) {
    if (Engine::GameObject* cover = times->adsCover.Get()) cover->SetActive(shown);
  }
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
  // Hides the button's whole object, which is separate from the interactable flag that only stops
  // presses.
  if (Engine::Button* target = button.Get()) target->gameObject().SetActive(shown);
}

// Puts a part back to scale 1 and no rotation, so a pose left by an earlier showing does not carry
// over.
void ResetDecoration(const Engine::Ref<Engine::RectTransform>& rect) {
  if (Engine::RectTransform* target = rect.Get()) {
    target->transform().SetLocalScale(Engine::Vector3::One());
    target->transform().SetLocalEulerAngles({});
  }
}

}  // namespace

void UIPopopDialogPrestigeSkip::Awake() {
  IdlingPopop::Awake();
  if (Engine::Button* button = gemButton.Get()) _subscriptions.push_back(button->onClick().Add([this] { OnGemClicked(); }));
  if (Engine::Button* button = adsButton.Get()) _subscriptions.push_back(button->onClick().Add([this] { OnAdsClicked(); }));
  // The handler is found by the event's name, so PARTICLE_EVENT has to match the name used in the
  // clip. The event's integer argument is ignored.
  _subscriptions.push_back(
      Engine::ClipEventHandlers::For(gameObject()).Add(PARTICLE_EVENT, [this](int) { PlayParticle(); }));
}

void UIPopopDialogPrestigeSkip::ResetState() {
  IdlingPopop::ResetState();
  // The base class resets first, then these parts; the icon also needs its position restored, and
  // the shine rests at scale 2.5 rather than 1.
  for (const auto* rect : {&icon, &baloon, &gemIcon, &adsIcon}) ResetDecoration(*rect);
  if (Engine::RectTransform* target = icon.Get()) target->SetAnchoredPosition({432.05f, -87.892f});
  if (Engine::Text* after = valueAfter.Get()) after->transform().SetLocalScale(Engine::Vector3::One());
  if (Engine::ParticleSystem* shine = shineEffect.Get()) shine->transform().SetLocalScale({2.5f, 2.5f, 2.5f});
}

void UIPopopDialogPrestigeSkip::OnEnable() {
  const UIPopupMain* popups = PQ::UI::Popop();
  // Both fields must be set before RefreshValues runs below, since it picks the record by
  // _building and the texts by _mode. Without a manager the building is -1, for which Progress
  // returns null.
  _building = popups != nullptr ? popups->building : -1;
  _mode = popups != nullptr ? popups->descriptionIndex : 0;
  ResetState();

  const bool video = _mode == 1;
  SetShown(adsButton, video);
  SetShown(adsContent, video);
  SetShown(gemButton, !video);
  SetShown(gemContent, !video);
  // The mode doubles as the index into the texts. An index outside the list leaves the description
  // as it was.
  if (_mode >= 0 && static_cast<std::size_t>(_mode) < descriptionTexts.size()) {
    SetText(description, descriptionTexts[static_cast<std::size_t>(_mode)]);
  }
  SetText(percentage, std::string("-") + (video ? "50" : "100") + "%");
  if (Engine::Button* shown = (video ? adsButton : gemButton).Get()) shown->SetInteractable(true);
  RefreshValues();
}

// The pointer leads into the saved buildings, so callers look it up again at each use instead of
// keeping it across frames or across a video. An id of -1, or one equal to the number of
// buildings, gives null.
UserData::BuildingProgress* UIPopopDialogPrestigeSkip::Progress() const {
  auto& buildings = UserDataManager::data.buildings;
  if (_building < 0 || static_cast<std::size_t>(_building) >= buildings.size()) return nullptr;
  return &buildings[static_cast<std::size_t>(_building)];
}

void UIPopopDialogPrestigeSkip::Update() {
  const UserData::BuildingProgress* progress = Progress();
  if (progress == nullptr || progress->buildingTime <= 0) {
    Engine::Animation* animation = _animation.Get();
    // Once a hide clip is playing, the close request is not repeated in each frame. The base
    // Update is skipped on this whole branch.
    const bool hiding = animation != nullptr && (animation->IsPlaying("pop_hide") || animation->IsPlaying("pop_quick_hide"));
    if (hiding) return;
    // The construction ended while the dialog was open: nothing is left to speed up.
    SetButtonsInteractable(false);
    if (UIPopupMain* popups = PQ::UI::Popop()) {
      popups->isCloseable = true;
      popups->ShowPopUp(false, false, true, std::nullopt);
    }
    return;
  }
  IdlingPopop::Update();
  RefreshValues();
}

void UIPopopDialogPrestigeSkip::RefreshValues() {
  const UserData::BuildingProgress* progress = Progress();
  if (progress == nullptr) return;
  // The video mode shows the time now and after halving, so 600 seconds left are shown beside 300.
  // The other mode prices the time still left, so the gem cost is worked out anew in every frame.
  if (_mode == 1) {
    SetText(valueBefore, Shell::Formatter::SecondToDigitalTime(static_cast<float>(progress->buildingTime)));
    SetText(valueAfter, Shell::Formatter::SecondToDigitalTime(static_cast<float>(progress->buildingTime / 2)));
  } else {
    SetText(gemValue, NumberText(Vorn::VornBuildingConstruct::GemCost(progress->buildingTime)));
  }
}

void UIPopopDialogPrestigeSkip::SetButtonsInteractable(bool value) {
  for (const auto* button : {&gemButton, &adsButton}) {
    if (Engine::Button* target = button->Get()) target->SetInteractable(value);
  }
}

void UIPopopDialogPrestigeSkip::OnGemClicked() {
  if (Engine::Button* button = gemButton.Get()) button->SetInteractable(false);
  UIPopupMain* popups = PQ::UI::Popop();
  const UserData::BuildingProgress* progress = Progress();
  if (popups == nullptr || progress == nullptr) return;
  // The cost is taken from the time left at the press, not from the text on screen, so the check
  // and the charge use the same figure.
  const double cost = Vorn::VornBuildingConstruct::GemCost(progress->buildingTime);
  // A balance equal to the cost is enough: 5 gems pay a cost of 5.
  if (UserDataManager::data.gem >= cost) {
    UserDataManager::ReduceGem(cost, UserData::GemPurposeType::SkipBuilding);
    popups->ShowGemPopUp(true, 1.0f);
    popups->ShowPopUp(false, false, true, std::nullopt);
    if (Vorn::VornModifier* modifier = PQ::Vorn::Modifier()) modifier->FinishBuilding(_building, false);
    return;
  }
  // With too few gems nothing is charged. This dialog is taken down before "Gem Dialog" is
  // requested, as both go through the same manager.
  popups->ShowPopUp(false, true, false, std::nullopt);
  popups->ShowPopUp(true, true, true, std::string("Gem Dialog"));
}

void UIPopopDialogPrestigeSkip::OnAdsClicked() {
  if (Engine::Button* button = adsButton.Get()) button->SetInteractable(false);
  const UserData::BuildingProgress* progress = Progress();
  auto& ads = Framework::Core::QVR::Advertisement();
  // With MAX_ADS at 2, a counter of 0 or 1 may still ask for a video and 2 is refused. The record
  // is tested first because the counter is read through it.
  if (progress == nullptr || progress->adsCounter >= MAX_ADS ||
      !ads.IsAdAvailable(Framework::Advertisement::AdType::VideoRewarded)) {
    return;
  }
  SetAdsCover(true);
  // The video ends later, when the dialog may be gone, so the callback goes through a Ref and
  // tests it. The cover comes down whether or not the dialog is still there.
  const Engine::Ref<UIPopopDialogPrestigeSkip> self(this);
  ads.ShowRewardedVideoAds(
      [self](bool /*isClicked*/) {
        if (UIPopopDialogPrestigeSkip* popup = self.Get()) popup->OnVideoWatched();
        SetAdsCover(false);
      },
      [] { SetAdsCover(false); });
}

void UIPopopDialogPrestigeSkip::OnVideoWatched() {
  // The record is looked up again here, so the halving applies to the time left after the video,
  // not to the time when the button was pressed.
  UserData::BuildingProgress* progress = Progress();
  if (progress == nullptr) return;
  progress->adsCounter += 1;
  // With 600 seconds left and a counter of 0, the first video leaves 300 and a counter of 1. The
  // counter and the time change together before the save, so the stored record never has one
  // without the other.
  progress->buildingTime /= 2;
  UserDataManager::Save(false);
  if (UIPopupMain* popups = PQ::UI::Popop()) popups->ShowPopUp(false, false, true, std::nullopt);
}

void UIPopopDialogPrestigeSkip::PlayParticle() {
  Engine::ParticleSystem* shine = shineEffect.Get();
  if (shine == nullptr) return;
  if (_mode == 0) {
    shine->Play();
  } else {
    shine->Stop(true);
  }
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog
