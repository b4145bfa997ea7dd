// The sync canvas as the loading scene clones it: its driver holds play behind the sync cover,
// which swallows every touch, until the trusted clock syncs, and keeps the ads cover hidden.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Device/DeviceBridge.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIDriver.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Time/TimeManager.h"
#include "Game/Shell/PrefabFactory.h"
#include "Game/Times/TimesMain.h"
#include "Game/Times/TimesOffliner.h"
#include "Game/Times/TimesTemplates.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "tests/Game/Vorn/ComplexFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Vadozu::Pyrel::Shell::PrefabFactory;
using Halvex::Vadozu::Pyrel::Times::TimesMain;
using Halvex::Vadozu::Pyrel::Times::TimesOffliner;
using Halvex::Vadozu::Pyrel::Times::TimesTemplates;
using Halvex::Vadozu::Pyrel::Tutorial::TutorialMarker;

// A laid-out complex with a rented room, a game canvas with a button under where the covers go,
// and a device whose clock cannot be trusted until the test lets it.
class TimesTemplatesTest : public VornTesting::ComplexFixture {
 protected:
  TimesTemplatesTest() {
    TimesMain::hasCollectOffline = false;
    UserDataManager::data.tutorial[static_cast<int>(TutorialMarker::FirstUpgrade)] = true;
    Engine::DeviceBridge::SetNetworkTimeEnabled(false);
    Engine::DeviceBridge::SetActiveNetwork({false, Engine::NetworkKind::None});
    Generate();
    room_ = Room(0, 0);
    room_->FillRoom(*database_->tenants().Find("t1"));

    Engine::Screen::SetSize(720, 1280);
    Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    Engine::GameObject& canvas = Engine::GameObject::Create("Game Canvas");
    Engine::RectTransform::Of(canvas);
    canvas.AddComponent<Engine::Canvas>();
    play_ = &Engine::GameObject::Create("Play", &canvas.transform());
    Engine::RectTransform& rect = Engine::RectTransform::Of(*play_);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({200.0f, 100.0f});
    play_->AddComponent<Engine::Image>();
    play_->AddComponent<Engine::Button>().onClick().AddForever([this] { ++clicks_; });

    TimesTemplates::RegisterAll();
  }

  int Stay() const { return room_->progressData()->tenantRestDuration; }

  RoomMain* room_ = nullptr;
  Engine::GameObject* play_ = nullptr;
  int clicks_ = 0;
};

TEST_F(TimesTemplatesTest, TheSyncCoverBlocksPlayUntilTheClockSyncs) {
  TimesMain* times = PrefabFactory::GetClone<TimesMain>(std::string(TimesTemplates::SYNC_CANVAS_PATH));
  ASSERT_NE(times, nullptr);
  Engine::GameObject& root = times->gameObject();

  // The driver's fields point into its own canvas.
  ASSERT_NE(times->offliner.Get(), nullptr);
  EXPECT_EQ(&times->offliner->gameObject(), &root);
  ASSERT_NE(times->mainCover.Get(), nullptr);
  ASSERT_NE(times->adsCover.Get(), nullptr);
  EXPECT_EQ(times->mainCover->transform().parent(), &root.transform());
  EXPECT_EQ(times->adsCover->transform().parent(), &root.transform());
  ASSERT_NE(times->mainIcon.Get(), nullptr);
  ASSERT_NE(times->adsIcon.Get(), nullptr);
  EXPECT_EQ(times->mainIcon->transform().parent(), &times->mainCover->transform());
  EXPECT_EQ(times->adsIcon->transform().parent(), &times->adsCover->transform());
  EXPECT_TRUE(times->mainCover->activeSelf()) << "the clock is not in sync yet";
  EXPECT_FALSE(times->adsCover->activeSelf());

  // While the clock fails to sync the cover stays, nothing under it takes a touch, the economy
  // stands still and the icon turns.
  const int stay = Stay();
  StepSeconds(3.0);
  EXPECT_NE(QVR::Time().SyncState(), Halvex::Framework::Time::TimeSyncState::OnSync);
  EXPECT_TRUE(times->mainCover->activeSelf());
  EXPECT_FALSE(Engine::UIDriver::Click(*play_));
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(Stay(), stay) << "no economy tick behind the cover";
  EXPECT_NE(times->mainIcon->transform().localEulerAngles().z, 0.0f);
  EXPECT_EQ(times->adsIcon->transform().localEulerAngles().z, 0.0f) << "a hidden cover's icon stands";

  // The next retry finds the device keeping network time: the cover goes and play runs.
  Engine::DeviceBridge::SetNetworkTimeEnabled(true);
  StepSeconds(1.5);
  EXPECT_TRUE(QVR::Time().IsTimeOnSync());
  EXPECT_FALSE(times->mainCover->activeSelf());
  EXPECT_TRUE(TimesMain::hasCollectOffline);
  EXPECT_TRUE(Engine::UIDriver::Click(*play_));
  EXPECT_EQ(clicks_, 1);
  StepSeconds(2.5);
  EXPECT_LT(Stay(), stay) << "the economy ticks once the cover is gone";

  // The ads cover, once shown, swallows touches as well.
  times->adsCover->SetActive(true);
  EXPECT_FALSE(Engine::UIDriver::Click(*play_));
  EXPECT_EQ(clicks_, 1);
}

TEST_F(TimesTemplatesTest, ASecondSyncCanvasRemovesItself) {
  TimesMain* first = PrefabFactory::GetClone<TimesMain>(std::string(TimesTemplates::SYNC_CANVAS_PATH));
  ASSERT_NE(first, nullptr);
  TimesMain* second = PrefabFactory::GetClone<TimesMain>(std::string(TimesTemplates::SYNC_CANVAS_PATH));
  ASSERT_NE(second, nullptr);
  Engine::Ref<TimesMain> kept = first;
  Engine::Ref<TimesMain> later = second;
  StepFrame();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(later) << "one driver per process";
}

}  // namespace
