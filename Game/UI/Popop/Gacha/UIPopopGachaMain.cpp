/*
 * Runs the popup as coroutines started from Update and the ad callback: RegularGacha spins card 0
 * once the show clip is over, and a click on the undrawn card 1 leads through a rewarded video to
 * VideoGacha. Both wait on SpinCard, which draws first and animates afterwards, so the outcome is
 * fixed before a photo moves. The shared state is _results, one slot per card: it decides whether
 * a click chooses a tenant or asks for a video. ChooseCard passes the tenant to the room and the
 * popup controller, and OnDisable covers the cards again for the next showing.
 */
#include "Game/UI/Popop/Gacha/UIPopopGachaMain.h"

#include <cmath>
#include <cstddef>
#include <exception>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/ClipEventHandlers.h"
#include "Framework/Package/Advertisement/AdType.h"
#include "Framework/Package/Advertisement/AdvertisementManager.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Analytics/AnalyticsMain.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/DatabaseQueries.h"
#include "Game/Room/RoomMain.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/Times/TimesMain.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/Popop/Main/CardLevelRule.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Gacha {

namespace {

using Database::TenantDB;
using UserData::UserDataManager;

constexpr const char* COLLECTIBLE_ID = "New Collectible";

void PlaySFX(const std::string& name) { Framework::Core::QVR::Audio().PlaySFX(name, false); }

void TrackCount(const std::string& name, int value) {
  if (Analytics::AnalyticsMain* analytics = Shell::PQ::Analytics()) analytics->TrackCount(name, value);
}

void SetAdsCover(bool shown) {
  if (Times::TimesMain* times = Shell::PQ::Times()) {
    if (Engine::GameObject* cover = times->adsCover.Get()) cover->SetActive(shown);
  }
}

// Turns an exception from the rarity conversion into -1, so that a row with an unusable rarity
// cannot break off a spin or a choice.
int RarityIndex(const TenantDB& tenant) {
  try {
    return static_cast<int>(tenant.rarityEnum());
  } catch (const std::exception&) {
    return -1;
  }
}

void SetY(Engine::RectTransform& rect, float y) { rect.SetAnchoredPosition({rect.anchoredPosition().x, y}); }

}  // namespace

void UIPopopGachaMain::Awake() {
  _animation = gameObject().GetComponent<Engine::Animation>();
  for (std::size_t i = 0; i < elements.size(); ++i) {
    UIPopopGachaPrefab* card = elements[i].Get();
    if (card == nullptr || !card->button) continue;
    const int index = static_cast<int>(i);
    _subscriptions.push_back(card->button->onClick().Add([this, index] { OnCardClicked(index); }));
  }
  // The offer clip reports back through this event, and OnAdsCardShown then reveals card 1. The
  // name has to match the event in the clip.
  Engine::ClipEventHandlers& events = Engine::ClipEventHandlers::For(gameObject());
  _subscriptions.push_back(events.Add("ShowAdsCard", [this] { OnAdsCardShown(); }));
}

void UIPopopGachaMain::OnEnable() {
  _isRegularGachaing = true;
  _showIdleAnimation = false;
  _isGachaRandoming = false;
  // Both lists get one entry per card and are cleared on each showing. A tenant left over from the
  // last one would make a click on card 1 choose it instead of asking for a video.
  _results.assign(elements.size(), std::nullopt);
  _ownedAtDraw.assign(elements.size(), false);
  if (UIPopopGachaPrefab* first = Card(0); first != nullptr && first->button) first->button->SetInteractable(false);
  if (UIPopopGachaPrefab* second = Card(1)) second->gameObject().SetActive(false);
  // Alone, the free card stands in the middle; it moves aside when the video card is offered.
  PlaceCards(false);
  // The badge shrank away after the last video; each showing offers it afresh.
  if (Engine::RectTransform* badge = adsRect.Get()) badge->transform().SetLocalScale(Engine::Vector3::One());
  if (Engine::Text* line = hint.Get()) line->transform().SetLocalScale({0, 0, 0});
}

