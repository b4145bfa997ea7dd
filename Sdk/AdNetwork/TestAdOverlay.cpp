/*
 * Draws the current state of the ads as engine UI. Sync is the entry point: on first need it
 * creates one persistent root object, then Apply reads the lists of live ads afresh and updates
 * the banner strip and the full-screen panel. A tap on the close button goes the other way,
 * through OnClose into the ad's Simulate methods, whose closing sync hides the panel. The overlay
 * stores no pointer to an ad between syncs.
 */
#include "Sdk/AdNetwork/TestAdOverlay.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Sdk/AdNetwork/BannerView.h"
#include "Sdk/AdNetwork/InterstitialAd.h"
#include "Sdk/AdNetwork/RewardedAd.h"

namespace Sdk::AdNetwork {

namespace {

TestAdOverlay* current = nullptr;

// The banner's density-independent pixels on the 720-wide reference canvas.
constexpr float kDpScale = 2.0f;

// The oldest visible banner wins; with several visible at once the others are not drawn.
BannerView* VisibleBanner() {
  for (BannerView* banner : BannerView::Instances()) {
    if (banner->IsVisible()) return banner;
  }
  return nullptr;
}

// Interstitials are searched before rewarded ads, and destroyed ones are passed over. The flag is
// written only when an ad is found, so callers set it first.
FullScreenAd* ShowingAd(bool* rewarded) {
  for (InterstitialAd* ad : InterstitialAd::Instances()) {
    if (ad->IsShowing() && !ad->IsDestroyed()) {
      *rewarded = false;
      return ad;
    }
  }
  for (RewardedAd* ad : RewardedAd::Instances()) {
    if (ad->IsShowing()) {
      *rewarded = true;
      return ad;
    }
  }
  return nullptr;
}

Engine::RectTransform& Anchored(Engine::GameObject& object, Engine::Vector2 min, Engine::Vector2 max,
                                Engine::Vector2 size, Engine::Vector2 position) {
  Engine::RectTransform& rect = Engine::RectTransform::Of(object);
  rect.SetAnchorMin(min);
  rect.SetAnchorMax(max);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

// Anchors at the parent's corners with a zero size delta make the text fill its parent. It takes
// no raycasts, so a tap on the X reaches the close button's own image.
Engine::Text& Label(Engine::GameObject& parent, const char* name, int fontSize, Engine::Color color) {
  auto& object = Engine::GameObject::Create(name, &parent.transform());
  Anchored(object, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  Engine::Text& text = object.AddComponent<Engine::Text>();
  text.SetFontSize(fontSize);
  text.SetColor(color);
  text.SetAlignment(Engine::RectAlignment::MiddleCenter);
  text.SetRaycastTarget(false);
  return text;
}

}  // namespace

TestAdOverlay* TestAdOverlay::Current() { return current; }

void TestAdOverlay::Sync() {
  // Ads can change state with no engine running; no scene objects are made then.
  if (Engine::Runtime::TryCurrent() == nullptr) return;
  if (current == nullptr) {
    bool rewarded = false;
    if (Engine::Runtime::TryCurrent() == nullptr || (VisibleBanner() == nullptr && ShowingAd(&rewarded) == nullptr)) {
      return;
    }
    auto& root = Engine::GameObject::Create("TestAdOverlay");
    Engine::Object::DontDestroyOnLoad(root);
    current = &root.AddComponent<TestAdOverlay>();
    // Build fills the pointers that Apply uses unchecked, so it must come first.
    current->Build();
  }
  current->Apply();
}

void TestAdOverlay::OnDestroy() {
  // Clearing the pointer lets a later Sync build a new overlay instead of using the destroyed one.
  if (current == this) current = nullptr;
}

void TestAdOverlay::Build() {
  Engine::GameObject& root = gameObject();
  auto& canvas = root.AddComponent<Engine::Canvas>();
  canvas.SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
  canvas.SetSortingOrder(SORTING_ORDER);
  auto& scaler = root.AddComponent<Engine::CanvasScaler>();
  scaler.SetScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution({720.0f, 1280.0f});
  scaler.SetMatchWidthOrHeight(0.0f);
  // Added only if no event system is current; as a child of the root it persists with the overlay.
  if (Engine::EventSystem::current() == nullptr) {
    Engine::GameObject::Create("EventSystem", &root.transform()).AddComponent<Engine::EventSystem>();
  }

  banner_ = &Engine::GameObject::Create("Test Banner", &root.transform());
  bannerRect_ = &Anchored(*banner_, {0.5f, 0.0f}, {0.5f, 0.0f}, {640.0f, 100.0f}, {0.0f, 50.0f});
  banner_->AddComponent<Engine::Image>().SetColor({0.98f, 0.85f, 0.2f, 1.0f});
  bannerText_ = &Label(*banner_, "Label", 26, Engine::Color::Black());

  fullScreen_ = &Engine::GameObject::Create("Test Full Screen Ad", &root.transform());
  Anchored(*fullScreen_, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  // Takes every tap, so nothing under a showing ad can be pressed.
  fullScreen_->AddComponent<Engine::Image>().SetColor({0.1f, 0.12f, 0.2f, 1.0f});
  fullScreenText_ = &Label(*fullScreen_, "Label", 40, Engine::Color::White());

  auto& close = Engine::GameObject::Create("Close Button", &fullScreen_->transform());
  Anchored(close, {1.0f, 1.0f}, {1.0f, 1.0f}, {96.0f, 96.0f}, {-70.0f, -70.0f});
  close.AddComponent<Engine::Image>().SetColor({0.85f, 0.2f, 0.2f, 1.0f});
  close.AddComponent<Engine::Button>().onClick().Add([this] { OnClose(); }).Release();
  Label(close, "Label", 48, Engine::Color::White()).SetText("X");
}

void TestAdOverlay::Apply() {
  BannerView* banner = VisibleBanner();
  banner_->SetActive(banner != nullptr);
  if (banner != nullptr) {
    const AdSize size = banner->Size();
    // A 320 by 50 banner becomes 640 by 100 canvas units. Its offset is then 50 at the bottom and
    // -50 at the top, half its height inward from the anchored edge.
    const float height = static_cast<float>(size.height) * kDpScale;
    float anchorY = 0.0f;
    float offsetY = height / 2.0f;
    if (banner->Position() == AdPosition::Top) {
      anchorY = 1.0f;
      offsetY = -height / 2.0f;
    } else if (banner->Position() == AdPosition::Center) {
      anchorY = 0.5f;
      offsetY = 0.0f;
    }
    bannerRect_->SetAnchorMin({0.5f, anchorY});
    bannerRect_->SetAnchorMax({0.5f, anchorY});
    bannerRect_->SetSizeDelta({static_cast<float>(size.width) * kDpScale, height});
    bannerRect_->SetAnchoredPosition({0.0f, offsetY});
    bannerText_->SetText("Test Ad  " + banner->AdUnitId());
  }
  bool rewarded = false;
  FullScreenAd* ad = ShowingAd(&rewarded);
  // Read before SetActive so that the opening time is taken only when the panel goes from hidden
  // to shown. A sync caused by a banner meanwhile would otherwise restart the reward countdown.
  const bool wasShown = fullScreen_->activeSelf();
  fullScreen_->SetActive(ad != nullptr);
  if (ad != nullptr) {
    if (!wasShown) openedAt_ = Engine::Time::RealtimeSinceStartup();
    fullScreenText_->SetText(rewarded ? "Test Ad\nRewarded video" : "Test Ad\nInterstitial");
  }
}

void TestAdOverlay::OnClose() {
  bool rewarded = false;
  FullScreenAd* ad = ShowingAd(&rewarded);
  if (ad == nullptr) return;
  // An ad opened at 12.0 s and closed at 16.9 s earns nothing; closed at 17.0 s it does. The
  // reward is raised before the close notification, and the cast holds because the flag is set
  // only for ads from the rewarded list.
  if (rewarded && Engine::Time::RealtimeSinceStartup() - openedAt_ >= REWARD_SECONDS) {
    static_cast<RewardedAd*>(ad)->SimulateEarnedReward();
  }
  ad->SimulateClosed();
}

bool TestAdOverlay::IsBannerShown() const { return banner_ != nullptr && banner_->activeSelf(); }
bool TestAdOverlay::IsFullScreenShown() const { return fullScreen_ != nullptr && fullScreen_->activeSelf(); }

}  // namespace Sdk::AdNetwork
