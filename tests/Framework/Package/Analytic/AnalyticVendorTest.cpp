// What each vendor receives: names, parameters, waiting for its SDK, and the records that only
// some vendors take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Integrator/Facebook/FacebookIntegrator.h"
#include "Framework/Integrator/Firebase/FirebaseIntegrator.h"
#include "Framework/Package/Analytic/AnalyticManager.h"
#include "Framework/Package/Analytic/MonetisationFixture.h"
#include "Framework/Package/Core/QVR.h"
#include "Sdk/Attribution/AppsFlyer.h"
#include "Sdk/EngineServices/Analytics.h"
#include "Sdk/MobileBackend/Analytics.h"
#include "Sdk/MobileBackend/Auth.h"
#include "Sdk/SocialNetwork/AppEvents.h"
#include "Sdk/SocialNetwork/SocialSdk.h"

namespace {

using namespace Halvex::Framework::Analytic;
using Halvex::Framework::Core::QVR;
using Implementor::Vendor;
namespace Backend = Sdk::MobileBackend;

// Tests that need exact event counts turn the framework's default events off; the one that leaves
// them on measures from the counts taken after the first session's events.
class AnalyticVendorTest : public Testing::MonetisationFixture {
 protected:
  static AnalyticManager& Analytic() { return QVR::Analytic(); }
};

TEST_F(AnalyticVendorTest, ASendBeforeTheSdkIsReadyGoesOutLaterWithTheParametersAsTracked) {
  WriteAnalytics(false, 0, {"firebaseAnalytic", "facebookAnalytic"});
  // Both delays are set before Init, so that neither SDK is ready when the event is tracked.
  Backend::Auth::SetLatency(1.0f);
  Sdk::SocialNetwork::SocialSdk::SetInitLatency(1.0f);
  Analytic().Init();
  EventPayload payload;
  payload.Add("gold", 5);
  payload.Add("rate", 1.5f);
  payload.Add("mode", "hard");
  Analytic().TrackEvent("game.shop_buy", payload);
  // The event is still waiting at this point, so this shows that it holds its own parameters and
  // does not read the caller's payload when it is finally sent.
  payload.Add("late", 1);  // after the event was tracked
  // These frames must add up to less than the 1 s delay, or the two lists would no longer be
  // empty. The two seconds stepped further down take both SDKs past it.
  StepFrames(3);
  EXPECT_TRUE(Backend::Analytics::Events().empty());
  EXPECT_TRUE(Sdk::SocialNetwork::AppEvents::Events().empty());

  StepSeconds(2.0);
  ASSERT_EQ(Backend::Analytics::Events().size(), 1u);
  // Underscores split words just as dots do, so shop_buy becomes Shop_Buy.
  EXPECT_EQ(Backend::Analytics::Events()[0].name, "Game_Shop_Buy");
  // The back end receives whole numbers as 64-bit and fractions as double: the int 5 arrives as
  // std::int64_t and 1.5f as 1.5.
  EXPECT_EQ(Backend::Analytics::Events()[0].parameters,
            (std::vector<Backend::Parameter>{{"gold", std::int64_t{5}}, {"rate", 1.5}, {"mode", std::string("hard")}}));
  ASSERT_EQ(Sdk::SocialNetwork::AppEvents::Events().size(), 1u);
  const auto& social = Sdk::SocialNetwork::AppEvents::Events()[0];
  EXPECT_EQ(social.name, "Game_Shop_Buy");
  ASSERT_TRUE(social.parameters.has_value());
  EXPECT_EQ(social.parameters->size(), 3u) << "the key added after tracking is not sent";
  EXPECT_EQ(JournalEvents("SocialNetwork"), std::vector<std::string>{"Game_Shop_Buy"});

  // A valued event has no payload. The back end gets the number under the key "value", while the
  // social network takes it as valueToSum, apart from any parameters.
  Analytic().TrackEvent("game.speed", 2.5f);
  ASSERT_EQ(Backend::Analytics::Events().size(), 2u) << "once ready, at once";
  EXPECT_EQ(Backend::Analytics::Events()[1].parameters, (std::vector<Backend::Parameter>{{"value", 2.5}}));
  EXPECT_EQ(Sdk::SocialNetwork::AppEvents::Events()[1].valueToSum, 2.5f);
}

TEST_F(AnalyticVendorTest, VendorAddressedAndValuedEventsReachOnlyWhomTheyName) {
  WriteAnalytics(true, 0, {"appsflyerAnalytic", "engineAnalytic"});
  Analytic().Init();
  StepFrame();  // the first session's events
  // The default events are on, so the first session has already sent some. Taking the sizes here
  // keeps the checks below independent of how many there were.
  const std::size_t engineBefore = Sdk::EngineServices::Analytics::Events().size();
  const std::size_t attributionBefore = Sdk::Attribution::AppsFlyer::Events().size();

  Analytic().TrackEvent("game.only.attribution", nullptr, Vendor::Appsflyer);
  // Firebase is switched off in these settings, so an event addressed to it alone must reach
  // neither of the two active vendors.
  Analytic().TrackEvent("game.nobody", nullptr, Vendor::Firebase);
  Analytic().TrackEvent("game.level", 3.0f);
  Analytic().TrackEvent("game.plain");

  const auto& attribution = Sdk::Attribution::AppsFlyer::Events();
  // Three of the four events arrive here: the one addressed to this vendor and the two addressed
  // to nobody in particular. The engine gets only those last two.
  ASSERT_EQ(attribution.size(), attributionBefore + 3);
  EXPECT_EQ(attribution[attributionBefore].name, "game.only.attribution");
  EXPECT_EQ(attribution[attributionBefore + 1].values, (Sdk::Attribution::EventValues{{"value", "3"}}));
  // The plain event was tracked without a payload, yet it carries the progress record, whose first
  // key is daySinceInstall. The number 0 arrives as the text "0".
  EXPECT_EQ(attribution[attributionBefore + 2].values.front(),
            (std::pair<std::string, std::string>{"daySinceInstall", "0"}))
      << "every payload value as its text";

  const auto& engine = Sdk::EngineServices::Analytics::Events();
  ASSERT_EQ(engine.size(), engineBefore + 2);
  EXPECT_EQ(engine[engineBefore].name, "game.level");
  EXPECT_EQ(engine[engineBefore].data,
            (Sdk::EngineServices::EventData{{"eventValue", Sdk::EngineServices::EventValue(3.0)}}));
  // Five is the size of the progress record. A leftover "eventValue" from the valued event just
  // before would make it six.
  EXPECT_EQ(engine[engineBefore + 1].data->size(), 5u) << "the valued map is not reused by payload events";
}

TEST_F(AnalyticVendorTest, ItemAndPurchaseRecordsReachEveryVendorAsEventsAndTheEngineAsATransaction) {
  WriteAnalytics(false, 0, {"engineAnalytic", "appsflyerAnalytic"});
  Analytic().Init();
  Analytic().TrackVirtualItem({"sword", "weapon", std::nullopt, 120.0f});
  Analytic().TrackInAppPurchase({"gem_pack_1", "IDR", 15000.0f});
  // Neither vendor turns this record into an event: three records are tracked, but each vendor
  // ends up with two events.
  Analytic().TrackCurrencyFlow({"gold", "shop", Item::CurrencyFlowType::Spend});

  const auto& engine = Sdk::EngineServices::Analytics::Events();
  ASSERT_EQ(engine.size(), 2u);
  EXPECT_EQ(engine[0].name, "qvr.virtualItem");
  EXPECT_EQ(engine[0].data, (Sdk::EngineServices::EventData{{"id", std::string("sword")},
                                                            {"type", std::string("weapon")},
                                                            {"price", 120.0}}))
      << "no currency when it is none";
  EXPECT_EQ(engine[1].name, "qvr.iap");
  EXPECT_EQ(engine[1].data, (Sdk::EngineServices::EventData{
                                {"id", std::string("gem_pack_1")}, {"currency", std::string("IDR")}, {"price", 15000.0}}));
  ASSERT_EQ(Sdk::EngineServices::Analytics::Transactions().size(), 1u);
  // The transaction takes its amount as text without decimals, while the event for the same
  // purchase carries the number 15000.0.
  EXPECT_EQ(Sdk::EngineServices::Analytics::Transactions()[0].amount, "15000");
  EXPECT_EQ(Sdk::Attribution::AppsFlyer::Events().size(), 2u);
}

TEST_F(AnalyticVendorTest, TheAttributionPurchaseKeepsItsPriceWhateverTheCallerPassed) {
  WriteAnalytics(false, 0, {"appsflyerAnalytic"});
  Analytic().Init();
  // The caller's own af_revenue of "1" conflicts with the price argument, and the price wins. The
  // key keeps its place at the front, the caller's other value passes through, and af_currency is
  // added at the end.
  Analytic().SendVendorEvent(
      Item::VendorParam::SendAFPurchase("15000", "IDR", {{"af_revenue", "1"}, {"af_content_id", "gem_pack_1"}}));
  Analytic().SendVendorEvent(Item::VendorParam::SendScreenViewed("shop"));  // another vendor's record
  ASSERT_EQ(Sdk::Attribution::AppsFlyer::Events().size(), 1u);
  EXPECT_EQ(Sdk::Attribution::AppsFlyer::Events()[0].name, "af_purchase");
  EXPECT_EQ(Sdk::Attribution::AppsFlyer::Events()[0].values,
            (Sdk::Attribution::EventValues{
                {"af_revenue", "15000"}, {"af_content_id", "gem_pack_1"}, {"af_currency", "IDR"}}));

  Analytic().SendVendorEvent(
      Item::VendorParam::SendValidateAndSendInAppPurchase("key", "sig", "data", "15000", "IDR", {}, nullptr));
  // A validation request is recorded apart from the events, and its five texts must arrive in the
  // order of the arguments, since a swapped key and signature would still compile.
  ASSERT_EQ(Sdk::Attribution::AppsFlyer::Validations().size(), 1u);
  EXPECT_EQ(Sdk::Attribution::AppsFlyer::Validations()[0].texts,
            (std::vector<std::string>{"key", "sig", "data", "15000", "IDR"}));
}

}  // namespace
