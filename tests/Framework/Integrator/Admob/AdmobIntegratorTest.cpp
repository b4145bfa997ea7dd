/*
 * Checks that repeated Init calls start the ad network a single time and that a build other than
 * Development registers no test devices.
 */
#include <gtest/gtest.h>

#include <string>

#include "Framework/Integrator/Admob/AdmobIntegrator.h"
#include "Sdk/AdNetwork/MobileAds.h"
#include "support/EngineFixture.h"

namespace {

using Halvex::Framework::Integrator::Admob::AdmobIntegrator;
using Sdk::AdNetwork::MobileAds;

class AdmobIntegratorTest : public Testing::EngineFixture {
 protected:
  // The network's counters and configuration are static, so they are reset to keep an earlier
  // test's start out of InitializeCount.
  void SetUp() override { MobileAds::Reset(); }
};

TEST_F(AdmobIntegratorTest, StartsTheNetworkOnceAndThisBuildRegistersNoTestDevice) {
  AdmobIntegrator::Instance().Init();
  AdmobIntegrator::Instance().Init();
  EXPECT_TRUE(AdmobIntegrator::Instance().IsInitialized());
  EXPECT_EQ(MobileAds::InitializeCount(), 1);
  EXPECT_TRUE(MobileAds::CurrentRequestConfiguration().testDeviceIds.empty())
      << "only Development builds may ask for test ads";
  StepFrames(2);  // the network's completion arrives and changes nothing
  EXPECT_EQ(MobileAds::InitializeCount(), 1);
}

}  // namespace
