/*
 * Drives the two-step choice between two copies of the progress. Enabling the popup resets the
 * layout and fills both cards; taps then move the selection, and the first confirmation switches
 * to the warning. The second one hands the choice to CloudsaveMain and closes the popup.
 * Everything hangs on two fields: the index of the picked card and whether the warning step is up.
 */
#include "Game/Cloudsave/CloudsavePopop.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Cloudsave/CloudsaveMain.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Shell/Formatter.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::Cloudsave {

namespace {

using Framework::Core::QVR;
using Shell::PQ;

void PlaySound(const char* name) { QVR::Audio().PlaySFX(name, false); }

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (Engine::Text* shown = label.Get()) shown->SetText(text);
}

// Up to 15 significant digits without padding zeros: 1250 gives "1250", where std::to_string would
// give "1250.000000". From 1e15 on the text turns to exponent form, "1e+15".
std::string PlainNumber(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

void SetScale(const Engine::Ref<Engine::RectTransform>& rect, Engine::Vector3 scale) {
  if (Engine::RectTransform* shown = rect.Get()) shown->transform().SetLocalScale(scale);
}

}  // namespace

void CloudsavePopop::Awake() {
  _animation = gameObject().GetComponent<Engine::Animation>();
  if (Engine::Button* button = confirmButton.Get()) _clicks.push_back(button->onClick().Add([this] { Confirm(); }));
  if (Engine::Button* button = cancelButton.Get()) _clicks.push_back(button->onClick().Add([this] { Cancel(); }));
  for (int i = 0; i < static_cast<int>(choices.size()); ++i) {
    if (Engine::Button* button = choices[static_cast<std::size_t>(i)].button.Get()) {
      // The index is captured by value, so each card's handler keeps its own number after the loop
      // moves on.
      _clicks.push_back(button->onClick().Add([this, i] { SelectData(i); }));
    }
  }
}

void CloudsavePopop::OnEnable() {
  // The index may still be the pick of an earlier showing; SelectData restores that card before it
  // marks card 0, so the server's copy starts out chosen.
  SelectData(0);
  _isSelected = false;
  ResetState();
  // Without a usable server copy the server card shows an empty progress.
  const std::optional<UserData::VornProgress> server = CloudsaveMain::ServerProgress();
  if (server) {
    LoadGeneralData(*server, 0);
  } else {
    LoadGeneralData(UserData::VornProgress{}, 0);
  }
  LoadGeneralData(UserData::UserDataManager::data, 1);
}

// Null for an index without a card, which lets callers pass an index unchecked.
CloudsaveChoiceUI* CloudsavePopop::Choice(int index) {
  if (index < 0 || index >= static_cast<int>(choices.size())) return nullptr;
  return &choices[static_cast<std::size_t>(index)];
}

void CloudsavePopop::SetCardShown(int index, bool shown) {
  if (CloudsaveChoiceUI* card = Choice(index); card != nullptr && card->rect) card->rect->gameObject().SetActive(shown);
}

// Puts back by hand what the confirm clip leaves behind when the popup closes from the warning
// step: the cancel button shrinks to nothing, the confirm button returns to the middle, the
// warning turns transparent and the hidden card comes back.
void CloudsavePopop::ResetState() {
  if (Engine::RectTransform* rect = popUpRect.Get()) rect->SetSizeDelta(POPUP_SIZE);
  if (Engine::RectTransform* rect = buttonGroupRect.Get()) rect->SetAnchoredPosition(BUTTON_GROUP_POSITION);
  if (Engine::Button* button = cancelButton.Get()) button->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  if (Engine::RectTransform* rect = confirmRect.Get()) rect->SetAnchoredPosition({0.0f, 0.0f});
  for (int i = 0; i < static_cast<int>(CARD_POSITIONS.size()); ++i) {
    if (CloudsaveChoiceUI* card = Choice(i); card != nullptr && card->rect) {
      card->rect->SetAnchoredPosition(CARD_POSITIONS[static_cast<std::size_t>(i)]);
    }
    SetCardShown(i, true);
  }
  if (Engine::Text* text = description.Get()) text->SetColor(text->color().WithAlpha(1.0f));
  if (Engine::CanvasGroup* group = warningGroup.Get()) group->SetAlpha(0.0f);
  if (Engine::RectTransform* rect = warningRect.Get()) rect->SetAnchoredPosition(WARNING_POSITION);
}

