/*
 * Spawns a room's blockade and carries out block and free decisions on it. SetBlockade applies a
 * block at once but hands a free to the scheduler, which waits on NoPopupOverlay and then runs
 * ApplyBlockade. The call number in _applyCall decides which decision still counts. ShowRoomFrame
 * runs from the blockade's finished event. SpawnBlockade has to come first: without a blockade,
 * SetBlockade does nothing.
 */
#include "Game/Room/RoomBlockadeControl.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Scheduler/SchedulerManager.h"
#include "Game/Room/RoomBlockadeTemplates.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PrefabFactory.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/Popop/UIPopupMain.h"

namespace Halvex::Vadozu::Pyrel::Room {

RoomBlockade* RoomBlockadeControl::SpawnBlockade(int buildingId, int slot) {
  // Registering first gives GetClone a template to find; repeated calls for one building skip the
  // paths already registered.
  RoomBlockadeTemplates::Register(buildingId);
  const std::string name = RoomBlockade::ObjectName(buildingId, slot);
  const std::string path = RoomBlockadeTemplates::Path(buildingId, slot);
  Engine::GameObject* clone = Shell::PrefabFactory::GetClone(path, &transform());
  if (clone == nullptr) return nullptr;
  clone->SetActive(true);
  // The name matters beyond display: RoomBlockade builds its clip names from it, so a clone under
  // another name would ask for clips it doesn't have.
  clone->SetName(name);
  clone->transform().SetLocalEulerAngles(transform().localEulerAngles());
  clone->transform().SetLocalPosition(BLOCKADE_POSITION);
  _blockade = clone->GetComponent<RoomBlockade>();
  if (!_blockade) Engine::Log::Error("RoomBlockadeControl: the template at \"" + path + "\" has no RoomBlockade");
  return _blockade.Get();
}

void RoomBlockadeControl::SetBlockade(bool isBlockRoom, bool isPlayOpenAnim) {
  if (!_blockade) return;
  const unsigned call = ++_applyCall;
  // Cleared here because an outdated callback returns without touching the flag.
  _isWaiting = false;
  if (isBlockRoom) {
    ApplyBlockade(true, isPlayOpenAnim);
    return;
  }
  _isWaiting = true;
  const Engine::Ref<RoomBlockadeControl> self(this);
  Framework::Core::QVR::Scheduler().WaitUntilReady(
      &RoomBlockadeControl::NoPopupOverlay,
      [self, call, isPlayOpenAnim] {
        RoomBlockadeControl* control = self.Get();
        // A room gone, or a newer decision taken while the popups were up, drops this one.
        if (control == nullptr || control->_applyCall != call) return;
        control->_isWaiting = false;
        control->ApplyBlockade(false, isPlayOpenAnim);
      },
      "");
}

void RoomBlockadeControl::ApplyBlockade(bool isBlockRoom, bool isPlayOpenAnim) {
  RoomBlockade* blockade = _blockade.Get();
  if (blockade == nullptr) return;
  if (isPlayOpenAnim) {
    // Subscribed before OpenBlockade, since a hidden blockade finishes inside that call and the
    // event would otherwise be missed.
    _frameOnOpened = blockade->AddOnAnimationFinished([this] { ShowRoomFrame(); });
    blockade->OpenBlockade();
  } else {
    blockade->SetBlockade(isBlockRoom);
  }
  if (Engine::GameObject* entry = pageEntry.Get()) {
    const bool wasActive = entry->activeSelf();
    entry->SetActive(!isBlockRoom);
    // The appear animation plays only when the entry goes from inactive to active, so freeing an
    // already free room doesn't replay it.
    if (!wasActive && !isBlockRoom) {
      if (Engine::Animation* appear = pageEntryAnim.Get()) appear->Play();
    }
  }
}

void RoomBlockadeControl::ShowRoomFrame() {
  if (Engine::GameObject* frame = roomFrame.Get()) frame->SetActive(true);
  RoomBlockade::RemoveOnAnimationFinished(_frameOnOpened);
}

bool RoomBlockadeControl::NoPopupOverlay() {
  const UI::Popop::UIPopupMain* popups = Shell::PQ::UI::Popop();
  if (popups != nullptr && !popups->IsPopupDisable()) return false;
  // A lesson's dimming overlay hides the room just as a popup does.
  const Tutorial::TutorialMain* tutorial = Shell::PQ::Tutorial::Main();
  const Engine::GameObject* overlay = tutorial != nullptr ? tutorial->overlay.Get() : nullptr;
  return overlay == nullptr || !overlay->activeInHierarchy();
}

}  // namespace Halvex::Vadozu::Pyrel::Room
