/*
 * Drives the shared Facebook integrator through start-up and checks when the SDK is started, when
 * the app is activated and when waiting actions run. The tests script the SDK first, then call the
 * integrator and step frames, and read the SDK's own counters, which the fixture puts back to
 * their defaults beforehand.
 */
#include "Framework/Integrator/Facebook/FacebookIntegrator.h"

#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Sdk/SocialNetwork/SocialSdk.h"
#include "tests/Framework/Integrator/OnlineFixture.h"

namespace {

using Halvex::Framework::Integrator::Facebook::FacebookIntegrator;
using Sdk::SocialNetwork::SocialSdk;

class FacebookIntegratorTest : public Testing::OnlineFixture {
 protected:
  static FacebookIntegrator& Integrator() { return FacebookIntegrator::Instance(); }
};

TEST_F(FacebookIntegratorTest, InitStartsTheSdkOnceAndActivatesTheAppWhenItIsUp) {
  SocialSdk::SetInitLatency(0.5f);
  int ran = 0;
  Integrator().CallWhenReady([&ran] { ++ran; });  // initialises on the way
  Integrator().Init();
  EXPECT_TRUE(Integrator().IsInitialized());
  EXPECT_FALSE(Integrator().IsReady());
  EXPECT_EQ(SocialSdk::InitCount(), 1);
  EXPECT_EQ(SocialSdk::ActivateAppCount(), 0);

  // 0.4 s falls short of the 0.5 s latency, so the action must still be waiting here.
  StepSeconds(0.4);
  EXPECT_EQ(ran, 0);
  ASSERT_TRUE(StepUntil([] { return FacebookIntegrator::Instance().IsReady(); }));
  EXPECT_EQ(SocialSdk::ActivateAppCount(), 1);
  EXPECT_EQ(ran, 0) << "the waiting action runs one frame after the SDK is seen ready";
  StepFrame();
  EXPECT_EQ(ran, 1);

  Integrator().CallWhenReady([&ran] { ++ran; });
  EXPECT_EQ(ran, 2) << "once ready, in the caller's frame";
  EXPECT_EQ(SocialSdk::InitCount(), 1);
}

TEST_F(FacebookIntegratorTest, AnSdkStartedElsewhereIsNeitherStartedNorActivatedAgain) {
  SocialSdk::Init(nullptr);
  // Init finds the SDK already up, so the integrator is ready without a single frame being
  // stepped.
  Integrator().Init();
  EXPECT_TRUE(Integrator().IsReady());
  EXPECT_EQ(SocialSdk::InitCount(), 1);
  EXPECT_EQ(SocialSdk::ActivateAppCount(), 0);
}

}  // namespace
