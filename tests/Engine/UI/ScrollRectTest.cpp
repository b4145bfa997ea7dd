#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIDriver.h"
#include "UIFixture.h"

namespace {

using Engine::ScrollRect;
using Engine::Vector2;

// A 400 x 400 view at the screen centre over a list 1200 tall that starts at its top.
class ScrollViews : public Testing::UIFixture {
 protected:
  ScrollViews() {
    auto& canvas = MakeCanvas("Canvas");
    auto& view = MakeImage("View", canvas.transform(), {360, 640}, {400, 400});
    view.gameObject().AddComponent<Engine::RectMask>();
    scroll_ = &view.gameObject().AddComponent<ScrollRect>();
    content_ = &Engine::RectTransform::Of(Engine::GameObject::Create("Content", &view.transform()));
    content_->SetAnchorMin({0.5f, 1});
    content_->SetAnchorMax({0.5f, 1});
    content_->SetPivot({0.5f, 1});
    content_->SetAnchoredPosition({0, 0});
    content_->SetSizeDelta({400, 1200});
    scroll_->SetContent(content_);
    scroll_->SetHorizontal(false);
    scroll_->onValueChanged().AddForever([this](Vector2 p) { changes_.push_back(p); });
    StepFrame();
  }

  void Drag(Vector2 from, Vector2 to, int frames) {
    runtime().StartRoutine(Engine::UIDriver::Drag(from, to, frames));
    StepFrames(frames + 1);
  }
  float ContentY() const { return content_->anchoredPosition().y; }

  ScrollRect* scroll_ = nullptr;
  Engine::RectTransform* content_ = nullptr;
  std::vector<Vector2> changes_;
};

TEST_F(ScrollViews, InertiaGlidesOnAfterTheDragAndComesToRest) {
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1.0f);
  Drag({360, 500}, {360, 600}, 4);
  // The first 25 px only crossed the drag threshold; the release frame already glides a little.
  const float released = ContentY();
  EXPECT_GE(released, 75.0f);
  EXPECT_LT(released, 100.0f);
  EXPECT_GT(scroll_->velocity().y, 100.0f);
  EXPECT_FALSE(scroll_->isDragging());

  StepSeconds(0.5);
  const float gliding = ContentY();
  EXPECT_GT(gliding, released);
  StepSeconds(5);
  const float rest = ContentY();
  EXPECT_GT(rest, gliding);
  EXPECT_LT(rest, 800.0f);
  EXPECT_EQ(scroll_->velocity(), (Vector2{0, 0}));
  const std::size_t reports = changes_.size();
  StepFrames(10);
  EXPECT_EQ(ContentY(), rest);
  EXPECT_EQ(changes_.size(), reports);
  // The reports followed the content down the list.
  EXPECT_NEAR(changes_.back().y, 1.0f - rest / 800.0f, 1e-4f);
  EXPECT_FLOAT_EQ(changes_.back().x, 0.0f);  // not scrollable sideways: content no wider than the view
}

TEST_F(ScrollViews, ClampedContentStopsExactlyAtItsEnd) {
  scroll_->SetMovementType(ScrollRect::MovementType::Clamped);
  Drag({360, 450}, {360, 830}, 3);
  float highest = 0.0f;
  for (int i = 0; i < 300; ++i) {
    StepFrame();
    highest = std::max(highest, ContentY());
  }
  EXPECT_FLOAT_EQ(highest, 800.0f);
  EXPECT_FLOAT_EQ(ContentY(), 800.0f);
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0.0f);
  EXPECT_EQ(scroll_->velocity(), (Vector2{0, 0}));

  // Dragging on past the end moves nothing.
  Drag({360, 450}, {360, 650}, 2);
  EXPECT_FLOAT_EQ(ContentY(), 800.0f);
}

TEST_F(ScrollViews, ElasticContentStretchesPastItsEdgeAndSpringsBack) {
  // Pulling the top of the list down: 150 px of finger past the edge show as a shorter stretch.
  Drag({360, 700}, {360, 500}, 4);
  const float stretched = ContentY();
  EXPECT_LT(stretched, -30.0f);
  EXPECT_GT(stretched, -150.0f);
  StepSeconds(1);
  EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
  EXPECT_EQ(scroll_->velocity(), (Vector2{0, 0}));
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 1.0f, 1e-5f);
}

TEST_F(ScrollViews, WithoutInertiaTheContentStopsWithTheFinger) {
  scroll_->SetInertia(false);
  Drag({360, 450}, {360, 650}, 4);
  const float released = ContentY();
  StepFrames(30);
  EXPECT_EQ(ContentY(), released);
  EXPECT_EQ(scroll_->velocity(), (Vector2{0, 0}));
}

TEST_F(ScrollViews, NormalizedPositionPlacesTheContent) {
  struct Case {
    float normalized;
    float contentY;
  };
  for (const Case c : std::vector<Case>{{0.0f, 800.0f}, {0.25f, 600.0f}, {1.0f, 0.0f}}) {
    scroll_->SetVerticalNormalizedPosition(c.normalized);
    EXPECT_NEAR(ContentY(), c.contentY, 1e-3f) << c.normalized;
    EXPECT_NEAR(scroll_->verticalNormalizedPosition(), c.normalized, 1e-5f);
  }
  // Sideways the content is no wider than the view, so there is nothing to scroll.
  scroll_->SetHorizontal(true);
  scroll_->SetHorizontalNormalizedPosition(0.7f);
  EXPECT_FLOAT_EQ(content_->anchoredPosition().x, 0.0f);
}

}  // namespace
