/*
 * Pins down when the engine calls a behaviour's hooks, and in which order. Behaviours write
 * "tag:hook" into one list owned by the fixture; a test builds objects, steps frames or changes
 * their state, then takes the list and compares it whole, so an extra, missing or misplaced call
 * fails. Taking the list also empties it, which divides a test into stages. The tests cover
 * waking, enabling, starting, the two frame hooks, deferred destruction, templates, exceptions,
 * pausing, shutdown and look-up by type.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"
#include "support/EngineFixture.h"

namespace {

using Calls = std::vector<std::string>;

// Notes each hook before running the callback set for it, so whatever the callback causes comes
// later in the list, and a callback that throws still leaves its entry. The list is held by
// reference and must outlive the behaviour's last hook.
class Recorder : public Engine::Behaviour {
 public:
  Recorder(Calls& calls, std::string tag) : calls_(calls), tag_(std::move(tag)) {}
  std::function<void()> onUpdate;
  std::function<void()> onAwake;

 protected:
  void Awake() override {
    Note("Awake");
    if (onAwake) onAwake();
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Note(const char* hook) { calls_.push_back(tag_ + ":" + hook); }
  Calls& calls_;
  std::string tag_;
};

class Lifecycle : public Testing::EngineFixture {
 protected:
  // On an active object the new behaviour has had Awake and OnEnable by the time this returns, so
  // setting onAwake on the result is too late. Under an inactive parent both wait for the
  // activation.
  Recorder& Make(const std::string& tag, Engine::Transform* parent = nullptr) {
    return Engine::GameObject::Create(tag, parent).AddComponent<Recorder>(calls, tag);
  }
  Calls Take() { return std::exchange(calls, {}); }
  Calls calls;
};

TEST_F(Lifecycle, HooksRunInOrderAndObjectsCreatedDuringAFrameStartNextFrame) {
  Recorder& a = Make("a");
  EXPECT_EQ(Take(), (Calls{"a:Awake", "a:OnEnable"}));

  bool spawned = false;
  a.onUpdate = [&] {
    if (spawned) return;
    spawned = true;
    Make("b");  // woken at once, started and stepped from the next frame on
  };
  StepFrame();
  // "b" is woken inside a's Update but gets no LateUpdate in that frame. In the next one its Start
  // comes before a's Update, as starts run ahead of the updates.
  EXPECT_EQ(Take(), (Calls{"a:Start", "a:Update", "b:Awake", "b:OnEnable", "a:LateUpdate"}));
  StepFrame();
  EXPECT_EQ(Take(), (Calls{"b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

// Behaviours with one frame hook, the other, both, none, or one inherited from their base.
class Stepper : public Engine::Behaviour {
 public:
  Stepper(Calls& calls, std::string tag) : calls_(calls), tag_(std::move(tag)) {}

 protected:
  void Note(const char* hook) { calls_.push_back(tag_ + ":" + hook); }

 private:
  Calls& calls_;
  std::string tag_;
};
class UpdateOnly : public Stepper {
 public:
  using Stepper::Stepper;

 protected:
  void Update() override { Note("Update"); }
};
class LateOnly final : public Stepper {
 public:
  using Stepper::Stepper;

 protected:
  void LateUpdate() override { Note("LateUpdate"); }
};
class NoHooks final : public Stepper {
 public:
  using Stepper::Stepper;
};
class InheritsUpdate final : public UpdateOnly {
 public:
  using UpdateOnly::UpdateOnly;
};

TEST_F(Lifecycle, FrameHooksRunOnlyWhereDefinedInCreationOrderFrameAfterFrame) {
  // The type can't be deduced from the tag, so the calls below have to name it through operator().
  auto add = [&]<class T>(const std::string& tag) -> T& {
    return Engine::GameObject::Create(tag).AddComponent<T>(calls, tag);
  };
  add.operator()<NoHooks>("n");
  add.operator()<LateOnly>("l");
  add.operator()<UpdateOnly>("u");
  auto& gone = add.operator()<UpdateOnly>("g");
  add.operator()<NoHooks>("n2");
  add.operator()<InheritsUpdate>("i");
  Recorder& both = Make("b");
  Take();
  // Updates come first, then late updates, each in creation order: "l" was made before "u" yet
  // follows all the updates, and "n" and "n2" leave no trace.
  const Calls frame = {"u:Update", "g:Update", "i:Update", "b:Update", "l:LateUpdate", "b:LateUpdate"};
  StepFrame();
  Calls first = Take();
  // Only Recorder notes Start, so this one entry is what sets the first frame apart from later
  // ones.
  std::erase(first, "b:Start");
  EXPECT_EQ(first, frame);
  StepFrame();
  EXPECT_EQ(Take(), frame);

  // Destroying waits for the end of the frame, so "g" still updates once more; deactivating acts
  // at once, so b:OnDisable is noted before the step.
  Engine::Object::Destroy(gone);
  both.gameObject().SetActive(false);
  StepFrame();
  EXPECT_EQ(Take(), (Calls{"b:OnDisable", "u:Update", "g:Update", "i:Update", "l:LateUpdate"}));
  both.gameObject().SetActive(true);
  add.operator()<UpdateOnly>("late");
  Take();
  StepFrame();
  StepFrame();
  // Being switched off and on costs "b" neither its place ahead of "late" nor brings a second
  // Start.
  EXPECT_EQ(Take(), (Calls{"u:Update", "i:Update", "b:Update", "late:Update", "l:LateUpdate",
                           "b:LateUpdate", "u:Update", "i:Update", "b:Update", "late:Update", "l:LateUpdate",
                           "b:LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectsWakeWhenFirstActivatedAndDisableOnDeactivation) {
  Engine::GameObject& parent = Engine::GameObject::Create("parent");
  // Must come before the child is made, or the child would wake on creation.
  parent.SetActive(false);
  Make("child", &parent.transform());
  EXPECT_TRUE(Take().empty());
  StepFrame();
  EXPECT_TRUE(Take().empty());

  parent.SetActive(true);
  EXPECT_EQ(Take(), (Calls{"child:Awake", "child:OnEnable"}));
  StepFrame();
  EXPECT_EQ(Take(), (Calls{"child:Start", "child:Update", "child:LateUpdate"}));
  parent.SetActive(false);
  EXPECT_EQ(Take(), (Calls{"child:OnDisable"}));
  StepFrame();
  EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, DisabledBehaviourWakesButIsNotEnabledOrStarted) {
  Engine::GameObject& go = Engine::GameObject::Create("go");
  go.SetActive(false);
  auto& r = go.AddComponent<Recorder>(calls, "r");
  // The object is inactive here, so the behaviour is switched off before its Awake. Awake then
  // depends on the object's activity alone, while OnEnable and Start wait until the behaviour is
  // enabled too.
  r.SetEnabled(false);
  go.SetActive(true);
  StepFrame();
  EXPECT_EQ(Take(), (Calls{"r:Awake"}));
  r.SetEnabled(true);
  StepFrame();
  EXPECT_EQ(Take(), (Calls{"r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesRefs) {
  Recorder& parentBehaviour = Make("p");
  Make("c", &parentBehaviour.transform());
  Engine::Ref<Engine::GameObject> parent = &parentBehaviour.gameObject();
  Engine::Ref<Recorder> behaviour = &parentBehaviour;
  StepFrame();
  Take();

  parentBehaviour.onUpdate = [&] {
    Engine::Object::Destroy(parent.Get());
    EXPECT_TRUE(parent) << "still there until the end of the frame";
  };
  StepFrame();
  // Both objects finish the frame, late updates included. Then the whole subtree is disabled
  // before its first OnDestroy, the parent ahead of the child in both passes.
  EXPECT_EQ(Take(), (Calls{"p:Update", "c:Update", "p:LateUpdate", "c:LateUpdate", "p:OnDisable", "c:OnDisable",
                           "p:OnDestroy", "c:OnDestroy"}));
  EXPECT_FALSE(parent);
  EXPECT_FALSE(behaviour);
  EXPECT_EQ(Engine::FindObjectOfType<Recorder>(), nullptr);
  StepFrame();
  EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, DestroyingAChildAndItsParentInOneFrameIsSafe) {
  Recorder& p = Make("p");
  Recorder& c = Make("c", &p.transform());
  Engine::Ref<Recorder> child = &c;
  // Three requests for one tree: carrying out the first also removes what the other two name, so
  // they must do no harm when their turn comes.
  Engine::Object::Destroy(&p.gameObject());
  Engine::Object::Destroy(&c.gameObject());
  Engine::Object::Destroy(&c);
  StepFrame();
  EXPECT_FALSE(child);
  EXPECT_EQ(runtime().activeScene().rootCount(), 0u);
}

TEST_F(Lifecycle, ObjectsBuiltFromATemplateWakeOnceTheWholeTreeExists) {
  std::vector<std::string> seenOnAwake;
  Engine::ObjectTemplate::Register("Prefabs/Pair", [&](Engine::GameObject& root) {
    auto& r = root.AddComponent<Recorder>(calls, "root");
    // Set after AddComponent and still in time, because waking is held back until this builder has
    // returned. That is also why the root counts 1 child in its Awake, though the child is added
    // further down.
    r.onAwake = [&root, &seenOnAwake] {
      seenOnAwake.push_back(std::to_string(root.transform().childCount()));
    };
    Engine::GameObject::Create("child", &root.transform()).AddComponent<Recorder>(calls, "child");
  });
  Engine::GameObject& made = Engine::Instantiate("Prefabs/Pair");
  EXPECT_EQ(made.Name(), "Pair");
  EXPECT_EQ(seenOnAwake, (std::vector<std::string>{"1"}));
  EXPECT_EQ(Take(), (Calls{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
  Engine::GameObject& clone = Engine::Instantiate(made);
  EXPECT_NE(&clone, &made);
  EXPECT_EQ(clone.transform().childCount(), 1u);
  EXPECT_THROW(Engine::Instantiate("Prefabs/Missing"), std::out_of_range);
  // The builder holds references to this test's locals, so it must not stay registered after the
  // test returns.
  Engine::ObjectTemplate::Unregister("Prefabs/Pair");
}

TEST_F(Lifecycle, ExceptionInAStepReachesTheLogWithAStackAndTheLoopGoesOn) {
  Recorder& r = Make("r");
  int updates = 0;
  r.onUpdate = [&] {
    if (++updates == 1) throw std::runtime_error("boom in update");
  };
  StepFrame();
  StepFrame();
  EXPECT_EQ(updates, 2);
  const auto exceptions = log_.OfType(Engine::LogType::Exception);
  ASSERT_EQ(exceptions.size(), 1u);
  EXPECT_NE(exceptions[0].message.find("std::runtime_error"), std::string::npos);
  EXPECT_NE(exceptions[0].message.find("boom in update"), std::string::npos);
  EXPECT_FALSE(exceptions[0].stackTrace.empty());
  // LateUpdate of the failing frame still ran.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "r:LateUpdate"), 2);
}

TEST_F(Lifecycle, PauseAndQuitReachActiveBehaviours) {
  Make("a");
  Recorder& off = Make("off");
  off.gameObject().SetActive(false);
  Take();
  runtime().SendApplicationPause(true);
  runtime().SendApplicationPause(false);
  runtime().Shutdown();
  // "off" has been woken, so it still gets OnDestroy, but being inactive it hears of neither pause
  // nor quit. Its OnDisable came with the deactivation and was taken above.
  EXPECT_EQ(Take(), (Calls{"a:Pause", "a:Resume", "a:Quit", "a:OnDisable", "a:OnDestroy", "off:OnDestroy"}));
}

TEST_F(Lifecycle, FindObjectOfTypeSearchesScenesAndKeptObjectsAndSkipsInactive) {
  Recorder& kept = Make("kept");
  Engine::Object::DontDestroyOnLoad(kept);
  EXPECT_EQ(Engine::FindObjectOfType<Recorder>(), &kept);
  // An inactive object is found only when the search is told to include such objects, even if it
  // is kept across scenes.
  kept.gameObject().SetActive(false);
  EXPECT_EQ(Engine::FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(Engine::FindObjectOfType<Recorder>(true), &kept);
  Recorder& here = Make("here");
  EXPECT_EQ(Engine::FindObjectOfType<Recorder>(), &here);
  EXPECT_EQ(Engine::FindObjectsOfType<Recorder>(true).size(), 2u);
}

}  // namespace

namespace {

TEST_F(Lifecycle, AnObjectQueuedForDestructionMayGoWithItsSceneFirst) {
  Recorder& r = Make("r");
  Take();
  Engine::Object::Destroy(&r.gameObject());
  runtime().Shutdown();  // unloads the scene before any frame ran the queue
  // One OnDestroy, not two: the request still queued does not destroy the object again.
  EXPECT_EQ(Take(), (Calls{"r:Quit", "r:OnDisable", "r:OnDestroy"}));
}

}  // namespace
