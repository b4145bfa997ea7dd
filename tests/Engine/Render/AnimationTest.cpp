/*
 * Steps an animation component through frames of chosen length and checks which events fire, which
 * clip plays and what values the curves leave behind. Handlers write into one shared list as
 * events fire; a test steps some frames, then takes and empties that list to compare it with the
 * expected order. A clip has to be added before Play or Queue can find it by name. Expectations
 * follow from adding up frame lengths: with an event at 0.25 s and frames of 0.125 s, the second
 * frame fires it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/ClipEventHandlers.h"
#include "Engine/Render/ClipProperty.h"
#include "Engine/Render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using Engine::AnimationClip;
using Engine::WrapMode;
using Calls = std::vector<std::string>;

// Frames of 1/8 s are exact in binary, so event times on eighths are crossed predictably.
constexpr double kFrame = 0.125;

class AnimationPlayer : public Testing::EngineFixture {
 protected:
  // Members are initialised in the order they are declared, and animation is made by calling
  // object.AddComponent, so object must stay declared above animation.
  AnimationPlayer() : object(Engine::GameObject::Create("Popup")), animation(object.AddComponent<Engine::Animation>()) {
    auto& handlers = Engine::ClipEventHandlers::For(object);
    for (const char* name : {"A", "B", "C", "Mark"}) {
      // The lambda copies a pointer to a string literal, so it stays valid after the loop has
      // ended.
      subscriptions.push_back(handlers.Add(name, [this, name] { calls.push_back(name); }));
    }
    // Unlike the handlers above, this one takes the event's int and records it, so an event with
    // argument 7 shows up as "Arg7".
    subscriptions.push_back(handlers.Add("Arg", [this](int value) { calls.push_back("Arg" + std::to_string(value)); }));
  }

  // Adds the events in the order given, which decides their firing order when two share a time,
  // and registers the clip with the player. The clip is also returned for tests that need the
  // pointer itself, such as the one for the default clip.
  std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, WrapMode mode = WrapMode::Once,
                                      const std::vector<std::pair<float, std::string>>& events = {}) {
    auto clip = std::make_shared<AnimationClip>(name, length, mode);
    for (const auto& [time, handler] : events) clip->AddEvent(time, handler);
    animation.AddClip(clip);
    return clip;
  }
  // Returns what was recorded since the last call and leaves the list empty, so consecutive checks
  // see only their own frames.
  Calls Take() { return std::exchange(calls, {}); }

  Engine::GameObject& object;
  Engine::Animation& animation;
  std::vector<Engine::Subscription> subscriptions;
  Calls calls;
};

TEST_F(AnimationPlayer, EventsFireOnceAtTheirTimeAlsoWhenAFrameSkipsPastThem) {
  struct Case {
    const char* name;
    std::vector<double> frames;  // lengths of the frames after Play
    std::vector<Calls> perFrame;  // events seen in each of those frames
  };
  // Events sit at 0.25, 0.5 and 1.0 s. An event on the very end of a frame belongs to that frame
  // and not to the next one: a first frame of 0.25 fires A, and the following 0.125 fires nothing.
  const std::vector<Case> cases = {
      {"small steps", {kFrame, kFrame, kFrame, kFrame}, {{}, {"A"}, {}, {"B"}}},
      {"one frame over both", {0.5}, {{"A", "B"}}},
      {"frame ends exactly on the first", {0.25, 0.125}, {{"A"}, {}}},
      {"past the end of the once clip", {2.0, kFrame}, {{"A", "B", "C"}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Play on a clip that is already playing would carry on from its current time, so the previous
    // case has to be stopped first. Its leftover events are dropped too.
    animation.Stop();
    Take();
    Clip("show", 1.0f, WrapMode::Once, {{0.25f, "A"}, {0.5f, "B"}, {1.0f, "C"}});
    ASSERT_TRUE(animation.Play("show"));
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      StepFrame(c.frames[i]);
      EXPECT_EQ(Take(), c.perFrame[i]) << "frame " << i;
    }
  }
}

TEST_F(AnimationPlayer, LoopingClipFiresItsEventsAgainOnEveryPass) {
  Clip("idle", 0.5f, WrapMode::Loop, {{0.0f, "A"}, {0.25f, "B"}, {0.5f, "C"}});
  ASSERT_TRUE(animation.Play("idle"));
  // Time goes from 0 to 0.125. A is at time 0, so the start of a pass has to count as crossed.
  StepFrame(kFrame);  // from the start of the first pass: the event at 0 is due
  EXPECT_EQ(Take(), (Calls{"A"}));
  StepFrame(0.25);
  EXPECT_EQ(Take(), (Calls{"B"}));
  // Time goes from 0.375 to 0.625. C at 0.5 closes the old pass and A at 0 opens the new one,
  // which now stands at 0.125.
  StepFrame(0.25);  // ends the first pass and begins the second
  EXPECT_EQ(Take(), (Calls{"C", "A"}));
  // One frame over two whole passes and a bit: each event once per pass, in order.
  StepFrame(1.0 + kFrame);
  // From 0.125 in the pass, 1.125 s leads to 1.25, which is 0.25 into the third pass counted from
  // here. B lies exactly there and still fires, which makes seven events.
  EXPECT_EQ(Take(), (Calls{"B", "C", "A", "B", "C", "A", "B"}));
  EXPECT_TRUE(animation.IsPlaying("idle"));
}

TEST_F(AnimationPlayer, HandlersReceiveTheIntArgumentOrNothing) {
  auto clip = std::make_shared<AnimationClip>("pulse", 0.5f);
  clip->AddEvent(0.25f, "Arg", 7);
  // The Mark handler takes no argument, so the 9 is dropped and the handler still runs. Both
  // events share a time and fire in the order they were added.
  clip->AddEvent(0.25f, "Mark", 9);
  animation.AddClip(clip);
  animation.Play("pulse");
  StepFrames(4, kFrame);
  EXPECT_EQ(Take(), (Calls{"Arg7", "Mark"}));
}

TEST_F(AnimationPlayer, QueuedClipsPlayAfterTheCurrentOneInOrder) {
  Clip("show", 0.5f, WrapMode::Once, {{0.5f, "A"}});
  Clip("bounce", 0.25f, WrapMode::Once, {{0.0f, "B"}});
  Clip("idle", 1.0f, WrapMode::Loop, {{0.0f, "C"}});
  StepFrame(kFrame);
  animation.Play("show");
  animation.Queue("bounce");
  animation.Queue("idle");
  EXPECT_TRUE(animation.IsPlaying("show"));
  EXPECT_FALSE(animation.IsPlaying("bounce"));

  StepFrames(3, kFrame);  // 0.25 s into "show"
  EXPECT_EQ(Take(), Calls{});
  // Five frames since Play make 0.625 s: "show" ends at 0.5 and "bounce" fires its event at 0 and
  // stands at 0.125. Two more frames carry "bounce" past its 0.25 s and start "idle".
  StepFrames(2, kFrame);  // "show" ends; "bounce" begins in the same frame
  EXPECT_EQ(Take(), (Calls{"A", "B"}));
  EXPECT_TRUE(animation.IsPlaying("bounce"));
  StepFrames(2, kFrame);
  EXPECT_EQ(Take(), (Calls{"C"}));
  EXPECT_TRUE(animation.IsPlaying("idle"));

  // Behind a loop a queued clip waits; Play empties the queue.
  animation.Queue("show");
  // These 2.5 s are two and a half passes of "idle", so the end of a pass does not release the
  // queue.
  StepFrames(20, kFrame);
  EXPECT_TRUE(animation.IsPlaying("idle"));
  animation.Play("bounce");
  // Half a second outlasts "bounce" at 0.25 s. Had "show" stayed in the queue it would still be
  // running here, so the check below also proves that the queue was emptied.
  StepFrames(4, kFrame);
  EXPECT_FALSE(animation.isPlaying());
}

TEST_F(AnimationPlayer, QueueStartsAtOnceWhenNothingPlaysAndStopDropsTheQueue) {
  Clip("a", 0.25f);
  Clip("b", 0.25f, WrapMode::Once, {{0.0f, "B"}});
  ASSERT_TRUE(animation.Queue("a"));
  EXPECT_TRUE(animation.IsPlaying("a"));
  animation.Queue("b");
  animation.Stop();
  // 0.75 s is longer than both clips together, so a "b" left in the queue would have started and
  // recorded B.
  StepFrames(6, kFrame);
  EXPECT_FALSE(animation.isPlaying());
  EXPECT_EQ(Take(), Calls{});

  // Stopping only the current clip hands over to the queue.
  animation.Play("a");
  animation.Queue("b");
  animation.Stop("a");
  // No frame is stepped before this check: the hand-over happens inside Stop.
  EXPECT_TRUE(animation.IsPlaying("b"));
}

TEST_F(AnimationPlayer, PlayingTheClipThatPlaysGoesOnWhereItIs) {
  Clip("show", 1.0f, WrapMode::Once, {{0.5f, "A"}});
  animation.Play("show");
  StepFrames(3, kFrame);
  animation.Play("show");
  // Play time reaches 0.625 and passes the event at 0.5. A restart by the second Play would have
  // left it at 0.25 with nothing fired.
  StepFrames(2, kFrame);
  EXPECT_EQ(Take(), (Calls{"A"}));
}

TEST_F(AnimationPlayer, DefaultClipPlaysWhenTheObjectBecomesActive) {
  auto idle = Clip("idle", 1.0f, WrapMode::Loop);
  Clip("other", 1.0f);
  animation.SetDefaultClip(idle);
  object.SetActive(false);
  EXPECT_FALSE(animation.Play("other"));  // nothing plays on an inactive object
  object.SetActive(true);
  EXPECT_TRUE(animation.IsPlaying("idle"));

  animation.Play("other");
  object.SetActive(false);
  EXPECT_FALSE(animation.isPlaying());
  // With this switched off, activation starts nothing, but the default clip stays set and Play
  // without a name still finds it.
  animation.SetPlayOnEnable(false);
  object.SetActive(true);
  EXPECT_FALSE(animation.isPlaying());
  EXPECT_TRUE(animation.Play());
  EXPECT_TRUE(animation.IsPlaying("idle"));
}

TEST_F(AnimationPlayer, AHandlerThatDeactivatesTheObjectEndsThePlayCleanly) {
  // Both events are at 0.25 and "Disable" is added first, so A is still pending when the handler
  // switches the object off in the middle of the pass.
  Clip("hide", 0.25f, WrapMode::Once, {{0.25f, "Disable"}, {0.25f, "A"}});
  Clip("next", 0.25f, WrapMode::Once, {{0.0f, "B"}});
  auto& handlers = Engine::ClipEventHandlers::For(object);
  auto disable = handlers.Add("Disable", [this] { object.SetActive(false); });
  animation.Play("hide");
  animation.Queue("next");
  StepFrames(4, kFrame);
  EXPECT_FALSE(animation.isPlaying());
  EXPECT_EQ(Take(), Calls{});  // neither the later event of the pass nor the queued clip ran
}

TEST_F(AnimationPlayer, CurvesDriveThePlayerAndItsDescendantsThroughSetters) {
  auto& child = Engine::GameObject::Create("Badge", &object.transform());
  auto& sprite = child.AddComponent<Engine::SpriteRenderer>();
  auto clip = std::make_shared<AnimationClip>("pop", 1.0f);
  clip->SetCurve("", Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f), Engine::ClipProperty::LocalPositionX());
  clip->SetCurve("Badge", Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f), Engine::ClipProperty::SpriteAlpha());
  clip->SetCurve("Missing", Engine::AnimationCurve::Constant(0.0f, 1.0f, 5.0f), Engine::ClipProperty::LocalScaleUniform());
  animation.AddClip(clip);

  // Starting from 9 makes the first sample visible: only writing the curve's value at time 0 can
  // turn it into 0 before a frame has run.
  object.transform().SetLocalPosition({9.0f, 0.0f, 0.0f});
  animation.Play("pop");
  EXPECT_FLOAT_EQ(object.transform().localPosition().x, 0.0f);  // applied at once
  EXPECT_TRUE(log_.Contains("no object at 'Missing'"));
  // Half a second in, x has gone halfway from 0 to 2 and the alpha halfway from 1 to 0. The curve
  // whose target is missing was logged and does not hold up the others.
  StepFrames(2, 0.25);
  EXPECT_FLOAT_EQ(object.transform().localPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(sprite.color().a, 0.5f);
  StepFrames(4, 0.25);  // past the end: the last values stay
  EXPECT_FLOAT_EQ(object.transform().localPosition().x, 2.0f);
  EXPECT_FLOAT_EQ(sprite.color().a, 0.0f);
  EXPECT_FALSE(animation.isPlaying());
}

TEST_F(AnimationPlayer, UnknownNamesAndMissingHandlersAreReported) {
  EXPECT_FALSE(animation.Play("nothing"));
  EXPECT_TRUE(log_.Contains("no clip named 'nothing'"));
  Clip("show", 0.25f, WrapMode::Once, {{0.0f, "Nobody"}});
  animation.Play("show");
  // The event is at time 0, and its missing handler is looked for in the log once a frame has
  // crossed it.
  StepFrame(kFrame);
  EXPECT_TRUE(log_.Contains("no handler for event 'Nobody'"));
}

TEST_F(AnimationPlayer, AThrowingHandlerIsReportedAndTheClipGoesOn) {
  Clip("show", 0.5f, WrapMode::Once, {{0.125f, "Throw"}, {0.25f, "A"}});
  auto throwing = Engine::ClipEventHandlers::For(object).Add("Throw", [] { throw std::runtime_error("handler broke"); });
  animation.Play("show");
  // The exception comes in the first frame and A is due in the second, so A shows that play
  // survives the throw.
  StepFrames(3, kFrame);
  EXPECT_EQ(Take(), (Calls{"A"}));
  EXPECT_TRUE(log_.Contains("handler broke"));
}

TEST_F(AnimationPlayer, AFrameAfterALongStallFiresABoundedNumberOfPasses) {
  Clip("spin", 0.125f, WrapMode::Loop, {{0.0625f, "A"}});
  animation.Play("spin");
  StepFrame(kFrame);
  Take();
  // 3600 s would be 28800 passes of this 0.125 s clip. One event per pass lets the number of
  // recorded calls stand for the number of passes, which has to equal the limit.
  StepFrame(3600.0);
  EXPECT_EQ(Take().size(), static_cast<std::size_t>(Engine::ClipPlayback::kMaxPassesPerStep));
  EXPECT_TRUE(animation.IsPlaying("spin"));
}

}  // namespace