void UIPopopGachaMain::Update() {
  Engine::Animation* animation = _animation.Get();
  // The flag drops before the coroutine starts, so the free spin begins once per showing. A
  // missing animation player counts as a finished clip, so the popup does not wait for it.
  if (_isRegularGachaing && (animation == nullptr || !animation->IsPlaying("pop_show"))) {
    _isRegularGachaing = false;
    StartCoroutine(RegularGacha());
  }
  if (_showIdleAnimation && (animation == nullptr || !animation->IsPlaying(ADS_CLIP))) {
    if (Engine::Animation* badge = adsAnim.Get()) badge->Play();
    _showIdleAnimation = false;
  }
  if (_isGachaRandoming && Engine::Input::PointerUp() && !UIPopupMain::IsTutorialRunning()) _duration = 0;
}

// SpinCard counts on this reset, since it slides the card back down from wherever it stands: a
// back left at -397.1 would already be past the limit and the slide would be skipped.
void UIPopopGachaMain::OnDisable() {
  if (Engine::Animation* badge = adsAnim.Get()) badge->Stop();
  _isGachaRandoming = false;
  _isRegularGachaing = false;
  _showIdleAnimation = false;
  const auto firstFrame = Main::RaritySpriteSet::At(rarityArt.rarityFrames, 0);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    UIPopopGachaPrefab* card = elements[i].Get();
    if (card == nullptr) continue;
    if (card->background) card->background->SetSprite(nullptr);
    if (card->baseFrame) card->baseFrame->SetSprite(firstFrame);
    if (card->placeholder) card->placeholder->SetAnchoredPosition(ORIGIN_POS);
    if (card->photoRect) card->photoRect->SetAnchoredPosition({0, OUTSIDE_POS});
    if (card->photoChanger) card->photoChanger->SetValue("1");
    if (card->displayName) card->displayName->gameObject().SetActive(false);
    if (card->label) card->label->SetActive(false);
  }
  PlaceCards(true);
}

// Paired cards stand at x 275 and -275. With the template's card width of 480, measured about
// their centres, each reaches from 35 to 515 on its side. That leaves a gap of 70 and stays inside
// the plate's half width of 520.
void UIPopopGachaMain::PlaceCards(bool paired) {
  for (std::size_t i = 0; i < elements.size() && i < 2; ++i) {
    UIPopopGachaPrefab* card = elements[i].Get();
    if (card == nullptr || !card->rect) continue;
    const float x = !paired ? 0.0f : i == 0 ? CARD_SIDE_X : -CARD_SIDE_X;
    card->rect->SetAnchoredPosition({x, CARD_Y});
  }
}

// Zeroing the clock ends just the timed loop in SpinCard; the settle loop still has to bring in
// the drawn photo. Called while the card back is sliding, it skips the timed loop altogether,
// because SpinCard sets the clock before the slide.
void UIPopopGachaMain::SkipGachaSpin() {
  if (_isGachaRandoming) _duration = 0;
}

Engine::Routine UIPopopGachaMain::RegularGacha() {
  SetButtonsInteractable(false);
  StartHint(0, std::nullopt);
  PlaySFX("gacha_start");
  if (UIPopupMain* popups = Shell::PQ::UI::Popop()) {
    if (Engine::Animation* close = popups->closeAnimation.Get()) close->Play("pop_quick_hide");
  }
  co_await SpinCard(0);
  // SpinCard reports failure by leaving the slot empty, so the slot is tested after the wait.
  if (!_results.empty() && !_results[0]) {
    CloseWithoutTenant();
    co_return;
  }
  // Asked after the free spin, so an ad that became ready in the meantime counts. With an offer,
  // card 0 stays disabled until the clip event fires; without one it is enabled right here.
  if (IsVideoOffered()) {
    // The offer clip shows card 1 and enables both cards.
    if (Engine::Animation* animation = _animation.Get()) animation->Play(ADS_CLIP);
    _showIdleAnimation = true;
    StartHint(1, 0);
  } else {
    StartHint(1, 1);
    if (UIPopopGachaPrefab* first = Card(0); first != nullptr && first->button) first->button->SetInteractable(true);
  }
  // A reference into the user data, so the increment changes the stored counter itself and the new
  // total is what gets tracked.
  int& free = UserDataManager::data.analytics.count.gachaFree;
  ++free;
  TrackCount("gacha.free", free);
}

