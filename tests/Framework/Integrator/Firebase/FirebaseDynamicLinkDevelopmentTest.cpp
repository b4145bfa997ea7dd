// The mobile back end's dynamic links, as a Development build logs them.
#include <gtest/gtest.h>

#include "Framework/Integrator/Firebase/FirebaseIntegrator.h"
#include "Sdk/MobileBackend/DynamicLinks.h"
#include "tests/Framework/Integrator/OnlineFixture.h"

namespace {

using Halvex::Framework::Integrator::Firebase::FirebaseIntegrator;
namespace Backend = Sdk::MobileBackend;

class FirebaseDynamicLinkTest : public Testing::OnlineFixture {};

TEST_F(FirebaseDynamicLinkTest, ALinkIsLoggedAsReceivedOnceTheGateIsOpen) {
  FirebaseIntegrator::Instance().Init();
  // Delivered while start-up is still under way. The last check shows that this link is not only
  // missed now but also not replayed once the gate opens.
  Backend::DynamicLinks::DeliverLink("https://pyrel.page.link/early");
  ASSERT_TRUE(StepUntil([] { return FirebaseIntegrator::Instance().IsReady(); }));
  // Opening the gate and acting on it can be a frame apart, so one more frame passes before the
  // link that must be heard.
  StepFrame();
  Backend::DynamicLinks::DeliverLink("https://pyrel.page.link/invite?from=7&room=3");
  EXPECT_TRUE(log_.Contains("Received dynamic link https://pyrel.page.link/invite?from=7&room=3"));
  EXPECT_FALSE(log_.Contains("early")) << "nothing listens before the gate opens";
}

}  // namespace
