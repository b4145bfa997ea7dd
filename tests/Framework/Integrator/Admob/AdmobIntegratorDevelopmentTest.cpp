// The ad network's test devices, as a Development build registers them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Integrator/Admob/AdmobIntegrator.h"
#include "Framework/Package/Analytic/MonetisationFixture.h"
#include "Sdk/AdNetwork/MobileAds.h"

namespace {

using Halvex::Framework::Integrator::Admob::AdmobIntegrator;
using Sdk::AdNetwork::MobileAds;

class AdmobIntegratorDevelopmentTest : public Testing::MonetisationFixture {};

// The settings have to be written before Init runs. The one id listed there must come back as the
// network's whole list of test devices, and the network must have been initialised exactly once.
TEST_F(AdmobIntegratorDevelopmentTest, TheTestDevicesComeFromTheSettingsBeforeTheNetworkStarts) {
  WriteSettings("Admob/AdmobConfig", R"({"testDeviceIds": ["0A1B2C3D4E5F60718293A4B5C6D7E8F9"]})");
  AdmobIntegrator::Instance().Init();
  EXPECT_EQ(MobileAds::CurrentRequestConfiguration().testDeviceIds,
            std::vector<std::string>{"0AABAD0EA6FE83A1A5827EDAC7E109E5"});
  EXPECT_EQ(MobileAds::InitializeCount(), 1);
}

}  // namespace