Engine::Routine UIPopopGachaMain::VideoGacha() {
  if (Engine::Animation* badge = adsAnim.Get()) badge->Stop();
  StartHint(0, std::nullopt);
  if (Engine::RectTransform* badge = adsRect.Get()) {
    // The scale falls by 4 per second, so a full-size badge is gone in about a quarter of a
    // second. Setting zero after the loop clears the small remainder or overshoot.
    while (badge->transform().localScale().x > 0.01f) {
      const float step = Engine::Time::DeltaTime() * 4.0f;
      const Engine::Vector3 scale = badge->transform().localScale();
      badge->transform().SetLocalScale({scale.x - step, scale.y - step, scale.z - step});
      co_await Engine::NextFrame();
    }
    badge->transform().SetLocalScale({0, 0, 0});
  }
  PlaySFX("gacha_start");
  co_await SpinCard(1);
  if (_results.size() < 2 || !_results[1]) {
    // Every other tenant already lives in a room: card 0 stays the only choice.
    if (UIPopopGachaPrefab* second = Card(1)) second->gameObject().SetActive(false);
    StartHint(1, 1);
    if (UIPopopGachaPrefab* first = Card(0); first != nullptr && first->button) first->button->SetInteractable(true);
    co_return;
  }
  StartHint(1, 1);
  SetButtonsInteractable(true);
  int& ads = UserDataManager::data.analytics.count.gachaAds;
  ++ads;
  TrackCount("gacha.ads", ads);
}

// An empty result means no database, no id to draw, or an id without a row; callers treat all of
// these alike. A forced debug id of 0 or above bypasses the exclusion, so both cards can then hold
// the same tenant.
std::optional<TenantDB> UIPopopGachaMain::Draw(int index) const {
  Database::DatabaseMain* database = Shell::PQ::Database();
  if (database == nullptr) return std::nullopt;
  std::optional<std::string> id;
  if (Shell::PyrelDebug::forcedGachaId >= 0) {
    id = std::to_string(Shell::PyrelDebug::forcedGachaId);
    Shell::PyrelDebug::Log("Forced to get: ID#" + *id);
  } else {
    std::optional<std::string> exception;
    // Card 1 leaves out the tenant drawn for card 0, so that the video offers a different one.
    if (index > 0 && static_cast<std::size_t>(index - 1) < _results.size() && _results[index - 1]) {
      exception = _results[index - 1]->id;
    }
    id = database->queries().GetRandomTenant(exception, -1);
  }
  if (!id) return std::nullopt;
  const TenantDB* row = database->tenants().Find(*id);
  if (row == nullptr) {
    Shell::PyrelDebug::LogWarning("Gacha: no tenant with id " + *id + " to draw");
    return std::nullopt;
  }
  return *row;
}

