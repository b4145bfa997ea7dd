#pragma once
// The account tests' surroundings: the online fixture, a recorder of what one manager's
// callbacks and events reported, and analytics sending to the engine's service only.
#include <optional>
#include <string>
#include <vector>

#include "Framework/Package/Account/AccountManager.h"
#include "Sdk/EngineServices/Analytics.h"
#include "tests/Framework/Integrator/OnlineFixture.h"

namespace Testing {

using Halvex::Framework::Account::AccountManager;
using Halvex::Framework::Account::ExtraInformation;
using Halvex::Framework::Account::Vendor;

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

class AccountManagerTest : public OnlineFixture {
 protected:
  AccountManagerTest() {
    Sdk::EngineServices::Analytics::Reset();
    const std::string off = R"({"sandbox":{"enableInitialize":false,"enableSendEvent":false},)"
                            R"("production":{"enableInitialize":false,"enableSendEvent":false}})";
    const std::string on = R"({"sandbox":{"enableInitialize":true,"enableSendEvent":true},)"
                           R"("production":{"enableInitialize":true,"enableSendEvent":true}})";
    WriteSettings("Analytic/AnalyticConfig", R"({"adjustAnalytic":)" + off + R"(,"appsflyerAnalytic":)" + off +
                                                 R"(,"drelkAnalytic":)" + off + R"(,"facebookAnalytic":)" + off +
                                                 R"(,"firebaseAnalytic":)" + off + R"(,"gameAnalytic":)" + off +
                                                 R"(,"engineAnalytic":)" + on + "}");
  }

  /// The account events that reached the engine's analytics service, in order.
  static std::vector<std::string> AccountEvents() {
    std::vector<std::string> names;
    for (const auto& event : Sdk::EngineServices::Analytics::Events()) {
      if (event.name.rfind("qvr.account.", 0) == 0) names.push_back(event.name);
    }
    return names;
  }

  void Watch(AccountManager& accounts) {
    subscriptions_.push_back(accounts.OnLogin().Add([this](Vendor) { recorder_.order.push_back("OnLogin"); }));
    subscriptions_.push_back(accounts.OnLogout().Add([this](Vendor) { recorder_.order.push_back("OnLogout"); }));
  }

  Recorder recorder_;
  std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Testing
