#pragma once
// A complex with its first room empty and a popup manager that spawned "Gacha" and
// "New Collectible" from their templates. Tenants are "1", "2" and "3" so that a forced draw can
// name them; the first gacha lesson is complete unless a test says otherwise.
#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UI/Popop/Gacha/UIGachaTemplates.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaMain.h"
#include "Game/UI/Popop/Main/UICollectibleTemplates.h"
#include "Game/UI/Popop/Main/UIPopopMainCollectible.h"
#include "Game/UserData/TenantProgress.h"
#include "tests/Game/Vorn/ComplexFixture.h"

namespace GachaTesting {

class GachaFixture : public VornTesting::ComplexFixture {
 protected:
  using UIPopopGachaMain = Halvex::Vadozu::Pyrel::UI::Popop::Gacha::UIPopopGachaMain;
  using UIPopopGachaPrefab = Halvex::Vadozu::Pyrel::UI::Popop::Gacha::UIPopopGachaPrefab;
  using UIPopopMainCollectible = Halvex::Vadozu::Pyrel::UI::Popop::Main::UIPopopMainCollectible;
  using TenantProgress = Halvex::Vadozu::Pyrel::UserData::TenantProgress;
  using PyrelDebug = Halvex::Vadozu::Pyrel::Shell::PyrelDebug;

  /// Long enough for the card back, the spin, the settle and the pause after it.
  static constexpr double kSpinSeconds = 4.0;

  GachaFixture() {
    WriteShipped("Database/Tenant.json",
                 VornTesting::Rows({VornTesting::TenantRow("1", {"f1"}, 1.0f), VornTesting::TenantRow("2", {"f1"}, 1.0f),
                                    VornTesting::TenantRow("3", {"f4"}, 2.0f)}));
    database_->LoadDatabase();
    WriteShipped("Data/UIPopup/PopupDatas.json",
                 R"({"_popupDatas":[)"
                 R"({"Id":"Gacha","Prefab":"Prefabs/UI/Popup/Gacha","HasCloseButton":false,"closePosition":{"x":0,"y":0}},)"
                 R"({"Id":"New Collectible","Prefab":"Prefabs/UI/Popup/New Collectible","HasCloseButton":false,"closePosition":{"x":0,"y":0}}]})");
    Halvex::Vadozu::Pyrel::UI::Popop::Gacha::UIGachaTemplates::Register();
    Halvex::Vadozu::Pyrel::UI::Popop::Main::UICollectibleTemplates::Register();
    popup_->SpawnPopup();
    SetFirstGachaDone(true);
  }

  ~GachaFixture() override { PyrelDebug::forcedGachaId = -1; }

  void WriteShipped(const std::string& path, const std::string& text) {
    const std::filesystem::path file = shipped_.File(path);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  static void SetFirstGachaDone(bool done) {
    UserDataManager::data.tutorial[static_cast<int>(Halvex::Vadozu::Pyrel::Tutorial::TutorialMarker::FirstGacha)] = done;
  }

  static void Own(const std::string& id, int level, int count) {
    TenantProgress record;
    record.id = id;
    record.level = level;
    record.count = count;
    UserDataManager::data.tenants.push_back(record);
  }

  UIPopopGachaMain& Gacha() const {
    return *popup_->popops.at("Gacha").popop->gameObject().GetComponent<UIPopopGachaMain>();
  }
  UIPopopMainCollectible& Collectible() const {
    return *popup_->popops.at("New Collectible").popop->gameObject().GetComponent<UIPopopMainCollectible>();
  }
  UIPopopGachaPrefab& Card(int index) const { return *Gacha().elements.at(static_cast<std::size_t>(index)).Get(); }
  bool GachaActive() const { return Gacha().gameObject().activeSelf(); }

  /// A tap that a player could make: the button must take taps.
  static void Tap(Engine::Button& button) {
    ASSERT_TRUE(button.IsInteractable()) << button.gameObject().Name() << " takes no taps";
    button.onClick().Invoke();
  }

  /// Generates the complex and presses the action button of the empty first room.
  RoomMain& OpenGachaFromRoom() {
    Generate();
    RoomMain* room = Room(0, 0);
    EXPECT_NE(room, nullptr);
    room->OnActionClicked();
    return *room;
  }
};

}  // namespace GachaTesting