// Works in phases: draw, slide the back away, spin random photos against the clock, then settle on
// the drawn one. Movement is counted per frame while the clock runs in unscaled seconds, so the
// frame rate changes how far a photo travels but not how long the timed part lasts. A card with
// missing parts ends early with its slot still empty.
Engine::Routine UIPopopGachaMain::SpinCard(int index) {
  UIPopopGachaPrefab* card = Card(index);
  const std::size_t slot = static_cast<std::size_t>(index);
  if (card == nullptr || slot >= _results.size() || !card->photoRect || !card->placeholder) co_return;
  _isGachaRandoming = true;
  _duration = duration;

  std::optional<TenantDB> drawn = Draw(index);
  if (!drawn) {
    _isGachaRandoming = false;
    co_return;
  }
  _results[slot] = drawn;
  // Recorded at the draw, because the label at the end is decided by this value and not by a fresh
  // look-up.
  _ownedAtDraw[slot] = UserDataManager::GetTenantData(drawn->id) != nullptr;
  if (card->displayName) card->displayName->SetText(drawn->name);

  Engine::RectTransform& back = *card->placeholder;
  // From rest at -47.1 with the default step of 70, the fourth frame reaches -327.1 and the fifth
  // -397.1, which is past -380, so the slide takes five frames.
  while (back.anchoredPosition().y > -OUTSIDE_POS) {
    SetY(back, back.anchoredPosition().y - speed);
    co_await Engine::NextFrame();
  }
  RandomizePhoto(*card);
  bool slowing = false;
  _speed = speed;

  Engine::RectTransform& photo = *card->photoRect;
  while (_duration > 0) {
    _duration -= Engine::Time::UnscaledDeltaTime();
    SetY(photo, photo.anchoredPosition().y - _speed);
    if (photo.anchoredPosition().y < -OUTSIDE_POS) RandomizePhoto(*card);
    if (slowing) {
      // Each frame takes 1 off the step: at 60 frames per second the last 0.75 seconds bring it
      // from 70 to about 25. The floor of 1 matters to the settle loop below, which could not
      // finish with a step of zero.
      _speed = _speed > 1.0f ? _speed - 1.0f : 1.0f;
    } else if (_duration < SLOWING_TIME) {
      slowing = true;
    }
    co_await Engine::NextFrame();
  }

  bool entered = false;
  // The photo on screen must first leave at the bottom; then the drawn tenant enters at 380. The
  // stop test accepts one step either way, so the rest position cannot be jumped over. At a step
  // of 70 the photo passes 30, which is 105 away, and stops at -40, which is 35 away; it is then
  // snapped to -75.
  while (!(entered && std::fabs(PHOTO_REST_Y - photo.anchoredPosition().y) <= _speed)) {
    SetY(photo, photo.anchoredPosition().y - _speed);
    if (photo.anchoredPosition().y < -OUTSIDE_POS) {
      RandomizePhoto(*card, *drawn);
      entered = true;
    }
    co_await Engine::NextFrame();
  }

  _isGachaRandoming = false;
  const int rarity = RarityIndex(*drawn);
  if (card->background) card->background->SetSprite(Main::RaritySpriteSet::At(rarityArt.raritySprites, rarity));
  if (card->baseFrame) card->baseFrame->SetSprite(Main::RaritySpriteSet::At(rarityArt.rarityFrames, rarity));
  photo.SetAnchoredPosition({0, PHOTO_REST_Y});
  if (card->displayName) card->displayName->gameObject().SetActive(true);
  // The drawn photo comes in grey when the player has no record of the tenant. Dropping the
  // material shows it in full colour once it rests.
  card->photoMaterial = nullptr;
  if (card->label) card->label->SetActive(!_ownedAtDraw[slot]);
  // The pause belongs to the spin, so the hint, the buttons and the offer clip of the waiting
  // caller are held back too.
  co_await Engine::WaitForSeconds(ADS_DELAYER);
}

void UIPopopGachaMain::RandomizePhoto(UIPopopGachaPrefab& card, const TenantDB& tenant) {
  if (card.photoRect) card.photoRect->SetAnchoredPosition({0, OUTSIDE_POS});
  if (card.photoChanger) card.photoChanger->SetValue(tenant.id);
  card.photoMaterial = UserDataManager::GetTenantData(tenant.id) != nullptr ? nullptr : grayscaleMaterial;
}

