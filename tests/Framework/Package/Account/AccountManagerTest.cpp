/*
 * Covers the account manager as a Release build runs it: logging in and out, the cache kept in
 * PlayerPrefs, and the profile and picture requests sent through the Facebook integrator. The
 * tests script the SDK's next answer, make the request through the manager, then check callbacks,
 * events, cached state and the queries that went out. Init must come before any login, and the
 * Facebook SDK needs time to start. Several tests wait for it first so that later calls answer
 * within the call.
 */
#include "Framework/Package/Account/AccountManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Account/Integrator/FacebookAccountIntegrator.h"
#include "Framework/Package/Core/QVR.h"
#include "Sdk/SocialNetwork/SocialSdk.h"
#include "tests/Framework/Package/Account/AccountFixture.h"

namespace {

using Halvex::Framework::Account::AccountManager;
using Halvex::Framework::Account::AccountProfile;
using Halvex::Framework::Account::Integrator::FacebookAccountIntegrator;
using Halvex::Framework::Account::ExtraInformation;
using Halvex::Framework::Account::Vendor;
using Halvex::Framework::Core::QVR;
using Sdk::SocialNetwork::SocialSdk;

using Testing::AccountManagerTest;
using Testing::Recorder;

TEST_F(AccountManagerTest, BeforeInitNothingLogsInAndTheCacheIsEmpty) {
  AccountManager& accounts = QVR::Account();
  EXPECT_FALSE(accounts.IsInitialized());
  EXPECT_FALSE(accounts.Login(Vendor::GooglePlay, recorder_.OnLoggedIn()));
  EXPECT_FALSE(accounts.Logout(Vendor::GooglePlay, [](Vendor) {}));
  EXPECT_FALSE(accounts.HasLoggedIn(Vendor::GooglePlay));
  EXPECT_EQ(accounts.GetAccountId(Vendor::GooglePlay), "");
  // Gives a refused login time to answer, to show that it was dropped and not queued until later.
  StepSeconds(2);
  EXPECT_TRUE(recorder_.logins.empty());
}

TEST_F(AccountManagerTest, TheSocialLoginAsksForTheConfiguredPermissionsAndReportsEachOutcome) {
  // The list leaves out "public_profile"; the request checked below has it in front of the
  // configured permissions.
  WriteSettings("Account/AccountConfig",
                R"({"facebookAccount":{"isEnabled":true,"loginPermissions":["email","user_friends"]}})");
  struct Case {
    // One scripted SDK outcome with what the manager must report for it. An empty accountID goes
    // with a failed login.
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
    // Assigning in place keeps the recorder's address, so the lambdas made by Watch and OnLoggedIn
    // go on writing to the right object.
    recorder_ = Recorder{};
    c.script();
    ASSERT_TRUE(accounts.Login(Vendor::Facebook, recorder_.OnLoggedIn()));
    // The first login may have to wait for the SDK to start. StepUntil checks before stepping, so
    // an answer given inside the call costs no frame.
    ASSERT_TRUE(StepUntil([this] { return !recorder_.logins.empty(); }));
    EXPECT_EQ(SocialSdk::LastPermissions(), (std::vector<std::string>{"public_profile", "email", "user_friends"}));
    const Recorder::LoggedIn& login = recorder_.logins.at(0);
    EXPECT_EQ(login.vendor, Vendor::Facebook);
    EXPECT_EQ(login.isLoggedIn, c.loggedIn);
    EXPECT_EQ(login.accountID, c.accountID);
    // Extra information comes with a successful login and is absent, not empty, after a failed
    // one.
    EXPECT_EQ(login.extra.has_value(), c.loggedIn);
    // A failed login is reported to its caller alone; the OnLogin event stays silent.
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
  // With the SDK up, Login answers inside the call, which is why the cache can be checked on the
  // line after it without stepping.
  ASSERT_TRUE(StepUntil([] { return SocialSdk::IsInitialized(); }));
  ASSERT_TRUE(accounts.Login(Vendor::Facebook, recorder_.OnLoggedIn()));
  ASSERT_TRUE(accounts.HasLoggedIn(Vendor::Facebook));
  // Drops the login's own entry, and Watch comes after it, so that the order checked below holds
  // nothing but the logout.
  recorder_.order.clear();
  Watch(accounts);

  // Starts false and is set from inside the callback, so it fails the test both when the callback
  // is skipped and when it runs before the cache is cleared.
  bool cacheClearedFirst = false;
  ASSERT_TRUE(accounts.Logout(Vendor::Facebook, [&](Vendor vendor) {
    EXPECT_EQ(vendor, Vendor::Facebook);
    cacheClearedFirst = !accounts.HasLoggedIn(Vendor::Facebook);
    recorder_.order.push_back("callback");
  }));
  // No frame is stepped, so the whole logout has to finish inside the call.
  EXPECT_TRUE(cacheClearedFirst);
  EXPECT_EQ(recorder_.order, (std::vector<std::string>{"callback", "OnLogout"}));
  EXPECT_EQ(accounts.GetAccountId(Vendor::Facebook), "");
  EXPECT_FALSE(accounts.IsLoggedIn(Vendor::Facebook));
}

TEST_F(AccountManagerTest, ADisabledVendorHasNoIntegratorButItsCacheStillAnswers) {
  // A partial record, with one vendor of the three; the manager has to load it all the same. It is
  // stored before Init so that the manager finds it.
  Engine::PlayerPrefs::SetString("_Account_Progress_", R"({"googlePlay":{"isLoggedIn":true,"accountID":"old"}})");
  WriteSettings("Account/AccountConfig", R"({"googleAccount":{"isEnabled":false}})");
  AccountManager& accounts = QVR::Account();
  accounts.Init();
  EXPECT_FALSE(accounts.Login(Vendor::GooglePlay, recorder_.OnLoggedIn()));
  EXPECT_FALSE(accounts.Logout(Vendor::GooglePlay, [this](Vendor) { recorder_.order.push_back("callback"); }));
  EXPECT_FALSE(accounts.IsLoggedIn(Vendor::GooglePlay));
  // The cache answers for a vendor even when there is no integrator to ask, so a cached login is
  // no proof that the vendor can be used.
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

/// What the profile and picture callbacks reported.
struct Answers {
  std::vector<std::string> lines;  // "profile ok <id> <name>", "picture ok 64x32", "profile failed", ...
  auto Profile() {
    return [this](Vendor, bool ok, const AccountProfile& p) {
      lines.push_back(ok ? "profile ok " + p.Id + " " + p.Name + " " + p.Email : std::string("profile failed"));
    };
  }
  auto Picture() {
    return [this](Vendor, bool ok, const std::optional<Engine::ArtImage>& image) {
      // A success without an image gets a line of its own. No test expects it, so a lost image
      // cannot pass for a real one.
      lines.push_back(!ok ? std::string("picture failed")
                          : image ? "picture ok " + std::to_string(image->width) + "x" + std::to_string(image->height)
                                  : std::string("picture ok none"));
    };
  }
};

TEST_F(AccountManagerTest, TheSocialProfileAndPictureArriveForTheLoggedInPlayerAndEachLoginIsTracked) {
  SocialSdk::SetLoginSucceeds("12345");
  AccountManager& accounts = QVR::Account();
  accounts.Init();
  ASSERT_TRUE(accounts.Login(Vendor::Facebook, recorder_.OnLoggedIn()));
  ASSERT_TRUE(StepUntil([this] { return !recorder_.logins.empty(); }));
  Answers answers;
  EXPECT_TRUE(accounts.GetAccountProfile(Vendor::Facebook, answers.Profile()));
  EXPECT_TRUE(accounts.GetAccountPicture(Vendor::Facebook, 64, 32, answers.Picture()));
  // Neither request has to answer inside the call; both must have answered after two frames, in
  // the order they were made.
  StepFrames(2);
  EXPECT_EQ(answers.lines, (std::vector<std::string>{"profile ok 12345 Pengguna Uji uji@example.com", "picture ok 64x32"}));
  // The profile is read through "/me", the picture through the ID from the login. The requested 64
  // by 32 ends up in the query as width and height.
  EXPECT_EQ(SocialSdk::GraphQueries(), (std::vector<std::string>{"/me/?fields=id,name,first_name,last_name,email,gender,picture",
                                                                  "/12345/picture?width=64&height=32"}));
  // Release builds write none of the player's data to the log.
  for (const auto& entry : log_.OfType(Engine::LogType::Log)) {
    EXPECT_EQ(entry.message.find("12345"), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find("Pengguna"), std::string::npos) << entry.message;
  }

  ASSERT_TRUE(accounts.Logout(Vendor::Facebook, nullptr));
  StepFrames(2);
  // One event for each action, although the logout had no callback.
  EXPECT_EQ(AccountEvents(), (std::vector<std::string>{"qvr.account.login.facebook", "qvr.account.logout.facebook"}));
}

TEST_F(AccountManagerTest, ProfileAndPictureRequestsThatCannotSucceedReportFailureThroughTheirCallbacks) {
  AccountManager& accounts = QVR::Account();
  accounts.Init();
  // Rules out an SDK that is still starting as the reason for the refusals below.
  ASSERT_TRUE(StepUntil([] { return SocialSdk::IsInitialized(); }));
  Answers answers;
  // Logged out: the failure is told at once, and the request never goes out.
  EXPECT_FALSE(accounts.GetAccountProfile(Vendor::Facebook, answers.Profile()));
  EXPECT_FALSE(accounts.GetAccountPicture(Vendor::Facebook, 10, 10, answers.Picture()));
  // Read without stepping, so both callbacks ran inside the calls. This differs from Login, which
  // returns false and leaves its callback uncalled.
  EXPECT_EQ(answers.lines, (std::vector<std::string>{"profile failed", "picture failed"}));
  EXPECT_TRUE(SocialSdk::GraphQueries().empty());

  ASSERT_TRUE(accounts.Login(Vendor::Facebook, nullptr));
  // The two ways a request can go wrong after it was sent: cancelled with no error text, or
  // refused with one. The calls now return true, because true means the request went out; the
  // failure arrives through the callback.
  for (const bool cancelled : {true, false}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "refused");
    Sdk::SocialNetwork::GraphResult refused;
    refused.Cancelled = cancelled;
    refused.Error = cancelled ? "" : "(#4) Application request limit reached";
    SocialSdk::SetGraphResult(refused);
    answers.lines.clear();
    EXPECT_TRUE(accounts.GetAccountProfile(Vendor::Facebook, answers.Profile()));
    EXPECT_TRUE(accounts.GetAccountPicture(Vendor::Facebook, 10, 10, answers.Picture()));
    StepFrames(2);
    EXPECT_EQ(answers.lines, (std::vector<std::string>{"profile failed", "picture failed"}));
  }
}

TEST_F(AccountManagerTest, ThePictureAddressKeepsTheAccountIdOneEncodedPathSegment) {
  struct Case {
    std::string id;
    std::string query;
  };
  // Letters, digits and "-", "_", ".", "~" pass unchanged and other bytes become % and two hex
  // digits. In "../me?x=1&y" the slash turns into %2F and the question mark into %3F, so the ID
  // can neither add a path segment nor start the query. A character outside ASCII is encoded byte
  // by byte: the two UTF-8 bytes C3 A9 give %C3%A9. An empty ID leaves an empty segment.
  const std::vector<Case> cases = {
      {"12345", "/12345/picture?width=50&height=60"},
      {"a_b-c.d~e", "/a_b-c.d~e/picture?width=50&height=60"},
      {"../me?x=1&y", "/..%2Fme%3Fx%3D1%26y/picture?width=50&height=60"},
      {"a b#c", "/a%20b%23c/picture?width=50&height=60"},
      {"\xC3\xA9", "/%C3%A9/picture?width=50&height=60"},
      {"", "//picture?width=50&height=60"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(FacebookAccountIntegrator::PictureQuery(c.id, 50, 60), c.query);
  }
}

TEST_F(AccountManagerTest, AReleaseBuildHasNoSimulatedAccount) {
  AccountManager& accounts = QVR::Account();
  accounts.Init();
  // Cleared after Init so that the message looked for below must come from the login attempt.
  log_.Clear();
  // True means that the login was started, not that an answer will follow; a caller must not wait
  // for the callback without a limit.
  EXPECT_TRUE(accounts.Login(Vendor::GooglePlay, recorder_.OnLoggedIn()));
  StepSeconds(2);
  EXPECT_TRUE(recorder_.logins.empty());
  EXPECT_FALSE(accounts.HasLoggedIn(Vendor::GooglePlay));
  EXPECT_TRUE(log_.Contains("Integrator Not Found. You are using GooglePlayGames without including its Integrator. "
                            "Please include Integrator to Initialize SDK correctly"));
}

}  // namespace
