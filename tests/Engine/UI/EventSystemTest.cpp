/*
 * Drives the UI event system with simulated pointers and checks which widget is hit and which
 * events it receives, in what order. Each test builds a small tree of canvases and widgets that
 * overlap at chosen points. Hits are asked for directly through RaycastTopmost, while presses go
 * through Tap, ProcessPointer or the fake input backend and so pass through the whole press, drag
 * and click logic. Recorder components beside the widgets keep the events for comparison.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "UIFixture.h"

namespace {

using Engine::GameObject;
using Engine::TouchPhase;
using Engine::Vector2;

// Writes down the press events it receives, in order.
class Recorder final : public Engine::Behaviour,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler,
                       public Engine::IPointerClickHandler {
 public:
  void OnPointerDown(Engine::PointerEvent&) override { events.push_back("down"); }
  void OnPointerUp(Engine::PointerEvent&) override { events.push_back("up"); }
  void OnPointerClick(Engine::PointerEvent&) override { events.push_back("click"); }
  std::vector<std::string> events;
};

// Writes down the drag events it receives, in order.
class DragRecorder final : public Engine::Behaviour,
                           public Engine::IBeginDragHandler,
                           public Engine::IDragHandler,
                           public Engine::IEndDragHandler {
 public:
  void OnBeginDrag(Engine::PointerEvent&) override { events.push_back("begin"); }
  void OnDrag(Engine::PointerEvent&) override { events.push_back("drag"); }
  void OnEndDrag(Engine::PointerEvent&) override { events.push_back("end"); }
  std::vector<std::string> events;
};

class PointerEvents : public Testing::UIFixture {
 protected:
  // Counts the clicks that reached the object, not those that Button passed on through onClick.
  // The button must come from MakeButton, which adds the Recorder read here without a null check.
  static int Clicks(Engine::Button& button) {
    auto* counter = button.gameObject().GetComponent<Recorder>();
    int n = 0;
    for (const auto& e : counter->events) n += e == "click" ? 1 : 0;
    return n;
  }
  static Engine::Button& MakeButton(const std::string& name, Engine::Transform& parent, Vector2 center, Vector2 size) {
    auto& image = MakeImage(name, parent, center, size);
    image.gameObject().AddComponent<Recorder>();
    return image.gameObject().AddComponent<Engine::Button>();
  }
  std::string HitName(Vector2 at) const {
    // No hit becomes a name too, so a test can compare both outcomes as text.
    Engine::Graphic* hit = Engine::EventSystem::RaycastTopmost(at);
    return hit != nullptr ? hit->gameObject().Name() : "nothing";
  }
};

TEST_F(PointerEvents, TopmostElementWins) {
  struct Case {
    std::string name;
    std::function<void()> build;
    std::string expected;
  };
  const Vector2 at{100, 100};
  const std::vector<Case> cases = {
      {"the later sibling lies on top",
       [] {
         auto& canvas = MakeCanvas("Canvas");
         MakeImage("first", canvas.transform(), {100, 100}, {50, 50});
         MakeImage("second", canvas.transform(), {100, 100}, {50, 50});
       },
       "second"},
      {"a child lies on its parent",
       [] {
         // Positions count from the parent's lower-left corner. This parent spans 0 to 200 both
         // ways, so (100, 100) inside it is the same point on the screen. The uncle is a later
         // sibling but lies elsewhere, so it must not win.
         auto& canvas = MakeCanvas("Canvas");
         auto& parent = MakeImage("parent", canvas.transform(), {100, 100}, {200, 200});
         MakeImage("child", parent.transform(), {100, 100}, {50, 50});
         MakeImage("uncle", canvas.transform(), {300, 300}, {50, 50});
       },
       "child"},
      {"a higher sorting order wins over a later canvas",
       [] {
         // Built first, so with equal orders the later canvas would win.
         auto& high = MakeCanvas("High", 5);
         MakeImage("high", high.transform(), {100, 100}, {50, 50});
         auto& low = MakeCanvas("Low", 0);
         MakeImage("low", low.transform(), {100, 100}, {50, 50});
       },
       "high"},
      {"a nested canvas with its own order rises above the next canvas",
       [] {
         auto& root = MakeCanvas("Root", 0);
         // Fills the 720 x 1280 screen, so that positions inside it are screen positions. Its own
         // order, 3, beats the 1 of the other canvas, though its root has 0.
         auto& nested = MakeRect("Nested", root.transform(), {360, 640}, {720, 1280}).gameObject();
         auto& inner = nested.AddComponent<Engine::Canvas>();
         inner.SetUseOwnSortingOrder(true);
         inner.SetSortingOrder(3);
         MakeImage("nested", nested.transform(), {100, 100}, {50, 50});
         auto& other = MakeCanvas("Other", 1);
         MakeImage("other", other.transform(), {100, 100}, {50, 50});
       },
       "nested"},
      {"an overlay lies above a world-space canvas of any order",
       [] {
         auto& camera = GameObject::Create("Camera").AddComponent<Engine::Camera>();
         camera.transform().SetPosition({0, 0, -10});
         auto& world = MakeCanvas("World", 100);
         world.SetRenderMode(Engine::RenderMode::WorldSpace);
         world.rectTransform().SetSizeDelta({20, 20});
         // 20 world units around the origin: far more than the camera shows.
         MakeImage("world", world.transform(), {10, 10}, {20, 20});
         auto& overlay = MakeCanvas("Overlay", 0);
         MakeImage("overlay", overlay.transform(), {100, 100}, {50, 50});
       },
       "overlay"},
      {"a graphic that is no raycast target lets the press through",
       [] {
         auto& canvas = MakeCanvas("Canvas");
         MakeImage("below", canvas.transform(), {100, 100}, {50, 50});
         // Both the glass and the label come later than the image below and would take the hit if
         // they counted: one is no raycast target, the other is switched off.
         MakeImage("glass", canvas.transform(), {100, 100}, {50, 50}).SetRaycastTarget(false);
         auto& label = MakeRect("label", canvas.transform(), {100, 100}, {50, 50}).gameObject().AddComponent<Engine::Text>();
         label.SetEnabled(false);
       },
       "below"},
      // Inverting a zero scale used to put every point of the screen at the pivot, inside.
      {"a widget scaled away to nothing, and what lies on it, cover nothing",
       [] {
         auto& canvas = MakeCanvas("Canvas");
         MakeImage("below", canvas.transform(), {100, 100}, {50, 50});
         // None of these covers (100, 100) at full size, so a hit on them could come only from the
         // collapsed scale. The second widget is flat on one axis alone, which already leaves it
         // without an area.
         auto& badge = MakeImage("badge", canvas.transform(), {600, 1100}, {300, 200});
         MakeImage("number", badge.transform(), {150, 100}, {60, 100});
         badge.transform().SetLocalScale({0, 0, 0});
         MakeImage("flat", canvas.transform(), {600, 1100}, {300, 200}).transform().SetLocalScale({1, 0, 1});
       },
       "below"},
  };
  for (const auto& c : cases) {
    c.build();
    // Asked before any frame has been stepped, so the order and the layout must already hold for
    // objects just created.
    EXPECT_EQ(HitName(at), c.expected) << c.name;
    // The event system is kept for the next case. The frame step afterwards lets the destroyed
    // canvases go, which would otherwise still be there to be hit.
    for (GameObject* root : runtime().activeScene().GetRootGameObjects()) {
      if (root->Name() != "EventSystem") Engine::Object::Destroy(root);
    }
    StepFrame();
  }
}

TEST_F(PointerEvents, WorldSpaceCanvasIsHitThroughItsCamera) {
  auto& camera = GameObject::Create("Camera").AddComponent<Engine::Camera>();
  camera.transform().SetPosition({0, 0, -10});
  auto& world = MakeCanvas("World");
  world.SetRenderMode(Engine::RenderMode::WorldSpace);
  world.rectTransform().SetSizeDelta({4, 4});
  // The canvas spans -2 to 2 around the origin, so (3, 3) from its corner is world (1, 1), and the
  // sign covers 0 to 2 on both axes.
  auto& sign = MakeImage("Sign", world.transform(), {3, 3}, {2, 2});  // world (1, 1) around
  // With orthographic size 5 on 720 x 1280, one world unit is 128 pixels around (360, 640).
  EXPECT_EQ(HitName({360 + 128, 640 + 128}), "Sign");
  // Ten pixels below and left of the centre is about -0.08 world units, just outside the sign.
  // Moved to the origin, the sign covers -1 to 1 and takes the same point.
  EXPECT_EQ(HitName({350, 630}), "nothing");
  sign.transform().SetLocalPosition({0, 0, 0});
  EXPECT_EQ(HitName({350, 630}), "Sign");
  // Without an enabled camera a screen point has no place in the world, so nothing can be hit.
  camera.SetEnabled(false);
  EXPECT_EQ(HitName({350, 630}), "nothing");
}

TEST_F(PointerEvents, MaskClipsTheHitsOfWhatLiesUnderIt) {
  auto& canvas = MakeCanvas("Canvas");
  MakeImage("Backdrop", canvas.transform(), {360, 640}, {720, 1280});
  auto& viewport = MakeImage("Viewport", canvas.transform(), {360, 640}, {200, 200});
  viewport.gameObject().AddComponent<Engine::RectMask>();
  // Content twice as tall as the viewport, sticking out above and below it.
  MakeImage("Content", viewport.transform(), {100, 100}, {100, 400});

  EXPECT_EQ(HitName({360, 640}), "Content");
  EXPECT_EQ(HitName({360, 760}), "Backdrop");  // on the content, outside the mask
  EXPECT_EQ(HitName({300, 560}), "Viewport");  // the mask's own graphic is not clipped by it

  // With the mask off, the part that sticks out can be hit again.
  viewport.GetComponent<Engine::RectMask>()->SetEnabled(false);
  EXPECT_EQ(HitName({360, 760}), "Content");
}

TEST_F(PointerEvents, SwitchedOffCanvasAndNonBlockingGroupReceiveNothing) {
  auto& back = MakeCanvas("Back", 0);
  auto& below = MakeButton("Below", back.transform(), {100, 100}, {100, 100});
  auto& front = MakeCanvas("Front", 1);
  auto& panel = MakeRect("Panel", front.transform(), {360, 640}, {720, 1280});
  // Lies exactly over the other button, so each tap shows which of the two canvases gets the
  // press.
  auto& above = MakeButton("Above", panel.transform(), {100, 100}, {100, 100});

  Tap({100, 100});
  EXPECT_EQ(Clicks(above), 1);
  EXPECT_EQ(Clicks(below), 0);

  front.SetEnabled(false);
  Tap({100, 100});
  EXPECT_EQ(Clicks(above), 1);
  EXPECT_EQ(Clicks(below), 1);
  front.SetEnabled(true);

  auto& group = panel.gameObject().AddComponent<Engine::CanvasGroup>();
  // The whole panel lets the press through, so it lands on the canvas behind.
  group.SetBlocksRaycasts(false);
  Tap({100, 100});
  EXPECT_EQ(Clicks(above), 1);
  EXPECT_EQ(Clicks(below), 2);

  // A group that blocks but is not interactable takes the press and does nothing with it.
  group.SetBlocksRaycasts(true);
  group.SetInteractable(false);
  int heard = 0;
  // Listens to the button itself, as the Recorder only tells that an event reached the object.
  above.onClick().AddForever([&] { ++heard; });
  Tap({100, 100});
  EXPECT_EQ(heard, 0);
  // Unchanged, so the group held the press back from the button behind it although its own button
  // did nothing.
  EXPECT_EQ(Clicks(below), 2);
  EXPECT_FALSE(above.IsInteractable());
  EXPECT_EQ(above.GetComponent<Engine::Image>()->stateTint(), above.colors().disabled);
  group.SetInteractable(true);
  EXPECT_EQ(above.GetComponent<Engine::Image>()->stateTint(), above.colors().normal);

  // A switched-off nested canvas hides its subtree, and the pointer is then over nothing.
  auto& nested = panel.gameObject().AddComponent<Engine::Canvas>();
  nested.SetEnabled(false);
  back.SetEnabled(false);
  // Taken afresh, because the tap on the non-interactable button may have added a click to its
  // Recorder.
  const int pressesAbove = Clicks(above);
  Tap({100, 100});
  EXPECT_FALSE(events_->IsPointerOverGameObject(0));
  EXPECT_EQ(Clicks(above), pressesAbove);
  EXPECT_EQ(Clicks(below), 2);
}

TEST_F(PointerEvents, ClickOrDragDependsOnTheDragThreshold) {
  struct Case {
    float travel;
    bool click;
  };
  // The limit is 10 pixels: 9 is still a click, 10 is a drag.
  const std::vector<Case> cases = {{0, true}, {9, true}, {10, false}, {40, false}};
  auto& canvas = MakeCanvas("Canvas");
  auto& view = MakeImage("Scroll", canvas.transform(), {360, 640}, {400, 400});
  auto& scroll = view.gameObject().AddComponent<Engine::ScrollRect>();
  auto& content = MakeRect("Content", view.transform(), {200, 200}, {400, 1200});
  scroll.SetContent(&content);
  auto& scrollRecorder = view.gameObject().AddComponent<DragRecorder>();
  // The content's corner is at (160, 40) on the screen, so (200, 600) inside it puts the button at
  // (360, 640), right under the press.
  auto& button = MakeButton("Button", content.transform(), {200, 600}, {100, 100});
  auto& buttonRecorder = *button.GetComponent<Recorder>();

  for (const auto& c : cases) {
    buttonRecorder.events.clear();
    scrollRecorder.events.clear();
    events_->ProcessPointer(0, {360, 640}, TouchPhase::Began);
    EXPECT_TRUE(button.isPressed());
    // Two equal steps show that travel is measured from the press point: for 10, each step is only
    // 5, yet the second one must start the drag.
    events_->ProcessPointer(0, {360, 640 + c.travel / 2}, TouchPhase::Moved);
    events_->ProcessPointer(0, {360, 640 + c.travel}, TouchPhase::Moved);
    events_->ProcessPointer(0, {360, 640 + c.travel}, TouchPhase::Ended);
    EXPECT_FALSE(button.isPressed());
    if (c.click) {
      EXPECT_EQ(buttonRecorder.events, (std::vector<std::string>{"down", "up", "click"})) << c.travel;
      EXPECT_TRUE(scrollRecorder.events.empty()) << c.travel;
    } else {
      // The drag takes the press away: the button is let go as soon as the drag begins.
      EXPECT_EQ(buttonRecorder.events, (std::vector<std::string>{"down", "up"})) << c.travel;
      // Only the ends are compared, since the number of drag events between them depends on when
      // the drag began.
      EXPECT_EQ(scrollRecorder.events.front(), "begin") << c.travel;
      EXPECT_EQ(scrollRecorder.events.back(), "end") << c.travel;
    }
    // A drag moves the content and may leave it gliding, so both are reset to bring the button
    // back under the next press.
    content.SetAnchoredPosition({200, 200});
    scroll.SetVelocity({0, 0});
  }

  // A press that travels in a single sample is a drag as well.
  buttonRecorder.events.clear();
  events_->ProcessPointer(0, {360, 640}, TouchPhase::Began);
  // No move was reported in between, so the 60 pixels have to be noticed at the release.
  events_->ProcessPointer(0, {360, 700}, TouchPhase::Ended);
  EXPECT_EQ(buttonRecorder.events, (std::vector<std::string>{"down", "up"}));

  // Releasing off the pressed widget is no click either, nor is a cancelled touch.
  buttonRecorder.events.clear();
  // With both drag handlers off, the long move below cannot turn into a drag, and the click can
  // fail only because the release at y 800 is off the button, which ends at 690.
  scroll.SetEnabled(false);
  scrollRecorder.SetEnabled(false);
  events_->ProcessPointer(0, {360, 640}, TouchPhase::Began);
  events_->ProcessPointer(0, {360, 640}, TouchPhase::Canceled);
  events_->ProcessPointer(0, {360, 640}, TouchPhase::Began);
  events_->ProcessPointer(0, {360, 800}, TouchPhase::Moved);
  events_->ProcessPointer(0, {360, 800}, TouchPhase::Ended);
  EXPECT_EQ(buttonRecorder.events, (std::vector<std::string>{"down", "up", "down", "up"}));
}

TEST_F(PointerEvents, EventsGoToTheNearestHandlerUpTheHierarchy) {
  auto& canvas = MakeCanvas("Canvas");
  auto& button = MakeButton("Button", canvas.transform(), {100, 100}, {100, 40});
  // Covers the button completely, so each tap hits the label first and has to travel up from
  // there.
  auto& label = MakeRect("Label", button.transform(), {50, 20}, {100, 40}).gameObject().AddComponent<Engine::Text>();
  label.SetText("OK");
  int clicks = 0;
  button.onClick().AddForever([&] { ++clicks; });

  Tap({100, 100});
  EXPECT_EQ(clicks, 1);
  auto& labelRecorder = label.gameObject().AddComponent<Recorder>();
  Tap({100, 100});
  EXPECT_EQ(clicks, 1);  // the label's own handler is nearer
  EXPECT_EQ(labelRecorder.events, (std::vector<std::string>{"down", "up", "click"}));

  // A switched-off handler is passed over.
  labelRecorder.SetEnabled(false);
  Tap({100, 100});
  EXPECT_EQ(clicks, 2);
  // The button is still the nearest enabled handler, but it does not raise its click.
  button.SetInteractable(false);
  Tap({100, 100});
  EXPECT_EQ(clicks, 2);
}

// Throws from its click handler; the others on the same object still run.
class Thrower final : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  void OnPointerClick(Engine::PointerEvent&) override { throw std::runtime_error("handler failed"); }
};

TEST_F(PointerEvents, AFailingHandlerIsReportedAndTheOthersRun) {
  auto& canvas = MakeCanvas("Canvas");
  auto& image = MakeImage("Target", canvas.transform(), {100, 100}, {50, 50});
  // Added before the Recorder, so if handlers run in that order, an exception that ended the
  // delivery would show as a missing click.
  image.gameObject().AddComponent<Thrower>();
  auto& recorder = image.gameObject().AddComponent<Recorder>();
  Tap({100, 100});
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"down", "up", "click"}));
  // The exception does not come out of Tap; the log is where it can be seen.
  EXPECT_TRUE(log_.Contains("handler failed"));
}

// Asks whether the pointer is over the interface in its own frame step.
class Probe final : public Engine::Behaviour {
 public:
  std::vector<bool> answers;

 protected:
  void Update() override {
    // A frame without an event system adds no answer, so the answers line up with the frames
    // stepped once one exists.
    if (auto* events = Engine::EventSystem::current()) answers.push_back(events->IsPointerOverGameObject(0));
  }
};

TEST_F(PointerEvents, InputTouchesReachWidgetsAndThePointerTestSeesTheCurrentFrame) {
  // The fixture's event system is replaced so that the probe can be created before it. From here
  // on events_ must not be used.
  Engine::Object::Destroy(events_->gameObject());
  StepFrame();
  // The probe steps before the event system, yet sees the press of its own frame.
  auto& probe = GameObject::Create("Probe").AddComponent<Probe>();
  GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
  auto& canvas = MakeCanvas("Canvas");
  auto& button = MakeButton("Button", canvas.transform(), {100, 100}, {100, 100});
  int clicks = 0;
  button.onClick().AddForever([&] { ++clicks; });
  StepFrame();

  backend_.Press(0, {100, 100});
  StepFrame();
  backend_.Release(0, {100, 100});
  StepFrame();
  StepFrame();
  backend_.Press(0, {600, 600});
  StepFrame();
  EXPECT_EQ(clicks, 1);
  // One answer for each of the five frames: nothing pressed, the press, the release, which still
  // counts as over the button, an idle frame, and a press at (600, 600), where there is no widget.
  EXPECT_EQ(probe.answers, (std::vector<bool>{false, true, true, false, false}));
}

}  // namespace