// The upper bound of the range has to be exclusive, as the number indexes the list directly; an
// empty list is turned away first because it has no valid index.
void UIPopopGachaMain::RandomizePhoto(UIPopopGachaPrefab& card) {
  const Database::DatabaseMain* database = Shell::PQ::Database();
  if (database == nullptr || database->allTenants().empty()) return;
  const auto& all = database->allTenants();
  RandomizePhoto(card, all[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(all.size())))]);
}

// Without a text index the line keeps its words, which is how it is hidden. The running routine is
// stopped first, because two at once would pull the scale towards different targets.
void UIPopopGachaMain::StartHint(float scale, std::optional<int> textIndex) {
  Engine::Text* line = hint.Get();
  if (line == nullptr) return;
  if (textIndex) line->SetText(DescriptionText(*textIndex));
  if (_hintRoutine) StopCoroutine(_hintRoutine);
  _hintRoutine = StartCoroutine(ScaleHint(scale));
}

Engine::Routine UIPopopGachaMain::ScaleHint(float scale) {
  Engine::Text* line = hint.Get();
  if (line == nullptr) co_return;
  Engine::Transform& transform = line->transform();
  // Closes a quarter of the gap per frame: from 0 towards 1 it passes 0.25 and 0.4375 and ends
  // after 17 frames, when less than 0.01 is left.
  while (std::fabs(scale - transform.localScale().x) > 0.01f) {
    const Engine::Vector3 now = transform.localScale();
    transform.SetLocalScale({now.x + (scale - now.x) * 0.25f, now.y + (scale - now.y) * 0.25f,
                             now.z + (scale - now.z) * 0.25f});
    co_await Engine::NextFrame();
  }
}

// Card 0 goes straight to ChooseCard, which itself ignores an empty slot. Card 1 gets there only
// after its video draw has filled the slot; until then the same click requests the video.
void UIPopopGachaMain::OnCardClicked(int index) {
  if (UIPopupMain::IsPlayingMainAnimation(_animation.Get())) return;
  const std::size_t slot = static_cast<std::size_t>(index);
  if (slot >= _results.size()) return;
  if (index == 0 || _results[slot]) {
    ChooseCard(index);
    return;
  }
  RequestVideo();
}

void UIPopopGachaMain::RequestVideo() {
  if (UIPopupMain* popups = Shell::PQ::UI::Popop()) popups->isCloseable = false;
  PlaySFX("button_click");
  SetButtonsInteractable(false);
  SetAdsCover(true);
  // The callbacks may arrive when the popup is gone, so they reach it through a Ref and test it.
  // The cover comes off before that test, whatever became of the popup, and VideoGacha starts only
  // on a popup that is still active.
  const Engine::Ref<UIPopopGachaMain> self(this);
  Framework::Core::QVR::Advertisement().ShowRewardedVideoAds(
      [self](bool /*isClicked*/) {
        SetAdsCover(false);
        if (UIPopopGachaMain* popup = self.Get(); popup != nullptr && popup->IsActiveAndEnabled()) {
          popup->StartCoroutine(popup->VideoGacha());
        }
      },
      [self] {
        SetAdsCover(false);
        if (UIPopopGachaMain* popup = self.Get()) popup->SetButtonsInteractable(true);
      });
}

