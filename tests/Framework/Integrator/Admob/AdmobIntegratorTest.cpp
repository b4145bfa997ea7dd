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
  void SetUp() override { MobileAds::Reset(); }
};

TEST_F(AdmobIntegratorTest, StartsTheNetworkOnceWithTheTestDeviceRegisteredFirst) {
  AdmobIntegrator::Instance().Init();
  AdmobIntegrator::Instance().Init();
  EXPECT_TRUE(AdmobIntegrator::Instance().IsInitialized());
  EXPECT_EQ(MobileAds::InitializeCount(), 1);
  ASSERT_EQ(MobileAds::CurrentRequestConfiguration().testDeviceIds.size(), 1u);
  const std::string& id = MobileAds::CurrentRequestConfiguration().testDeviceIds.front();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789ABCDEF"), std::string::npos) << id;
  StepFrames(2);  // the network's completion arrives and changes nothing
  EXPECT_EQ(MobileAds::InitializeCount(), 1);
}

}  // namespace