void CloudsavePopop::LoadGeneralData(const UserData::VornProgress& p, int index) {
  CloudsaveChoiceUI* card = Choice(index);
  if (card == nullptr) return;
  SetText(card->gemAmount, PlainNumber(p.gem));
  SetText(card->goldAmount, Shell::Formatter::DoubleToCurrency(p.money));
  const auto built = std::count_if(p.buildings.begin(), p.buildings.end(), [](const auto& b) { return b.isBuilt; });
  SetText(card->buildingCount, std::to_string(built));
  // A progress without rank data counts as rank 0.
  const int rank = p.rank ? p.rank->level : 0;
  SetText(card->rankNumber, "Rank " + std::to_string(rank));
  // With no mission manager the title and icon keep what they showed before; the number is already
  // set.
  if (const Mission::MissionManager* missions = PQ::MissionManager()) {
    const Mission::RankDetail detail = missions->GetRankData(rank);
    SetText(card->rankTitle, detail.RankName);
    if (Framework::Asset::AssetChanger* icon = card->rankIcon.Get()) icon->SetValue(std::to_string(detail.RankAssetId));
  }
}

void CloudsavePopop::SelectData(int index) {
  PlaySound("button_click");
  // The old card is released before the new one is marked. In the other order, picking the same
  // card twice would leave it unmarked and tappable.
  if (CloudsaveChoiceUI* previous = Choice(_selectedIndex)) {
    SetScale(previous->rect, Engine::Vector3::One());
    if (Engine::Button* button = previous->button.Get()) button->SetInteractable(true);
  }
  if (CloudsaveChoiceUI* card = Choice(index)) {
    SetScale(card->rect, SELECTED_SIZE);
    if (Engine::Button* button = card->button.Get()) button->SetInteractable(false);
  }
  _selectedIndex = index;
}

void CloudsavePopop::Confirm() {
  PlaySound("button_click");
  if (!_isSelected) {
    // With two cards, 1 - index is the other one: 0 gives 1 and 1 gives 0. Hiding it, while the
    // picked card takes no taps, keeps the selection fixed during the warning.
    SetCardShown(1 - _selectedIndex, false);
    if (Engine::Animation* animation = _animation.Get()) animation->Play(CONFIRM_CLIP);
    if (Engine::Button* button = cancelButton.Get()) button->SetInteractable(true);
    _isSelected = true;
    return;
  }
  // Card 0 is the server's copy, so index 0 accepts it and index 1 keeps this device's progress.
  // An accepted copy is applied on the next frame, after the popup has been told to close below.
  if (CloudsaveMain* main = PQ::Cloudsave()) main->ApplyData(_selectedIndex == 0);
  if (UI::Popop::UIPopupMain* popups = PQ::UI::Popop()) {
    // CloudsaveMain::OfferChoice clears this flag when it opens the popup directly, so it is set
    // again before closing.
    popups->isCloseable = true;
    popups->ShowPopUp(false, false, false, std::string(CloudsaveMain::POPUP_ID));
  }
}

void CloudsavePopop::Cancel() {
  // Back to the first step: the next confirmation shows the warning again instead of applying the
  // choice. The selected card stays the same.
  _isSelected = false;
  if (Engine::Button* button = cancelButton.Get()) button->SetInteractable(false);
  PlaySound("button_cancel");
  if (Engine::Animation* animation = _animation.Get()) animation->Play(CANCEL_CLIP);
  SetCardShown(1 - _selectedIndex, true);
}

}  // namespace Halvex::Vadozu::Pyrel::Cloudsave