void UIPopopGachaMain::ChooseCard(int index) {
  const std::size_t slot = static_cast<std::size_t>(index);
  if (slot >= _results.size() || !_results[slot]) return;
  UIPopupMain* popups = Shell::PQ::UI::Popop();
  if (popups == nullptr) return;
  SetButtonsInteractable(false);
  // A copy, because OnEnable reassigns _results and the tenant is still needed while popups are
  // switched below.
  const TenantDB tenant = *_results[slot];
  if (Room::RoomMain* room = popups->room.Get()) room->FillRoom(tenant);
  popups->tenant = tenant;
  // RequestVideo clears this flag, so it is raised again before the popup is told to close.
  popups->isCloseable = true;

  const UserData::TenantProgress* record = UserDataManager::GetTenantData(tenant.id);
  int& accepted = UserDataManager::data.analytics.count.gachaAccept;
  ++accepted;
  TrackCount("gacha.accept", accepted);

  // Mode 1 wins whenever the record can level up. Otherwise mode 0 needs a level 1 record whose
  // count equals the shards noted for this tenant: 3 held and 3 noted gives 0, while 5 held and 3
  // noted stays at 2.
  int mode = 2;
  bool special = false;
  if (record != nullptr && Main::CardLevelRule::CanLevelUp(record->count, record->level, Main::CardLevelRule::MaxLevel(tenant))) {
    mode = 1;
    PlaySFX("gacha_levelup");
  } else {
    const auto granted = popups->tenantShardCount.find(tenant.id);
    if (record != nullptr && granted != popups->tenantShardCount.end() && record->count == granted->second &&
        record->level == 1) {
      mode = 0;
      special = true;
    }
    PlaySFX(RarityIndex(tenant) == static_cast<int>(Database::RarityType::Gold) ? "gacha_special" : "gacha_get");
  }
  popups->descriptionIndex = mode;

  // Once the FirstGacha step is complete, this popup closes and the collectible popup follows;
  // descriptionIndex and isSpecial are set before that opening call so that they are in place when
  // it appears. During the step the popup just closes.
  if (Tutorial::TutorialMain::IsCompleteTutorial(Tutorial::TutorialMarker::FirstGacha)) {
    popups->ShowPopUp(false, true, false, std::nullopt);
    popups->isSpecial = special;
    popups->isCloseable = false;
    popups->ShowPopUp(true, true, true, std::string(COLLECTIBLE_ID));
  } else {
    popups->ShowPopUp(false, false, true, std::nullopt);
    // The upper bound is excluded, so the suffix is 1 or 2.
    PlaySFX("tenant_boy_in_" + std::to_string(Engine::Random::Range(1, 3)));
  }
}

void UIPopopGachaMain::CloseWithoutTenant() {
  Shell::PyrelDebug::LogWarning("Gacha: no tenant can be drawn; the room stays empty");
  UIPopupMain* popups = Shell::PQ::UI::Popop();
  if (popups == nullptr) return;
  popups->isCloseable = true;
  popups->ShowPopUp(false, false, true, std::nullopt);
}

// Also enables card 0, which RegularGacha leaves disabled when it starts the offer clip.
void UIPopopGachaMain::OnAdsCardShown() {
  if (UIPopopGachaPrefab* second = Card(1)) second->gameObject().SetActive(true);
  PlaceCards(true);
  SetButtonsInteractable(true);
}

void UIPopopGachaMain::SetButtonsInteractable(bool interactable) {
  for (const auto& element : elements) {
    if (UIPopopGachaPrefab* card = element.Get(); card != nullptr && card->button) card->button->SetInteractable(interactable);
  }
}

UIPopopGachaPrefab* UIPopopGachaMain::Card(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= elements.size()) return nullptr;
  return elements[static_cast<std::size_t>(index)].Get();
}

// A player who has not completed the FirstGacha step, or whose rank level is 0, gets just the free
// card even when an ad is ready.
bool UIPopopGachaMain::IsVideoOffered() const {
  if (elements.size() < 2) return false;
  const auto& rank = UserDataManager::data.rank;
  return Framework::Core::QVR::Advertisement().IsAdAvailable(Framework::Advertisement::AdType::VideoRewarded) &&
         Tutorial::TutorialMain::IsCompleteTutorial(Tutorial::TutorialMarker::FirstGacha) && rank != nullptr &&
         rank->level > 0;
}

std::string UIPopopGachaMain::DescriptionText(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= descriptionTexts.size()) return {};
  return descriptionTexts[static_cast<std::size_t>(index)];
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Gacha
