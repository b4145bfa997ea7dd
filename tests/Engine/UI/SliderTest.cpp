/*
 * Checks how a slider turns its value into a layout and a touch back into a value. The fixture
 * wires a fill and a handle into the slider and records its change reports in reports_. The tests
 * set the value, range or direction directly, or send pointer events at screen pixels, then
 * compare the value, the anchors and the reports. Reports pile up in order, so a test clears them
 * before a step it wants to check alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Engine/UI/Slider.h"
#include "UIFixture.h"

namespace {

using Engine::RectTransform;
using Engine::Slider;
using Engine::TouchPhase;
using Engine::Vector2;

// A slider 200 x 20 at the screen centre: the track runs from x 260 to 460.
class Sliders : public Testing::UIFixture {
 protected:
  Sliders() {
    auto& canvas = MakeCanvas("Canvas");
    auto& background = MakeImage("Slider", canvas.transform(), {360, 640}, {200, 20});
    slider_ = &background.gameObject().AddComponent<Slider>();
    auto& fillArea = Stretched("Fill Area", background.transform());
    fill_ = &Stretched("Fill", fillArea.transform());
    auto& handleArea = Stretched("Handle Slide Area", background.transform());
    handle_ = &RectTransform::Of(Engine::GameObject::Create("Handle", &handleArea.transform()));
    handle_->SetSizeDelta({20, 20});
    handle_->gameObject().AddComponent<Engine::Image>();
    slider_->SetFillRect(fill_);
    slider_->SetHandleRect(handle_);
    // Subscribed last, so changes made while the rects are wired up stay out of reports_.
    slider_->onValueChanged().AddForever([this](float v) { reports_.push_back(v); });
  }

  // Anchors on the parent's opposite corners with a zero size delta give the rect its parent's
  // size, so the handle area spans the full 200 px track.
  static RectTransform& Stretched(const std::string& name, Engine::Transform& parent) {
    auto& rect = RectTransform::Of(Engine::GameObject::Create(name, &parent));
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
  }
  float HandleCentreX() const {
    const auto corners = handle_->GetWorldCorners();
    return (corners[0].x + corners[2].x) / 2;
  }

  Slider* slider_ = nullptr;
  RectTransform* fill_ = nullptr;
  RectTransform* handle_ = nullptr;
  std::vector<float> reports_;
};

TEST_F(Sliders, WholeNumbersSnapHalvesToEvenAndOnlyChangesAreReported) {
  slider_->SetMaxValue(10);
  slider_->SetWholeNumbers(true);
  struct Case {
    float set;
    float value;
    bool reported;
  };
  // The cases run in order, each from the value the last one left: 4.4 rounds to the 4 that 3.5
  // already set, so it reports nothing. Halves go to the even neighbour, 3.5 up to 4 and 2.5 down
  // to 2, while 12 and -1 are held to the range 0 to 10.
  const std::vector<Case> cases = {
      {3.4f, 3, true}, {3.5f, 4, true}, {4.4f, 4, false}, {2.5f, 2, true}, {12, 10, true}, {-1, 0, true}, {0.2f, 0, false},
  };
  for (const auto& c : cases) {
    reports_.clear();
    slider_->SetValue(c.set);
    EXPECT_EQ(slider_->value(), c.value) << c.set;
    EXPECT_EQ(reports_, c.reported ? std::vector<float>{c.value} : std::vector<float>{}) << c.set;
  }

  slider_->SetWholeNumbers(false);
  slider_->SetValue(7.3f);
  reports_.clear();
  slider_->SetWholeNumbers(true);  // snapping the current value is a change
  EXPECT_EQ(slider_->value(), 7);
  slider_->SetMaxValue(5);  // so is a range that no longer holds it
  EXPECT_EQ(slider_->value(), 5);
  EXPECT_EQ(reports_, (std::vector<float>{7, 5}));

  reports_.clear();
  // Passing false changes the value without a report. The NaN is then ignored, so the value stays
  // 2, which is 2 / 5 = 0.4 of the range.
  slider_->SetValue(2, false);
  slider_->SetValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(slider_->value(), 2);
  EXPECT_TRUE(reports_.empty());
  EXPECT_FLOAT_EQ(slider_->normalizedValue(), 0.4f);
}

TEST_F(Sliders, FillAndHandleFollowTheValueInEachDirection) {
  struct Case {
    Slider::Direction direction;
    Vector2 fillMin, fillMax, handleMin, handleMax;
  };
  const std::vector<Case> cases = {
      {Slider::Direction::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0}, {0.25f, 0}},
      {Slider::Direction::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0}, {0.75f, 0}},
      {Slider::Direction::BottomToTop, {0, 0}, {1, 0.25f}, {0, 0.25f}, {0, 0.25f}},
      {Slider::Direction::TopToBottom, {0, 0.75f}, {1, 1}, {0, 0.75f}, {0, 0.75f}},
  };
  slider_->SetValue(0.25f);
  for (const auto& c : cases) {
    // Resetting the anchors keeps those set for the previous direction out of this case. Reversed
    // directions measure from the far end: 1 - 0.25 = 0.75.
    fill_->SetAnchorMin({0, 0});
    fill_->SetAnchorMax({1, 1});
    handle_->SetAnchorMin({0, 0});
    handle_->SetAnchorMax({0, 0});
    slider_->SetDirection(c.direction);
    EXPECT_EQ(fill_->anchorMin(), c.fillMin) << static_cast<int>(c.direction);
    EXPECT_EQ(fill_->anchorMax(), c.fillMax) << static_cast<int>(c.direction);
    EXPECT_EQ(handle_->anchorMin(), c.handleMin) << static_cast<int>(c.direction);
    EXPECT_EQ(handle_->anchorMax(), c.handleMax) << static_cast<int>(c.direction);
  }
}

TEST_F(Sliders, PressingAndDraggingAlongTheTrackSetTheValue) {
  slider_->SetMaxValue(4);
  slider_->SetWholeNumbers(true);
  // A press on the track jumps there; the drag follows from the first pixel.
  events_->ProcessPointer(0, {410, 640}, TouchPhase::Began);
  // (410 - 260) / 200 = 0.75 of the track, and 0.75 * 4 = 3.
  EXPECT_EQ(slider_->value(), 3);
  events_->ProcessPointer(0, {414, 640}, TouchPhase::Moved);
  EXPECT_EQ(slider_->value(), 3);
  events_->ProcessPointer(0, {420, 640}, TouchPhase::Moved);
  EXPECT_EQ(slider_->value(), 3);
  events_->ProcessPointer(0, {300, 700}, TouchPhase::Moved);  // off the slider still drags it
  // (300 - 260) / 200 * 4 = 0.8, which rounds to 1; the y of 700 plays no part on a horizontal
  // track.
  EXPECT_EQ(slider_->value(), 1);
  events_->ProcessPointer(0, {100, 700}, TouchPhase::Ended);
  EXPECT_EQ(slider_->value(), 0);
  EXPECT_EQ(reports_, (std::vector<float>{3, 1, 0}));
  EXPECT_FLOAT_EQ(HandleCentreX(), 260);

  // Grabbing the handle off its centre moves it by the finger's travel, without a jump.
  slider_->SetWholeNumbers(false);
  slider_->SetMaxValue(1);
  slider_->SetValue(0.5f);
  reports_.clear();
  // At 0.5 the handle's centre is at x 360, so this press lands 5 px right of it. The drag keeps
  // that offset: 385 - 5 = 380, and (380 - 260) / 200 = 0.6.
  events_->ProcessPointer(0, {365, 640}, TouchPhase::Began);
  EXPECT_TRUE(reports_.empty());
  events_->ProcessPointer(0, {385, 640}, TouchPhase::Moved);
  events_->ProcessPointer(0, {385, 640}, TouchPhase::Ended);
  EXPECT_NEAR(slider_->value(), 0.6f, 1e-5f);
  EXPECT_NEAR(HandleCentreX(), 380, 1e-3f);

  slider_->SetInteractable(false);
  // Would set the value to 0.05 if the slider still took presses.
  Tap({270, 640});
  EXPECT_NEAR(slider_->value(), 0.6f, 1e-5f);
}

}  // namespace
