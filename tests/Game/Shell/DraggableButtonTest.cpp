#include "Game/Shell/DraggableButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/UI/UIFixture.h"

namespace {

using Engine::InputEvent;
using Engine::Vector2;
using Halvex::Vadozu::Pyrel::Shell::DraggableButton;

constexpr double kFrame = 0.1;
// The handle covers x 160..560 and y 440..840 of the 720 x 1280 screen.
const Vector2 kStart{260, 640};
// Pixels past the event system's drag threshold.
constexpr float kNudge = 12.0f;

// A handle on an overlay canvas, driven by posted touches through the event system, with its
// actions written down in order.
class DraggableButtonTest : public Testing::UIFixture {
 protected:
  DraggableButtonTest() {
    Engine::Input::Reset();
    auto& canvas = MakeCanvas("Canvas");
    button = &MakeImage("Handle", canvas.transform(), {360, 640}, {400, 400}).gameObject().AddComponent<DraggableButton>();
    button->onBeginDrag = [this] { actions.push_back("begin"); };
    button->onDrag = [this] { actions.push_back("drag"); };
    button->onEndDrag = [this] { actions.push_back("end"); };
    button->onClick = [this] { actions.push_back("click"); };
  }

  /// Posts the events and runs one frame of kFrame seconds.
  void Frame(std::vector<InputEvent> events) {
    for (const InputEvent& e : events) Engine::Input::Post(e);
    StepFrame(kFrame);
  }

  /// Presses at kStart and nudges the finger past the drag threshold along `offset`, which
  /// begins the drag there (0.2 s: that frame counts for the begin and for the first drag);
  /// then moves by `offset` from that point in `moves` equal steps of 0.1 s and releases
  /// where it stopped.
  void Swipe(Vector2 offset, int moves) {
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    const Vector2 origin = kStart + offset * (kNudge / length);
    Frame({InputEvent::TouchDown(0, kStart)});
    Frame({InputEvent::TouchMove(0, origin)});
    for (int i = 1; i <= moves; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(moves);
      Frame({InputEvent::TouchMove(0, origin + offset * t)});
    }
    Frame({InputEvent::TouchUp(0, origin + offset)});
  }

