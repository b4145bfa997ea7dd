/*
 * Proves that an integrator runs its SDK step and then its debug step a single time, however often
 * Init is called, even from inside InitSDK. The probe logs both hooks in one list, so a single
 * comparison covers order and count.
 */
#include "Framework/Package/Core/BaseIntegrator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Halvex::Framework::Core {
namespace {

class ProbeIntegrator : public BaseIntegrator<ProbeIntegrator> {
 public:
  std::vector<std::string> calls;
  bool initialisedDuringSDK = false;

 protected:
  void InitSDK() override {
    calls.push_back("InitSDK");
    // Sampled inside the hook because the flag must already be up here for the nested Init to
    // return early.
    initialisedDuringSDK = IsInitialized();
    // A vendor callback that asks again while the SDK starts must not start it twice.
    Init();
  }
  void InitDebug() override { calls.push_back("InitDebug"); }
};

TEST(BaseIntegratorTest, InitRunsSdkThenDebugOnce) {
  ProbeIntegrator& integrator = ProbeIntegrator::Instance();
  EXPECT_EQ(&integrator, &ProbeIntegrator::Instance());
  EXPECT_FALSE(integrator.IsInitialized());
  EXPECT_TRUE(integrator.calls.empty());

  integrator.Init();
  integrator.Init();

  EXPECT_TRUE(integrator.IsInitialized());
  EXPECT_TRUE(integrator.initialisedDuringSDK);
  EXPECT_EQ(integrator.calls, (std::vector<std::string>{"InitSDK", "InitDebug"}));
}

}  // namespace
}  // namespace Halvex::Framework::Core
