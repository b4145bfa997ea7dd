/*
 * Checks that a driven click behaves like a real touch: it reaches whatever is on top at the
 * widget's position and returns true only if the intended widget took it. Buttons count their
 * clicks in integers owned by each test, and failed clicks are also checked through the log.
 */
#include <gtest/gtest.h>

#include "Engine/UI/Button.h"
#include "Engine/UI/UIDriver.h"
#include "UIFixture.h"

namespace {

using Engine::Button;
using Engine::UIDriver;

class UIDriving : public Testing::UIFixture {
 protected:
  // The counter is captured by reference, so it must outlive the last click on the button.
  Button& MakeButton(const std::string& name, Engine::Transform& parent, Engine::Vector2 center, int& clicks) {
    auto& button = MakeImage(name, parent, center, {100, 60}).gameObject().AddComponent<Button>();
    button.onClick().AddForever([&clicks] { ++clicks; });
    return button;
  }
};

TEST_F(UIDriving, ClicksAWidgetFoundByItsPath) {
  int clicks = 0;
  auto& canvas = MakeCanvas("Main Canvas");
  // The page covers the whole 720 x 1280 canvas, so positions inside it equal screen positions.
  auto& page = MakeRect("Page", canvas.transform(), {360, 640}, {720, 1280});
  MakeButton("Play", page.transform(), {360, 200}, clicks);
  auto& kept = MakeCanvas("Sync Canvas", 10);
  Engine::Object::DontDestroyOnLoad(kept.gameObject());
  int keptClicks = 0;
  MakeButton("Retry", kept.transform(), {600, 1200}, keptClicks);

  EXPECT_TRUE(UIDriver::Click("Main Canvas/Page/Play"));
  EXPECT_TRUE(UIDriver::Click("Sync Canvas/Retry"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(keptClicks, 1);
  EXPECT_EQ(UIDriver::Find("Main Canvas/Page")->Name(), "Page");
  EXPECT_EQ(UIDriver::Find("Main Canvas/Nothing"), nullptr);

  EXPECT_FALSE(UIDriver::Click("Main Canvas/Page/Missing"));
  EXPECT_TRUE(log_.Contains("nothing to click at 'Main Canvas/Page/Missing'"));
}

TEST_F(UIDriving, AClickGoesWhereAFingerWouldAndSaysWhenSomethingElseTookIt) {
  int clicks = 0;
  int coverClicks = 0;
  auto& canvas = MakeCanvas("Canvas");
  auto& play = MakeButton("Play", canvas.transform(), {360, 200}, clicks);
  auto& popup = MakeCanvas("Popup", 5);
  MakeButton("Cover", popup.transform(), {360, 200}, coverClicks);

  // The popup sorts above the canvas (5 over 0), so the click is still delivered, but to the
  // cover.
  EXPECT_FALSE(UIDriver::Click(play.gameObject()));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(coverClicks, 1);
  EXPECT_TRUE(log_.Contains("landed on 'Cover'"));

  popup.SetEnabled(false);
  EXPECT_TRUE(UIDriver::Click(play.gameObject()));
  EXPECT_EQ(clicks, 1);

  play.gameObject().SetActive(false);
  EXPECT_FALSE(UIDriver::Click(play.gameObject()));
  EXPECT_EQ(clicks, 1);

  Engine::Object::Destroy(events_->gameObject());
  StepFrame();
  // Play is active again, so the lack of an event system is what makes this click fail. The
  // events_ pointer must not be used after its object is destroyed.
  play.gameObject().SetActive(true);
  EXPECT_FALSE(UIDriver::Click(play.gameObject()));
  EXPECT_TRUE(log_.Contains("no event system"));
}

}  // namespace