  DraggableButton* button = nullptr;
  std::vector<std::string> actions;
};

TEST_F(DraggableButtonTest, ThirtyPercentOfTheWidthInHalfASecondIsAQuickHorizontalDrag) {
  Swipe({216, 0}, 3);

  EXPECT_EQ(actions, (std::vector<std::string>{"begin", "drag", "drag", "drag", "drag", "end"}))
      << "the release's click comes while the drag lasts and is ignored";
  EXPECT_NEAR(button->dragDuration(), 0.5f, 1e-4f);
  EXPECT_NEAR(button->dragPixelDistance().x, 216.0f, 1e-3f);
  EXPECT_NEAR(button->dragDistance.x, 0.3f, 1e-5f);
  EXPECT_NEAR(button->dragSpeed().x, 0.6f, 1e-4f);
  EXPECT_FLOAT_EQ(button->dragSpeed().y, 0.0f);
  EXPECT_TRUE(button->isQuickDragX());
  EXPECT_FALSE(button->isQuickDragY());
  EXPECT_FALSE(button->isDragging());
}

TEST_F(DraggableButtonTest, QuicknessIsTheSpeedOnEachAxisAgainstTheMinimum) {
  struct Case {
    std::string name;
    Vector2 offset;
    int moves;
    float minDragSpeed;
    Vector2 speed;
    bool quickX;
    bool quickY;
  };
  // A drag lasts 0.2 s plus 0.1 s per move; distances are fractions of 720 x 1280.
  const std::vector<Case> cases = {
      {"slow horizontal drag", {216, 0}, 8, 0.5f, {0.3f, 0.0f}, false, false},
      {"quick drag to the left", {-216, 0}, 3, 0.5f, {-0.6f, 0.0f}, true, false},
      {"quick upward drag", {0, 384}, 1, 0.5f, {0.0f, 1.0f}, false, true},
      {"diagonal quick on both axes, leaving the handle", {216, -384}, 1, 0.5f, {1.0f, -1.0f}, true, true},
      {"a raised minimum makes a fast drag slow", {216, 0}, 3, 0.7f, {0.6f, 0.0f}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    button->minDragSpeed = c.minDragSpeed;
    Swipe(c.offset, c.moves);
    EXPECT_NEAR(button->dragSpeed().x, c.speed.x, 1e-3f);
    EXPECT_NEAR(button->dragSpeed().y, c.speed.y, 1e-3f);
    EXPECT_EQ(button->isQuickDragX(), c.quickX);
    EXPECT_EQ(button->isQuickDragY(), c.quickY);
    StepFrame(kFrame);
  }
}

TEST_F(DraggableButtonTest, ASecondFingerEndsTheDragOnceAndFreezesItsMeasures) {
  Frame({InputEvent::TouchDown(0, kStart)});
  Frame({InputEvent::TouchMove(0, kStart + Vector2{20, 0})});
  Frame({InputEvent::TouchMove(0, kStart + Vector2{120, 0})});
  ASSERT_TRUE(button->isDragging());

  // The second finger lands outside the handle; the next movement of the first ends the drag.
  Frame({InputEvent::TouchDown(1, {650, 100})});
  Frame({InputEvent::TouchMove(0, kStart + Vector2{220, 0})});
  EXPECT_FALSE(button->isDragging());
  EXPECT_NEAR(button->dragPixelDistance().x, 100.0f, 1e-3f) << "the ending move is not measured";
  EXPECT_NEAR(button->dragSpeed().x, (100.0f / 720.0f) / 0.3f, 1e-4f);

  Frame({InputEvent::TouchMove(0, kStart + Vector2{250, 0})});
  Frame({InputEvent::TouchUp(0, kStart + Vector2{250, 0}), InputEvent::TouchUp(1, {650, 100})});
  StepFrame(kFrame);
  EXPECT_EQ(std::count(actions.begin(), actions.end(), "end"), 1) << ::testing::PrintToString(actions);
  EXPECT_EQ(std::count(actions.begin(), actions.end(), "drag"), 2) << ::testing::PrintToString(actions);
  EXPECT_EQ(std::count(actions.begin(), actions.end(), "click"), 0) << "the release over the handle ends a drag";
}

TEST_F(DraggableButtonTest, AReleaseThatMovesEndsTheDragBeforeTheMoveIsMeasured) {
  Frame({InputEvent::TouchDown(0, kStart)});
  Frame({InputEvent::TouchMove(0, kStart + Vector2{20, 0})});
  Frame({InputEvent::TouchMove(0, kStart + Vector2{120, 0})});
  // The event system delivers the last movement as a drag while the finger is already up, and
  // then the release over the handle, which is no click.
  Frame({InputEvent::TouchUp(0, kStart + Vector2{220, 0})});
  EXPECT_EQ(actions, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
  EXPECT_NEAR(button->dragPixelDistance().x, 100.0f, 1e-3f);
  EXPECT_NEAR(button->dragDuration(), 0.3f, 1e-4f);
}

TEST_F(DraggableButtonTest, ClicksCountOnlyWhenNoDragIsInProgress) {
  Frame({InputEvent::TouchDown(0, kStart)});
  Frame({InputEvent::TouchUp(0, kStart)});
  EXPECT_EQ(actions, (std::vector<std::string>{"click"}));

  // A click delivered in the middle of a drag calls nothing.
  actions.clear();
  Frame({InputEvent::TouchDown(0, kStart)});
  Frame({InputEvent::TouchMove(0, kStart + Vector2{50, 0})});
  Engine::PointerEvent click;
  button->OnPointerClick(click);
  EXPECT_EQ(actions, (std::vector<std::string>{"begin", "drag"}));
}

TEST_F(DraggableButtonTest, AbsentActionsAreSkipped) {
  button->onBeginDrag = nullptr;
  button->onDrag = nullptr;
  button->onEndDrag = nullptr;
  button->onClick = nullptr;
  Swipe({216, 0}, 3);
  EXPECT_TRUE(button->isQuickDragX());
  Frame({InputEvent::TouchDown(0, kStart)});
  Frame({InputEvent::TouchUp(0, kStart)});
  EXPECT_FALSE(button->isDragging());
  EXPECT_TRUE(log_.OfType(Engine::LogType::Exception).empty());
}

}  // namespace
