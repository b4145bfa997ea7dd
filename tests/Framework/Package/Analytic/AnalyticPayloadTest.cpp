/*
 * Checks the rules that event data follows before a vendor receives it. Tables of cases feed keys
 * and values into an EventPayload and single values into AnalyticValue, and a separate test covers
 * the stricter key rule of UserProperties. The last test joins the parts: AnalyticPayload hands
 * one EventPayload to its registered providers in turn, so registration order decides whose value
 * survives when two of them write the same key.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Framework/Package/Advertisement/AdType.h"
#include "Framework/Package/Analytic/AnalyticPayload.h"
#include "Framework/Package/Analytic/EventPayload.h"
#include "Framework/Package/Analytic/UserProperties.h"

namespace Halvex::Framework::Analytic {
namespace {

using Pairs = std::vector<std::pair<std::string, AnalyticValue>>;

TEST(EventPayloadTest, KeepsTheFirstValueOfAKeyAndDropsNones) {
  struct Case {
    const char* name;
    Pairs adds;
    Pairs expected;
  };
  // Whole lists are compared, so order counts as well as content. In the second row the none is
  // dropped without claiming the key, so the later 3 is taken; in the fourth the empty text does
  // claim it, so "late" is lost.
  const std::vector<Case> cases = {
      {"a repeated key keeps its first value", {{"level", 1}, {"level", 2}}, {{"level", 1}}},
      {"a none is dropped and leaves the key free", {{"level", nullptr}, {"level", 3}}, {{"level", 3}}},
      {"a null text is a none", {{"name", static_cast<const char*>(nullptr)}}, {}},
      {"an empty text is a value", {{"name", ""}, {"name", "late"}}, {{"name", ""}}},
      {"keys stay in the order they were added",
       {{"z", true}, {"a", 2.5}, {"m", "x"}},
       {{"z", true}, {"a", 2.5}, {"m", "x"}}},
  };
  for (const Case& c : cases) {
    EventPayload payload;
    for (const auto& [key, value] : c.adds) payload.Add(key, value);
    EXPECT_EQ(payload.GetData(), c.expected) << c.name;
  }
}

TEST(UserPropertiesTest, ARepeatedKeyIsAnErrorAndANoneIsKept) {
  UserProperties properties;
  properties.Add("qvr.sessionCount", 1);
  properties.Add("qvr.installVersion", nullptr);
  // The refused call must also leave the stored value alone: the list below still holds 1, not 2.
  EXPECT_THROW(properties.Add("qvr.sessionCount", 2), std::invalid_argument);
  EXPECT_EQ(properties.GetData(), (Pairs{{"qvr.sessionCount", 1}, {"qvr.installVersion", nullptr}}));
}

TEST(AnalyticValueTest, KeepsTheWidthAndGivesTheTextVendorsReceive) {
  struct Case {
    const char* name;
    AnalyticValue value;
    std::string text;
    bool wide;
  };
  // 9000000000 is above the 32-bit maximum of 2147483647, so it needs the std::int64_t
  // alternative, while a plain 5 must not be widened into it.
  const std::vector<Case> cases = {
      {"none", nullptr, "", false},
      {"flag", true, "True", false},
      {"int", 5, "5", false},
      {"long", std::int64_t{9000000000}, "9000000000", true},
      {"float", 0.1f, "0.1", false},
      {"double", 2.25, "2.25", false},
      {"text", "Rp 1000", "Rp 1000", false},
      {"enumeration by name", Advertisement::AdType::VideoRewarded, "VideoRewarded", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.ToText(), c.text) << c.name;
    EXPECT_EQ(std::holds_alternative<std::int64_t>(c.value.Get()), c.wide) << c.name;
  }
}

class RecordingProvider : public IPayloadProvider {
 public:
  RecordingProvider(std::string name, std::vector<std::string>& calls) : name_(std::move(name)), calls_(calls) {}
  void PopulatePayload(EventPayload& payload) override {
    calls_.push_back(name_);
    payload.Add("source", name_);
  }

 private:
  std::string name_;
  std::vector<std::string>& calls_;
};

TEST(AnalyticPayloadTest, RunsEachProviderOnceInRegistrationOrder) {
  // Declared before the providers that hold a reference to it, so it outlives them.
  std::vector<std::string> calls;
  RecordingProvider first("first", calls);
  RecordingProvider second("second", calls);
  RecordingProvider stranger("stranger", calls);
  AnalyticPayload payload;
  payload.AddPayloadProvider(&first);
  payload.AddPayloadProvider(&second);
  payload.AddPayloadProvider(&first);
  payload.AddPayloadProvider(nullptr);
  payload.RemovePayloadProvider(&stranger);

  EventPayload event;
  payload.PopulatePayload(event);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  // Both providers write "source", and the payload keeps the first value of a key.
  EXPECT_EQ(event.GetData(), (Pairs{{"source", "first"}}));

  payload.RemovePayloadProvider(&first);
  EXPECT_EQ(payload.Providers(), (std::vector<IPayloadProvider*>{&second}));
}

}  // namespace
}  // namespace Halvex::Framework::Analytic
