/*
 * Offers the next staff level of the room held by the popup manager. OnEnable clears the confirmed
 * flag and fills the pictures, texts and price once; after that Update only refreshes whether the
 * button can be pressed. OnConfirm has the room's upgrader take the payment, then records the
 * reached level, saves, adds the tutorial marker if needed and closes. The confirmed flag links
 * these steps: once set, it stops both Update and further presses.
 */
#include "Game/UI/Popop/Dialog/UIPopopDialogStaff.h"

#include <cstddef>
#include <optional>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUpgrader.h"
#include "Game/Shell/Formatter.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UI/Popop/PopupTexts.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/RoomProgress.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog {

namespace {

constexpr auto SetText = PopupTexts::SetText;
constexpr auto NumberText = PopupTexts::NumberText;

using Shell::PQ;

// The next level gets the larger size, so it stands out beside the current one.
constexpr int kCurrentLevelLargeSize = 30;
constexpr int kNextLevelLargeSize = 40;

// Looked up at each use rather than stored, and null without a manager or a room, so each caller
// has to handle null.
Room::RoomMain* ContextRoom() {
  const UIPopupMain* popups = PQ::UI::Popop();
  return popups != nullptr ? popups->room.Get() : nullptr;
}

// Applies one scale to all axes and a turn about z only. Both values are set outright, so calling
// it again with 1 and 0 undoes an earlier pose.
void Pose(Engine::Component* part, float scale, float roll) {
  if (part == nullptr) return;
  part->transform().SetLocalScale({scale, scale, scale});
  part->transform().SetLocalEulerAngles({0, 0, roll});
}

// A level without a picture (no staff yet) shows nothing rather than a blank plate.
void ShowStaff(const Engine::Ref<Framework::Asset::AssetChanger>& changer, int level) {
  Framework::Asset::AssetChanger* target = changer.Get();
  if (target == nullptr) return;
  // The value has to be set before the sprite is checked below, as the check decides between
  // opaque white and zero alpha for the new level's picture.
  target->SetValue(std::to_string(level));
  if (Engine::Image* image = target->GetImage()) {
    image->SetColor(image->sprite() != nullptr ? Engine::Color::White() : Engine::Color{1, 1, 1, 0});
  }
}

// Replaces only the first occurrence of the key: "x[Value]" with the value "2" becomes "x2". A
// text without the key comes back unchanged.
std::string Replaced(std::string text, const std::string& key, const std::string& value) {
  if (const std::size_t at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
  return text;
}

}  // namespace

void UIPopopDialogStaff::Awake() {
  if (Engine::Button* button = confirmButton.Get()) _confirmClick = button->onClick().Add([this] { OnConfirm(); });
}

void UIPopopDialogStaff::OnEnable() {
  _confirmed = false;
  Fill();
}

void UIPopopDialogStaff::Fill() {
  const Room::RoomMain* room = ContextRoom();
  const UserData::RoomProgress* record = room != nullptr ? room->progressData() : nullptr;
  // A missing room or record is treated as level 0 and gets the same look as a room without staff.
  const int level = record != nullptr ? record->staffLevel : 0;
  ShowStaff(currentStaff, level);
  ShowStaff(nextStaff, level + 1);
  if (level <= 0) {
    // The missing staff is drawn at 85% and tilted by 10 degrees. The other branch has to restore
    // full size and no tilt, since the same objects are used again for the next room.
    Pose(currentStaff.Get(), 0.85f, -10.0f);
    Pose(currentLevel.Get(), 0.85f, 0.0f);
    SetText(currentLevel, LOCKED_TEXT);
    if (!descriptionTexts.empty()) SetText(description, descriptionTexts[0]);
  } else {
    Pose(currentStaff.Get(), 1.0f, 0.0f);
    Pose(currentLevel.Get(), 1.0f, 0.0f);
    SetText(currentLevel, Shell::Formatter::GetLargeSmallText(LEVEL_STRING + std::to_string(level), kCurrentLevelLargeSize));
    const Database::DatabaseMain* tables = PQ::Database();
    // The level is used directly as the row index, so level 3 reads row 3 and needs at least four
    // rows. If it is out of range, the description keeps its previous text.
    if (descriptionTexts.size() > 1 && tables != nullptr && static_cast<std::size_t>(level) < tables->staffs().size()) {
      const float multiplier = tables->staffs()[static_cast<std::size_t>(level)].incomeMultiplier;
      SetText(description, Replaced(descriptionTexts[1], "[Value]", NumberText(multiplier)));
    }
  }
  SetText(nextLevel, Shell::Formatter::GetLargeSmallText(LEVEL_STRING + std::to_string(level + 1), kNextLevelLargeSize));
  const Room::RoomUpgrader* seller = room != nullptr ? room->upgrader() : nullptr;
  // Without an upgrader the price reads as zero, but CanPay is false too, so the button stays off.
  SetText(price, Shell::Formatter::DoubleToCurrency(seller != nullptr ? seller->staffPrice() : 0, false));
  if (Engine::Button* button = confirmButton.Get()) button->SetInteractable(CanPay());
}

bool UIPopopDialogStaff::CanPay() {
  const Room::RoomMain* room = ContextRoom();
  const Room::RoomUpgrader* seller = room != nullptr ? room->upgrader() : nullptr;
  return seller != nullptr && seller->staffIsUpgradeable();
}

void UIPopopDialogStaff::Update() {
  // Money comes and goes while the dialog is open (rent, a spend elsewhere).
  if (_confirmed) return;
  if (Engine::Button* button = confirmButton.Get()) button->SetInteractable(CanPay());
}

void UIPopopDialogStaff::OnConfirm() {
  if (_confirmed) return;
  Engine::Button* button = confirmButton.Get();
  if (button != nullptr) button->SetInteractable(false);
  Room::RoomMain* room = ContextRoom();
  Room::RoomUpgrader* seller = room != nullptr ? room->upgrader() : nullptr;
  UserData::RoomProgress* record = room != nullptr ? room->progressData() : nullptr;
  // Nothing has been paid and _confirmed is still false, so Update goes on deciding the state of
  // the button.
  if (seller == nullptr || record == nullptr) return;
  // The level counts as reached only once it was paid; a refused payment leaves the dialog open.
  if (!seller->UpgradeStaff()) {
    if (button != nullptr) button->SetInteractable(CanPay());
    return;
  }
  // Set only after the payment succeeds. From here Update leaves the button off, even if the
  // player could pay for yet another level.
  _confirmed = true;
  record->staffReachedLevel += 1;
  // The hire saved before the level counted as reached; the mark must not be lost with a quit.
  UserData::UserDataManager::Save(false);
  // The marker is added only while this tutorial step is still incomplete, so later hires skip it.
  if (!Tutorial::TutorialMain::IsCompleteTutorial(Tutorial::TutorialMarker::AfterFirstStaff)) {
    if (Tutorial::TutorialMain* tutorial = PQ::Tutorial::Main()) tutorial->AddMarker(Tutorial::TutorialMarker::AfterFirstStaff);
  }
  if (UIPopupMain* popups = PQ::UI::Popop()) popups->ShowPopUp(false, false, true, std::nullopt);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog
