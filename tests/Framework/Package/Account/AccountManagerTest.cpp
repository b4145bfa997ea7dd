#include "Framework/Package/Account/AccountManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Core/QVR.h"
#include "Sdk/SocialNetwork/SocialSdk.h"
#include "tests/Framework/Integrator/OnlineFixture.h"

namespace {

using Halvex::Framework::Account::AccountManager;
using Halvex::Framework::Account::ExtraInformation;
using Halvex::Framework::Account::Vendor;
using Halvex::Framework::Core::QVR;
using Sdk::SocialNetwork::SocialSdk;

/// What the callbacks and events of one manager reported, in order.
struct Recorder {
  struct LoggedIn {
    Vendor vendor;
    bool isLoggedIn;
    std::string accountID;
    std::optional<ExtraInformation> extra;
  };
  std::vector<LoggedIn> logins;
  std::vector<std::string> order;

  auto OnLoggedIn() {
    return [this](Vendor vendor, bool isLoggedIn, const std::string& id, const std::optional<ExtraInformation>& extra) {
      logins.push_back({vendor, isLoggedIn, id, extra});
      order.push_back("callback");
    };
  }
};

class AccountManagerTest : public Testing::OnlineFixture {
 protected:
  void Watch(AccountManager& accounts) {
    subscriptions_.push_back(accounts.OnLogin().Add([this](Vendor) { recorder_.order.push_back("OnLogin"); }));
    subscriptions_.push_back(accounts.OnLogout().Add([this](Vendor) { recorder_.order.push_back("OnLogout"); }));
  }

  Recorder recorder_;
  std::vector<Engine::Subscription> subscriptions_;
};

TEST_F(AccountManagerTest, BeforeInitNothingLogsInAndTheCacheIsEmpty) {
  AccountManager& accounts = QVR::Account();
  EXPECT_FALSE(accounts.IsInitialized());
  EXPECT_FALSE(accounts.Login(Vendor::GooglePlay, recorder_.OnLoggedIn()));
  EXPECT_FALSE(accounts.Logout(Vendor::GooglePlay, [](Vendor) {}));
  EXPECT_FALSE(accounts.HasLoggedIn(Vendor::GooglePlay));
  EXPECT_EQ(accounts.GetAccountId(Vendor::GooglePlay), "");
  StepSeconds(2);
  EXPECT_TRUE(recorder_.logins.empty());
}

TEST_F(AccountManagerTest, TheSimulatedLoginAnswersAfterOneSecondAndIsCachedAcrossRestarts) {
  AccountManager& accounts = QVR::Account();
  accounts.Init();
  accounts.Init();  // no second integrator, no second relay
  Watch(accounts);
  ASSERT_TRUE(accounts.Login(Vendor::GooglePlay, recorder_.OnLoggedIn()));
  StepSeconds(0.9);
  EXPECT_TRUE(recorder_.logins.empty());
  StepSeconds(0.2);
  ASSERT_EQ(recorder_.logins.size(), 1u);
  EXPECT_EQ(recorder_.logins[0].vendor, Vendor::GooglePlay);
  EXPECT_TRUE(recorder_.logins[0].isLoggedIn);
  EXPECT_EQ(recorder_.logins[0].accountID, "test_id");
  EXPECT_FALSE(recorder_.logins[0].extra);
  EXPECT_EQ(recorder_.order, (std::vector<std::string>{"callback", "OnLogin"}));
  EXPECT_TRUE(accounts.IsLoggedIn(Vendor::GooglePlay));
  EXPECT_TRUE(accounts.HasLoggedIn(Vendor::GooglePlay));
  EXPECT_EQ(accounts.GetAccountId(Vendor::GooglePlay), "test_id");
  EXPECT_EQ(Engine::PlayerPrefs::GetString("_Account_Progress_"),
            R"({"halvex":{"isLoggedIn":false,"accountID":""},"facebook":{"isLoggedIn":false,"accountID":""},)"
            R"("googlePlay":{"isLoggedIn":true,"accountID":"test_id"}})");

  // A new launch: the cache answers at once, the simulated account starts logged out.
  Engine::PlayerPrefs::Close();
  AccountManager relaunched;
  relaunched.Init();
  EXPECT_TRUE(relaunched.HasLoggedIn(Vendor::GooglePlay));
  EXPECT_EQ(relaunched.GetAccountId(Vendor::GooglePlay), "test_id");
  EXPECT_FALSE(relaunched.IsLoggedIn(Vendor::GooglePlay));
}

TEST_F(AccountManagerTest, TheSocialLoginAsksForTheConfiguredPermissionsAndReportsEachOutcome) {
  WriteSettings("Account/AccountConfig",
                R"({"facebookAccount":{"isEnabled":true,"loginPermissions":["email","user_friends"]}})");
  struct Case {
    const char* name;
    std::function<void()> script;
    bool loggedIn;
    std::string accountID;
  };
  // A failed login leaves the cache as it was, so the failures come before the success.
  const std::vector<Case> cases = {
      {"cancelled", [] { SocialSdk::SetLoginFails(true, ""); }, false, ""},
      {"error", [] { SocialSdk::SetLoginFails(false, "network"); }, false, ""},
      {"success", [] { SocialSdk::SetLoginSucceeds("1234567"); }, true, "1234567"},
  };
  AccountManager& accounts = QVR::Account();
  accounts.Init();
  Watch(accounts);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder_ = Recorder{};
    c.script();
    ASSERT_TRUE(accounts.Login(Vendor::Facebook, recorder_.OnLoggedIn()));
    ASSERT_TRUE(StepUntil([this] { return !recorder_.logins.empty(); }));
    EXPECT_EQ(SocialSdk::LastPermissions(), (std::vector<std::string>{"public_profile", "email", "user_friends"}));
    const Recorder::LoggedIn& login = recorder_.logins.at(0);
    EXPECT_EQ(login.vendor, Vendor::Facebook);
    EXPECT_EQ(login.isLoggedIn, c.loggedIn);
    EXPECT_EQ(login.accountID, c.accountID);
    EXPECT_EQ(login.extra.has_value(), c.loggedIn);
    const std::vector<std::string> expectedOrder =
        c.loggedIn ? std::vector<std::string>{"callback", "OnLogin"} : std::vector<std::string>{"callback"};
    EXPECT_EQ(recorder_.order, expectedOrder);
    EXPECT_EQ(accounts.HasLoggedIn(Vendor::Facebook), c.loggedIn);
    EXPECT_EQ(accounts.GetAccountId(Vendor::Facebook), c.accountID);
    EXPECT_EQ(accounts.IsLoggedIn(Vendor::Facebook), c.loggedIn);
  }
}

