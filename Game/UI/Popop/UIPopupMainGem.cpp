// The gem-balance badge of the popup manager: shown over popups that spend or grant gems, it
// counts up to the balance and lingers while the balance still changes.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Engine/Core/Time.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

namespace {

constexpr float kLingerAfterChange = 2.0f;

double Balance() { return UserData::UserDataManager::data.gem; }

// The badge's number; a text that is not a number reads as none, so any balance differs from it.
bool BadgeNumber(const Engine::Text* text, double& number) {
  if (text == nullptr) return false;
  const std::string& shown = text->text();
  char* end = nullptr;
  number = std::strtod(shown.c_str(), &end);
  return !shown.empty() && end != nullptr && *end == '\0';
}

bool BadgeShowsBalance(const Engine::Text* text) {
  double number = 0;
  return BadgeNumber(text, number) && number == Balance();
}

std::string PlainNumber(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

void Play(Engine::Animation* animation, const char* clip) {
  if (animation == nullptr) return;
  animation->Stop();
  animation->Play(clip);
}

}  // namespace

std::string UIPopupMain::GemSpriteKey(double value) {
  if (value >= 3000) return "8";
  if (value >= 1000) return "7";
  return "6";
}

void UIPopupMain::ResetState() {
  if (Engine::RectTransform* rect = GemRect.Get()) {
    rect->SetAnchoredPosition({85.0f, 0.0f});
    rect->SetSizeDelta({336.9f, 272.47f});
  }
  if (Engine::Text* text = GemValueText.Get()) text->transform().SetLocalScale({3.33f, 1.0f, 1.0f});
}

void UIPopupMain::RefreshGemPopUp() {
  Engine::Text* text = GemValueText.Get();
  if (text == nullptr || BadgeShowsBalance(text)) return;
  Play(GemAnimation.Get(), "pop_gem_add");
  text->SetText(PlainNumber(Balance()));
}

void UIPopupMain::ShowGemPopUp(bool show, float delay) {
  if (show) {
    if (delay > 0) {
      _currentDelay = delay;
      _startDelay = true;
    } else if (BadgeShowsBalance(GemValueText.Get())) {
      _currentDelay = 0;
      _startDelay = false;
    }
    if (_gemState == 0) {
      if (Engine::RectTransform* rect = GemRect.Get()) rect->gameObject().SetActive(true);
      if (Engine::Animation* animation = GemAnimation.Get()) animation->Stop();
      ResetState();
      Play(GemAnimation.Get(), "pop_gem_in");
    }
    _gemState = 1;
    return;
  }
  // A badge that lingers stays up until its countdown ends.
  if (_currentDelay > 0) return;
  if (delay > 0) {
    _currentDelay = delay;
    _startDelay = true;
    return;
  }
  if (_gemState == 1) Play(GemAnimation.Get(), "pop_gem_out");
  _gemState = 0;
}

void UIPopupMain::LateUpdate() {
  ReleaseWaitingQueue();
  ReleaseWaitingNotification();
  if (!_startDelay) return;
  _currentDelay -= Engine::Time::DeltaTime();
  if (_currentDelay > 0) return;
  if (!BadgeShowsBalance(GemValueText.Get()) && GemValueText) {
    RefreshGemPopUp();
    _currentDelay = kLingerAfterChange;
    return;
  }
  if (lastPopop == "Customization") return;
  _startDelay = false;
  _currentDelay = 0;
  ShowGemPopUp(false, 0);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
