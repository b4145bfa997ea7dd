/*
 * Runs a small state machine frame by frame and checks which state each parameter change leads to.
 * A controller holds parameters, states with their clips, and transitions with conditions or an
 * exit time; the animator reads it, and setting a parameter takes effect when the next frame is
 * stepped. Parameters and states must be added before a transition names them, because names are
 * checked while the controller is being built. Most tests share one controller; those about
 * triggers and clip events build a smaller one and put it in its place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/ClipEventHandlers.h"
#include "support/EngineFixture.h"

namespace {

using Engine::AnimationClip;
using Engine::AnimatorCompare;
using Engine::AnimatorController;
using Engine::AnimatorParameterType;
using Engine::WrapMode;

constexpr double kFrame = 0.125;

// A character: idle loops, and each parameter kind leads from idle to a state of its own.
std::shared_ptr<AnimatorController> Character() {
  // Idle is added first, and the animator starts there. Direction defaults to 1 so that the "less
  // than 0" transition does not fire by itself and Idle holds until a test changes something.
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter("Walking", AnimatorParameterType::Bool);
  controller->AddParameter("Direction", AnimatorParameterType::Float, 1.0f);
  controller->AddParameter("Level", AnimatorParameterType::Int);
  controller->AddParameter("Evolving", AnimatorParameterType::Trigger);
  const auto loop = [](const char* name) { return std::make_shared<AnimationClip>(name, 1.0f, WrapMode::Loop); };
  controller->AddState("Idle", loop("idle"));
  controller->AddState("Walk", loop("walk"));
  controller->AddState("FaceLeft", loop("left"));
  controller->AddState("Top", loop("top"));
  controller->AddState("Evolve", std::make_shared<AnimationClip>("evolve", 0.5f));
  controller->AddTransition("Idle", "Walk").When("Walking", AnimatorCompare::True);
  controller->AddTransition("Walk", "Idle").When("Walking", AnimatorCompare::False);
  controller->AddTransition("Idle", "FaceLeft").When("Direction", AnimatorCompare::Less, 0.0f);
  controller->AddTransition("FaceLeft", "Idle").When("Direction", AnimatorCompare::Greater, 0.0f);
  // The threshold is passed as a float for an int parameter too. Equality is accepted here because
  // Level is an int; for a float parameter it is refused.
  controller->AddTransition("Idle", "Top").When("Level", AnimatorCompare::Equal, 5.0f);
  controller->AddTransition("Top", "Idle").When("Level", AnimatorCompare::NotEqual, 5.0f);
  // Can fire from Walk as well as from Idle, which is why it is not tied to a source state.
  controller->AddAnyStateTransition("Evolve").When("Evolving", AnimatorCompare::True);
  // Exit time is counted in clip lengths, so 1.0 means after the full 0.5 s of "evolve". There is
  // no condition, so the way back needs no parameter.
  controller->AddTransition("Evolve", "Idle").ExitTime(1.0f);
  return controller;
}

class AnimatorStates : public Testing::EngineFixture {
 protected:
  // The object must be declared before the animator, as the animator is created from it during
  // initialisation.
  AnimatorStates() : object(Engine::GameObject::Create("Staff")), animator(object.AddComponent<Engine::Animator>()) {
    animator.SetController(Character());
  }
  Engine::GameObject& object;
  Engine::Animator& animator;
};

TEST_F(AnimatorStates, EachParameterKindDrivesItsTransitions) {
  struct Case {
    const char* name;
    std::function<void(Engine::Animator&)> enter;
    const char* state;
    std::function<void(Engine::Animator&)> leave;
  };
  // Each row has to undo its own change in leave. The rows share one animator and the next one
  // expects to begin in Idle; Direction stays at 0.25 and Level at 4, and neither leads out of
  // Idle.
  const std::vector<Case> cases = {
      {"bool", [](auto& a) { a.SetBool("Walking", true); }, "Walk", [](auto& a) { a.SetBool("Walking", false); }},
      {"float", [](auto& a) { a.SetFloat("Direction", -0.5f); }, "FaceLeft",
       [](auto& a) { a.SetFloat("Direction", 0.25f); }},
      {"int", [](auto& a) { a.SetInt("Level", 5); }, "Top", [](auto& a) { a.SetInt("Level", 4); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(animator.IsInState("Idle"));
    // A frame without any change must not move the state, so the later move can only come from
    // enter.
    StepFrame(kFrame);
    EXPECT_TRUE(animator.IsInState("Idle"));
    c.enter(animator);
    StepFrame(kFrame);
    EXPECT_EQ(animator.currentState(), c.state);
    // The state has to hold while its parameter stays set, and not fall back or bounce between the
    // two.
    StepFrames(3, kFrame);
    EXPECT_EQ(animator.currentState(), c.state);
    c.leave(animator);
    StepFrame(kFrame);
    EXPECT_EQ(animator.currentState(), "Idle");
  }
}

TEST_F(AnimatorStates, ThresholdsAreStrict) {
  // Both values sit right beside a condition of Idle: 0 is not less than 0, and 6 is not equal to
  // 5.
  animator.SetFloat("Direction", 0.0f);
  animator.SetInt("Level", 6);
  StepFrames(2, kFrame);
  EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorStates, TriggerIsConsumedByTheTransitionAndTheExitTimeLeadsBack) {
  animator.SetBool("Walking", true);
  StepFrame(kFrame);
  ASSERT_TRUE(animator.IsInState("Walk"));
  // Fired from Walk, to show that the transition works from a state other than Idle.
  animator.SetTrigger("Evolving");
  StepFrame(kFrame);
  EXPECT_TRUE(animator.IsInState("Evolve"));
  // The trigger was used up: the state runs to its end instead of restarting every frame.
  StepFrames(3, kFrame);
  EXPECT_TRUE(animator.IsInState("Evolve"));
  // The frame that entered Evolve added no time to it. The three frames after it give 0.375 s of
  // 0.5 s, which is 0.75; the fourth reaches 1.0 and meets the exit time.
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.75f);
  StepFrame(kFrame);
  // Walking is already true here, yet Idle is still seen for one frame: the step that left Evolve
  // did not go on to Walk as well.
  EXPECT_TRUE(animator.IsInState("Idle"));
  // Walking is still set, so the idle state hands over again on the next frame.
  StepFrame(kFrame);
  EXPECT_TRUE(animator.IsInState("Walk"));
}

TEST_F(AnimatorStates, TriggerWaitsUntilATransitionUsesIt) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter("Coming", AnimatorParameterType::Trigger);
  controller->AddState("Hidden", std::make_shared<AnimationClip>("hidden", 0.5f));
  controller->AddState("Arrive", std::make_shared<AnimationClip>("arrive", 0.5f));
  // Both the trigger and the exit time must hold. An early trigger therefore has to be kept, or
  // the transition could never be taken at the end of the clip.
  controller->AddTransition("Hidden", "Arrive").When("Coming", AnimatorCompare::True).ExitTime(1.0f);
  animator.SetController(controller);
  animator.SetTrigger("Coming");
  // Three frames make 0.375 s of 0.5 s, or 0.75 of the clip, short of the exit time. The fourth
  // makes it exactly 1.0.
  StepFrames(3, kFrame);
  EXPECT_TRUE(animator.IsInState("Hidden"));
  EXPECT_FALSE(animator.GetBool("Coming"));  // a trigger is not a bool: warned, false
  StepFrame(kFrame);
  EXPECT_TRUE(animator.IsInState("Arrive"));
}

TEST_F(AnimatorStates, StateClipEventsFireAndActivationStartsOver) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter("Leaving", AnimatorParameterType::Trigger);
  controller->AddState("Stay", std::make_shared<AnimationClip>("stay", 1.0f, WrapMode::Loop));
  auto leave = std::make_shared<AnimationClip>("leave", 0.5f);
  leave->AddEvent(0.5f, "OnLeaveAnimationComplete");
  controller->AddState("Leave", leave);
  controller->AddAnyStateTransition("Leave").When("Leaving", AnimatorCompare::True);
  animator.SetController(controller);
  int completed = 0;
  // The handler refers to the local counter. It is declared after the counter and so is destroyed
  // before it.
  auto handler = Engine::ClipEventHandlers::For(object).Add("OnLeaveAnimationComplete", [&] { ++completed; });

  animator.SetTrigger("Leaving");
  // The first frame enters Leave, four more reach its event at 0.5 s, and the sixth runs past the
  // end without firing it again. Leave has no transition out, so the state stays.
  StepFrames(6, kFrame);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(animator.IsInState("Leave"));

  object.SetActive(false);
  // Reactivation goes back to the first state. The used trigger must not come back with it, or the
  // eight frames below would play "leave" again and count a second completion.
  object.SetActive(true);
  EXPECT_TRUE(animator.IsInState("Stay"));
  StepFrames(8, kFrame);
  EXPECT_EQ(completed, 1);
}

TEST_F(AnimatorStates, UnknownOrMistypedParametersWarnAndChangeNothing) {
  animator.SetBool("Running", true);
  animator.SetFloat("Walking", 1.0f);
  EXPECT_TRUE(log_.Contains("no parameter 'Running'"));
  EXPECT_TRUE(log_.Contains("'Walking' is a bool, not a float"));
  // A write of the wrong type is dropped, not converted: 1.0 does not turn the bool true.
  EXPECT_FALSE(animator.GetBool("Walking"));
  EXPECT_FLOAT_EQ(animator.GetFloat("Direction"), 1.0f);
  EXPECT_FALSE(animator.Play("Fly"));
}

TEST(AnimatorControllerBuild, NamesAndComparisonsAreCheckedWhenBuilt) {
  AnimatorController controller;
  controller.AddParameter("Walking", AnimatorParameterType::Bool);
  controller.AddParameter("Speed", AnimatorParameterType::Float);
  // A state may have no clip; its name alone is checked for duplicates.
  controller.AddState("Idle", nullptr);
  EXPECT_THROW(controller.AddState("Idle", nullptr), std::invalid_argument);
  // The name is taken even when the second parameter would be of another type.
  EXPECT_THROW(controller.AddParameter("Walking", AnimatorParameterType::Int), std::invalid_argument);
  EXPECT_THROW(controller.AddTransition("Idle", "Walk"), std::invalid_argument);
  // A state may lead to itself. The transition is kept in a variable so that several bad
  // conditions can be tried on it, each of which throws by itself.
  auto transition = controller.AddTransition("Idle", "Idle");
  EXPECT_THROW(transition.When("Speed", AnimatorCompare::Equal, 1.0f), std::invalid_argument);
  EXPECT_THROW(transition.When("Walking", AnimatorCompare::Greater), std::invalid_argument);
  EXPECT_THROW(transition.When("Run", AnimatorCompare::True), std::invalid_argument);
}

}  // namespace