TEST_F(AccountManagerTest, LogoutClearsTheCacheThenCallsBackThenAnnounces) {
  AccountManager& accounts = QVR::Account();
  accounts.Init();
  ASSERT_TRUE(StepUntil([] { return SocialSdk::IsInitialized(); }));
  ASSERT_TRUE(accounts.Login(Vendor::Facebook, recorder_.OnLoggedIn()));
  ASSERT_TRUE(accounts.HasLoggedIn(Vendor::Facebook));
  recorder_.order.clear();
  Watch(accounts);

  bool cacheClearedFirst = false;
  ASSERT_TRUE(accounts.Logout(Vendor::Facebook, [&](Vendor vendor) {
    EXPECT_EQ(vendor, Vendor::Facebook);
    cacheClearedFirst = !accounts.HasLoggedIn(Vendor::Facebook);
    recorder_.order.push_back("callback");
  }));
  EXPECT_TRUE(cacheClearedFirst);
  EXPECT_EQ(recorder_.order, (std::vector<std::string>{"callback", "OnLogout"}));
  EXPECT_EQ(accounts.GetAccountId(Vendor::Facebook), "");
  EXPECT_FALSE(accounts.IsLoggedIn(Vendor::Facebook));
}

TEST_F(AccountManagerTest, ADisabledVendorHasNoIntegratorButItsCacheStillAnswers) {
  Engine::PlayerPrefs::SetString("_Account_Progress_", R"({"googlePlay":{"isLoggedIn":true,"accountID":"old"}})");
  WriteSettings("Account/AccountConfig", R"({"googleAccount":{"isEnabled":false}})");
  AccountManager& accounts = QVR::Account();
  accounts.Init();
  EXPECT_FALSE(accounts.Login(Vendor::GooglePlay, recorder_.OnLoggedIn()));
  EXPECT_FALSE(accounts.Logout(Vendor::GooglePlay, [this](Vendor) { recorder_.order.push_back("callback"); }));
  EXPECT_FALSE(accounts.IsLoggedIn(Vendor::GooglePlay));
  EXPECT_TRUE(accounts.HasLoggedIn(Vendor::GooglePlay));
  EXPECT_EQ(accounts.GetAccountId(Vendor::GooglePlay), "old");
  StepSeconds(2);
  EXPECT_TRUE(recorder_.logins.empty());
  EXPECT_TRUE(recorder_.order.empty());

  // The maker's own login starts but never answers.
  EXPECT_TRUE(accounts.Login(Vendor::Halvex, recorder_.OnLoggedIn()));
  StepSeconds(2);
  EXPECT_TRUE(recorder_.logins.empty());
}

}  // namespace
