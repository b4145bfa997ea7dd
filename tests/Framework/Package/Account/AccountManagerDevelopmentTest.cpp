/*
 * Exercises the account manager with the simulated Google Play account, which answers requests
 * about one second after they are made. The tests step time to just before and just after that
 * second, then look at the callbacks, the stored progress and the analytics events. Two sources of
 * truth are kept apart: the cache, which survives a restart, and the live account, which does not.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Account/AccountManager.h"
#include "Framework/Package/Core/QVR.h"
#include "tests/Framework/Package/Account/AccountFixture.h"

// The simulated account exists in Development (and ReleaseTest) builds only.
namespace {

using Halvex::Framework::Account::AccountProfile;
using Halvex::Framework::Core::QVR;
using Testing::AccountManager;
using Testing::AccountManagerTest;
using Testing::Recorder;
using Testing::Vendor;

TEST_F(AccountManagerTest, TheSimulatedLoginAnswersAfterOneSecondAndIsCachedAcrossRestarts) {
  AccountManager& accounts = QVR::Account();
  accounts.Init();
  accounts.Init();  // no second integrator, no second relay
  // Subscribed before the login so that the recorder sees the callback and the event in their real
  // order.
  Watch(accounts);
  ASSERT_TRUE(accounts.Login(Vendor::GooglePlay, recorder_.OnLoggedIn()));
  StepSeconds(0.9);
  EXPECT_TRUE(recorder_.logins.empty());
  // 0.9 s and then 1.1 s in total bracket the one-second answer.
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
  // The whole stored string is compared, so renaming or reordering a field fails here. Such a
  // change would also affect progress already saved on players' devices. Vendors that never logged
  // in are stored too, with an empty ID.
  EXPECT_EQ(Engine::PlayerPrefs::GetString("_Account_Progress_"),
            R"({"halvex":{"isLoggedIn":false,"accountID":""},"facebook":{"isLoggedIn":false,"accountID":""},)"
            R"("googlePlay":{"isLoggedIn":true,"accountID":"test_id"}})");

  // A new launch: the cache answers at once, the simulated account starts logged out.
  Engine::PlayerPrefs::Close();
  AccountManager relaunched;
  relaunched.Init();
  EXPECT_TRUE(relaunched.HasLoggedIn(Vendor::GooglePlay));
  EXPECT_EQ(relaunched.GetAccountId(Vendor::GooglePlay), "test_id");
  // HasLoggedIn and GetAccountId answer from the cache, IsLoggedIn from the account itself, so the
  // two can disagree until the player logs in again.
  EXPECT_FALSE(relaunched.IsLoggedIn(Vendor::GooglePlay));
}

TEST_F(AccountManagerTest, TheSimulatedAccountAnswersTheProfileAfterOneSecondAndHasNoPicture) {
  AccountManager& accounts = QVR::Account();
  accounts.Init();
  ASSERT_TRUE(accounts.Login(Vendor::GooglePlay, recorder_.OnLoggedIn()));
  // The login has to finish before the profile and picture are asked for.
  StepSeconds(1.1);
  EXPECT_EQ(AccountEvents(), (std::vector<std::string>{"qvr.account.login.google"}));
  std::vector<AccountProfile> profiles;
  std::vector<bool> pictures;
  ASSERT_TRUE(accounts.GetAccountProfile(Vendor::GooglePlay, [&](Vendor, bool ok, const AccountProfile& profile) {
    // A failed answer is dropped, so the size check further down also proves that the request
    // succeeded.
    if (ok) profiles.push_back(profile);
  }));
  // Stores false only when the request failed and no image came with it; the single false expected
  // below thus stands for exactly one clean failure.
  ASSERT_TRUE(accounts.GetAccountPicture(Vendor::GooglePlay, 50, 50,
                                         [&](Vendor, bool ok, const auto& picture) { pictures.push_back(ok || picture); }));
  StepSeconds(0.9);
  EXPECT_TRUE(profiles.empty());
  StepSeconds(0.2);
  ASSERT_EQ(profiles.size(), 1u);
  EXPECT_EQ(profiles[0].Id, "test_id");
  EXPECT_EQ(profiles[0].GetProfileString(),
            "Name : test_name\nFirst Name : test_firstname\nLast Name : test_lastname\nAge : test_age\n"
            "Gender : test_gender\nEmail : test_email\nPicture : ");
  EXPECT_EQ(pictures, (std::vector<bool>{false}));

  ASSERT_TRUE(accounts.Logout(Vendor::GooglePlay, nullptr));
  // Logout takes its second too, and its event is sent even though no callback was given.
  StepSeconds(1.1);
  EXPECT_EQ(AccountEvents(), (std::vector<std::string>{"qvr.account.login.google", "qvr.account.logout.google"}));
}

}  // namespace
