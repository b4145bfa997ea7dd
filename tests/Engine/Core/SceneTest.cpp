/*
 * Checks when scene loads take effect, which objects survive them and what a request for an
 * unknown scene does. The Scenes fixture registers two scenes whose builders each create one
 * object with a Probe, and the probes write their Awake and OnDestroy calls into one shared log.
 * The tests load scenes directly, from inside a frame or asynchronously, step frames where needed,
 * then compare the log and the active scene with what they expect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

class Probe : public Engine::Behaviour {
 public:
  explicit Probe(std::vector<std::string>& log) : log_(log) {}

 protected:
  void Awake() override { log_.push_back(gameObject().Name() + ":Awake"); }
  void OnDestroy() override { log_.push_back(gameObject().Name() + ":OnDestroy"); }

 private:
  // Held by reference, so the log must outlive the probes that write to it.
  std::vector<std::string>& log_;
};

class Scenes : public Testing::EngineFixture {
 protected:
  // The registry is static and outlives a test, so it is emptied before the two scenes go in. The
  // builders capture this, which is why TearDown empties it again once the engine is down.
  Scenes() {
    Engine::SceneManager::ClearRegistry();
    Engine::SceneManager::RegisterScene(0, "Scenes/Loading.scene", [this](Engine::Scene&) {
      Engine::GameObject::Create("loader").AddComponent<Probe>(log);
    });
    Engine::SceneManager::RegisterScene(1, "Scenes/Game.scene", [this](Engine::Scene&) {
      Engine::GameObject::Create("game").AddComponent<Probe>(log);
    });
  }
  void TearDown() override {
    EngineFixture::TearDown();
    Engine::SceneManager::ClearRegistry();
  }
  std::vector<std::string> log;
};

TEST_F(Scenes, LoadReplacesTheSceneButKeepsObjectsMarkedToSurvive) {
  Engine::SceneManager::LoadScene(0);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Loading");
  Engine::GameObject& kept = Engine::GameObject::Create("kept");
  kept.AddComponent<Probe>(log);
  Engine::Object::DontDestroyOnLoad(kept);
  // Drops the Awake lines of loader and kept, so the comparison below sees the switch alone.
  log.clear();

  Engine::SceneManager::LoadScene("Game");
  // The old object is destroyed before the new one wakes; kept has no line because it survives.
  EXPECT_EQ(log, (std::vector<std::string>{"loader:OnDestroy", "game:Awake"}));
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().buildIndex(), 1);
  ASSERT_NE(Engine::FindObjectOfType<Probe>(), nullptr);
  EXPECT_EQ(Engine::FindObjectsOfType<Probe>().size(), 2u);
  EXPECT_EQ(&kept.scene(), &runtime().persistentScene());
}

TEST_F(Scenes, ALoadAskedDuringAFrameHappensAtItsEnd) {
  struct Loader : Engine::Behaviour {
    bool asked = false;
    void Update() override {
      if (asked) return;
      asked = true;
      Engine::SceneManager::LoadScene(1);
      // The index is still -1, as no registered scene is active until the frame ends.
      EXPECT_EQ(Engine::SceneManager::GetActiveScene().buildIndex(), -1);
    }
  };
  Engine::GameObject::Create("loader").AddComponent<Loader>();
  StepFrame();
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().buildIndex(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"game:Awake"}));
}

TEST_F(Scenes, AsyncLoadWaitsBehindItsActivationGate) {
  Engine::SceneManager::LoadScene(0);
  auto operation = Engine::SceneManager::LoadSceneAsync(1);
  ASSERT_NE(operation, nullptr);
  // The gate must close before the first step, or the load could finish during it.
  operation->SetAllowSceneActivation(false);
  int completed = 0;
  auto sub = operation->completed().Add([&](Engine::AsyncOperation&) { ++completed; });
  StepFrames(5);
  // Progress stops at 0.9 while the gate is closed; the last tenth stands for activation.
  EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
  EXPECT_FALSE(operation->isDone());
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().buildIndex(), 0);

  operation->SetAllowSceneActivation(true);
  StepFrame();
  EXPECT_TRUE(operation->isDone());
  EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().buildIndex(), 1);
}

TEST_F(Scenes, UnknownScenesAreReportedAndChangeNothing) {
  Engine::SceneManager::LoadScene(0);
  Engine::SceneManager::LoadScene(7);
  Engine::SceneManager::LoadScene("Nowhere");
  EXPECT_EQ(Engine::SceneManager::LoadSceneAsync(9), nullptr);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().buildIndex(), 0);
  // One error for each refused request: index 7, the name and the asynchronous index 9.
  EXPECT_EQ(log_.OfType(Engine::LogType::Error).size(), 3u);
}

}  // namespace
