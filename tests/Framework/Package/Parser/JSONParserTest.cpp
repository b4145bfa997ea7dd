/*
 * Writes and reads sample types through the JSON parser, each of which lists its keys in one
 * Reflect method used in both directions. The Document type gathers the supported shapes, and its
 * filled form with the matching text serves as the baseline for most tests. Many checks write an
 * object out again and compare the whole text, which shows that nothing else in it changed. The
 * others cover empty and malformed input, overwriting, generic maps and reference loops.
 */
#include "Framework/Package/Parser/JSONParser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Halvex::Framework::Parser::JSONParser;
using Json = JSONParser::Json;

// The numeric values become dictionary keys in the text, FlyingAds as "2", so changing one changes
// what stored text means.
enum class GemSource { Debug = 0, FlyingFree = 1, FlyingAds = 2 };

// The order of the calls in Reflect is the order of the keys in the output.
struct Seed {
  int category = 0;
  int value = 0;
  template <class V>
  void Reflect(V& v) {
    v("category", category);
    v("value", value);
  }
};

struct Mission {
  int category = 0;
  double goal = 0;
  double progress = 0;
  bool IsComplete() const { return goal <= progress; }
  template <class V>
  void Reflect(V& v) {
    v("category", category);
    v("goal", goal);
    v("progress", progress);
    // This passes a computed result, not a member, so it can be written but not filled. When
    // reading, the key is ignored.
    v("IsComplete", IsComplete());
  }
};

struct Rank {
  int level = 0;
  int completedCount = 0;
  template <class V>
  void Reflect(V& v) {
    v("level", level);
    v("completedCount", completedCount);
  }
};

// The shapes of the saved-progress document: lists, an array that may be none, dictionaries keyed
// by enumeration, int and string, a record that may be none, and a private member.
struct Document {
  double money = 0;
  std::string version;
  std::vector<int> ids;
  // None is written as null, which keeps it distinct from an empty list. When overwritten, this
  // field is replaced, while a plain list is appended to.
  std::optional<std::vector<Seed>> seeds;
  std::map<GemSource, double> gemSources;
  std::map<int, bool> tutorial;
  // Millisecond times such as 1700000000000 do not fit in 32 bits.
  std::map<std::string, std::int64_t> purchaseMillis;
  // Owning the record through a unique_ptr makes Document movable but not copyable.
  std::unique_ptr<Rank> rank;
  std::vector<Mission> missions;

  int Count() const { return _count; }
  void SetCount(int value) { _count = value; }

  template <class V>
  void Reflect(V& v) {
    v("money", money);
    v("version", version);
    v("ids", ids);
    v("seeds", seeds);
    v("gemSources", gemSources);
    v("tutorial", tutorial);
    v("purchaseMillis", purchaseMillis);
    v("rank", rank);
    v("missions", missions);
    // Reflect is a member, so it can hand the visitor a reference to a private field without a
    // setter.
    v("_count", _count);
  }

 private:
  int _count = 0;
};

// Builds a new document on each call, so a test may change its own freely. The fields seeds and
// rank stay unset to cover null output.
Document FilledDocument() {
  Document d;
  d.money = 1.5;
  d.version = "1.0.0.0.1";
  d.ids = {1, 2};
  d.gemSources[GemSource::FlyingAds] = 4;
  d.tutorial = {{0, true}, {3, false}};
  d.purchaseMillis["pack"] = 1700000000000;
  d.missions = {Mission{1, 2, 3}};
  d.SetCount(6);
  return d;
}

// The exact compact text of FilledDocument(); the two have to be changed together. Doubles always
// show a fraction, so 4 appears as 4.0, and IsComplete is true because the goal 2 is not above the
// progress 3.
constexpr const char* kFilledText =
    R"({"money":1.5,"version":"1.0.0.0.1","ids":[1,2],"seeds":null,"gemSources":{"2":4.0},)"
    R"("tutorial":{"0":true,"3":false},"purchaseMillis":{"pack":1700000000000},"rank":null,)"
    R"("missions":[{"category":1,"goal":2.0,"progress":3.0,"IsComplete":true}],"_count":6})";

TEST(JSONParser, CompactOutputIsOneLineWithNullsAndIntegerKeys) {
  const std::string text = JSONParser::ToJSON(FilledDocument(), false);
  EXPECT_EQ(text, kFilledText);
  EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST(JSONParser, PrettyOutputIsIndentedByTwoSpaces) {
  // Each nesting level adds two spaces, so the fields of a record inside a list start at four.
  EXPECT_EQ(JSONParser::ToJSON(Seed{1, 2}, true), "{\n  \"category\": 1,\n  \"value\": 2\n}");
  EXPECT_EQ(JSONParser::ToJSON(std::vector<Seed>{{3, 4}}, true),
            "[\n  {\n    \"category\": 3,\n    \"value\": 4\n  }\n]");
}

TEST(JSONParser, ReadsBackEveryShapeIncludingEnumerationKeys) {
  const auto d = JSONParser::FromJSON<Document>(kFilledText);
  EXPECT_EQ(d.money, 1.5);
  EXPECT_EQ(d.version, "1.0.0.0.1");
  EXPECT_EQ(d.ids, (std::vector<int>{1, 2}));
  EXPECT_FALSE(d.seeds.has_value());
  EXPECT_EQ(d.gemSources, (std::map<GemSource, double>{{GemSource::FlyingAds, 4.0}}));
  EXPECT_EQ(d.tutorial, (std::map<int, bool>{{0, true}, {3, false}}));
  EXPECT_EQ(d.purchaseMillis.at("pack"), 1700000000000);
  EXPECT_EQ(d.rank, nullptr);
  ASSERT_EQ(d.missions.size(), 1u);
  EXPECT_TRUE(d.missions[0].IsComplete());
  EXPECT_EQ(d.Count(), 6);  // a private member is filled
  // Writing the object again gives the same text, which covers the fields not compared one by one
  // above.
  EXPECT_EQ(JSONParser::ToJSON(d, false), kFilledText);
}

TEST(JSONParser, EmptyTextIsNeverAnError) {
  // Text made only of whitespace counts as empty. Each reader then gives its own form of nothing:
  // a default object, zero, a null pointer, JSON null or an empty optional.
  for (const std::string text : {"", " \r\n\t"}) {
    SCOPED_TRACE('"' + text + '"');
    const auto d = JSONParser::FromJSON<Document>(text);
    EXPECT_EQ(JSONParser::ToJSON(d, false), JSONParser::ToJSON(Document{}, false));
    EXPECT_EQ(JSONParser::FromJSON<int>(text), 0);
    EXPECT_EQ(JSONParser::FromJSON<std::unique_ptr<Rank>>(text), nullptr);
    EXPECT_TRUE(JSONParser::FromJSON(text).is_null());
    EXPECT_FALSE(JSONParser::FromJSONArray<Seed>(text).has_value());
    EXPECT_FALSE(JSONParser::ParseGenericJSON(text).has_value());
    // Overwriting from empty text must leave a filled object as it was, not reset it to defaults.
    Document kept = FilledDocument();
    JSONParser::FromJSONOverwrite(text, kept);
    EXPECT_EQ(JSONParser::ToJSON(kept, false), kFilledText);
  }
  // The literal null reads as nothing too.
  EXPECT_FALSE(JSONParser::FromJSONArray<Seed>("null").has_value());
  EXPECT_FALSE(JSONParser::ParseGenericJSON("null").has_value());
  Document kept = FilledDocument();
  JSONParser::FromJSONOverwrite("null", kept);
  EXPECT_EQ(JSONParser::ToJSON(kept, false), kFilledText);
}

TEST(JSONParser, OverwriteOfAnEmptyObjectLeavesTheObject) {
  Document d = FilledDocument();
  JSONParser::FromJSONOverwrite("{}", d);
  EXPECT_EQ(JSONParser::ToJSON(d, false), kFilledText);
}

TEST(JSONParser, OverwriteAppendsListsSetsEntriesByKeyAndReplacesArrays) {
  Document d = FilledDocument();
  d.seeds = std::vector<Seed>{{9, 9}, {8, 8}};
  d.rank = std::make_unique<Rank>(Rank{4, 2});
  // The list ids grows from 1,2 to 1,2,3, whereas the optional array seeds drops its two old items
  // for the new one. In tutorial, key 3 changes, 7 is added and 0 stays. A key the type does not
  // list, here unknown, is passed over, and money keeps its value because the text does not
  // mention it.
  JSONParser::FromJSONOverwrite(
      R"({"ids":[3],"seeds":[{"category":5,"value":6}],"tutorial":{"3":true,"7":true},)"
      R"("gemSources":{"0":1.0},"rank":{"level":5},"missions":[{"category":2,"goal":1.0,"IsComplete":true}],)"
      R"("unknown":[1,2,3],"_count":7})",
      d);
  EXPECT_EQ(d.ids, (std::vector<int>{1, 2, 3}));
  ASSERT_TRUE(d.seeds.has_value());
  ASSERT_EQ(d.seeds->size(), 1u);
  EXPECT_EQ((*d.seeds)[0].value, 6);
  EXPECT_EQ(d.tutorial, (std::map<int, bool>{{0, true}, {3, true}, {7, true}}));
  EXPECT_EQ(d.gemSources, (std::map<GemSource, double>{{GemSource::Debug, 1.0}, {GemSource::FlyingAds, 4.0}}));
  ASSERT_NE(d.rank, nullptr);
  EXPECT_EQ(d.rank->level, 5);
  EXPECT_EQ(d.rank->completedCount, 2);  // the existing record is filled, not replaced
  ASSERT_EQ(d.missions.size(), 2u);
  EXPECT_EQ(d.missions[1].category, 2);
  // The text says true, but the goal is 1 and the progress was left at 0, so the computed answer
  // is false.
  EXPECT_FALSE(d.missions[1].IsComplete());  // a read-only key is ignored
  EXPECT_EQ(d.money, 1.5);
  EXPECT_EQ(d.Count(), 7);
}

TEST(JSONParser, NullSetsNone) {
  Document d = FilledDocument();
  d.rank = std::make_unique<Rank>();
  d.seeds = std::vector<Seed>{{1, 1}};
  // Null empties whatever can be empty: pointers, optionals, strings, lists and dictionaries. A
  // number has no such state, and null for money throws, as a later test shows.
  JSONParser::FromJSONOverwrite(R"({"rank":null,"seeds":null,"version":null,"ids":null,"tutorial":null})", d);
  EXPECT_EQ(d.rank, nullptr);
  EXPECT_FALSE(d.seeds.has_value());
  EXPECT_TRUE(d.version.empty());
  EXPECT_TRUE(d.ids.empty());
  EXPECT_TRUE(d.tutorial.empty());
}

TEST(JSONParser, LargestDoubleAndOtherNumbersRoundTrip) {
  // The set spans both ends of the range, the smallest positive value, a fraction with no exact
  // binary form, and an integer large enough to need exponent form.
  const std::vector<double> values = {std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                                      std::numeric_limits<double>::denorm_min(), 0.1, 1e21, -0.0};
  for (double value : values) {
    Document d;
    d.money = value;
    const std::string text = JSONParser::ToJSON(d, false);
    EXPECT_EQ(JSONParser::FromJSON<Document>(text).money, value) << text;
  }
  Document capped;
  capped.money = std::numeric_limits<double>::max();
  // Seventeen significant digits are needed to name the largest double; rounding it up could
  // overflow on reading.
  EXPECT_NE(JSONParser::ToJSON(capped, false).find(R"("money":1.7976931348623157e+308)"), std::string::npos);
}

TEST(JSONParser, MalformedTextThrowsTheParseErrorFromEveryReader) {
  // Text cut short, text after the end of the document, a trailing comma and an unquoted key: the
  // parser is strict about all four.
  const std::vector<std::string> texts = {R"({"money":)", R"({"money":1} x)", "[1,]", "{money:1}"};
  Document target;
  // Wrapping each reader in the same signature lets every malformed text run through every reader.
  // Results are discarded, since only the exception matters.
  const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> readers = {
      {"FromJSON<T>", [](const std::string& t) { JSONParser::FromJSON<Document>(t); }},
      {"FromJSON", [](const std::string& t) { JSONParser::FromJSON(t); }},
      {"FromJSONArray", [](const std::string& t) { JSONParser::FromJSONArray<Seed>(t); }},
      {"FromJSONOverwrite", [&](const std::string& t) { JSONParser::FromJSONOverwrite(t, target); }},
      {"ParseGenericJSON", [](const std::string& t) { JSONParser::ParseGenericJSON(t); }},
  };
  for (const auto& [name, read] : readers) {
    for (const std::string& text : texts) {
      EXPECT_THROW(read(text), Json::parse_error) << name << ": " << text;
    }
  }
}

TEST(JSONParser, ValueThatDoesNotFitThrowsBeforeTheObjectChanges) {
  struct Case {
    std::string text;
    bool range;
  };
  // Each text starts with a valid ids list. A reader that stored values as it went would have
  // appended the 9 before reaching the bad field, and the comparison below would show it. A wrong
  // kind of value gives type_error; a number too large for an int, such as 2147483648, gives
  // out_of_range, also when it is a dictionary key.
  const std::vector<Case> cases = {
      {R"({"ids":[9],"money":"rich"})", false},
      {R"({"ids":[9],"tutorial":{"first":true}})", false},
      {R"({"ids":[9],"money":null})", false},
      {R"({"ids":[9],"missions":[{"goal":true}]})", false},
      {R"({"ids":[9],"tutorial":{"99999999999":true}})", true},
      {R"({"ids":[9],"_count":2147483648})", true},
  };
  for (const Case& c : cases) {
    Document d = FilledDocument();
    if (c.range) {
      EXPECT_THROW(JSONParser::FromJSONOverwrite(c.text, d), Json::out_of_range) << c.text;
    } else {
      EXPECT_THROW(JSONParser::FromJSONOverwrite(c.text, d), Json::type_error) << c.text;
    }
    EXPECT_EQ(JSONParser::ToJSON(d, false), kFilledText) << c.text;
  }
  // A single object is not accepted in place of a list of one.
  EXPECT_THROW(JSONParser::FromJSONArray<Seed>(R"({"category":1})"), Json::type_error);
}

TEST(JSONParser, FromJSONArrayKeepsTextOrder) {
  const auto seeds = JSONParser::FromJSONArray<Seed>(R"([{"category":2,"value":5},{"category":1,"value":6}])");
  ASSERT_TRUE(seeds.has_value());
  ASSERT_EQ(seeds->size(), 2u);
  EXPECT_EQ((*seeds)[0].category, 2);
  EXPECT_EQ((*seeds)[1].value, 6);
}

TEST(JSONParser, ParseGenericJSONGivesMapsInTextOrder) {
  const auto rows = JSONParser::ParseGenericJSON(R"([{"b":1,"a":"x"},{"c":[1,2]}])");
  ASSERT_TRUE(rows.has_value());
  // The result is a variant: a list of maps for an array, one map for an object, and a plain JSON
  // value for a scalar. std::get throws if the parser chose another form.
  const auto& list = std::get<std::vector<JSONParser::JSONObject>>(*rows);
  ASSERT_EQ(list.size(), 2u);
  ASSERT_EQ(list[0].size(), 2u);
  // The key b was written before a and must stay first; a map sorted by key would turn them round.
  EXPECT_EQ(list[0].begin()->first, "b");
  EXPECT_EQ(list[0].at("a"), "x");
  EXPECT_EQ(list[1].at("c"), Json::array({1, 2}));

  const auto map = JSONParser::ParseGenericJSON(R"({"key":"value","n":2})");
  ASSERT_TRUE(map.has_value());
  EXPECT_EQ(std::get<JSONParser::JSONObject>(*map).at("n"), 2);

  const auto scalar = JSONParser::ParseGenericJSON("5.5");
  ASSERT_TRUE(scalar.has_value());
  EXPECT_EQ(std::get<Json>(*scalar), 5.5);

  // An array must hold objects throughout; the 2 after a valid first element makes the whole call
  // throw.
  EXPECT_THROW(JSONParser::ParseGenericJSON(R"([{"a":1},2])"), Json::type_error);

  // The generic maps write back in the same order, as the table tools need.
  EXPECT_EQ(JSONParser::ToJSON(list, false), R"([{"b":1,"a":"x"},{"c":[1,2]}])");
}

// Shared pointers let nodes refer to each other and to themselves, which a tree of owned values
// could not do.
struct Node {
  std::string name;
  std::shared_ptr<Node> next;
  std::vector<std::shared_ptr<Node>> children;
  template <class V>
  void Reflect(V& v) {
    v("name", name);
    v("next", next);
    v("children", children);
  }
};

TEST(JSONParser, ReferenceLoopsAreLeftOut) {
  auto a = std::make_shared<Node>();
  auto b = std::make_shared<Node>();
  a->name = "a";
  b->name = "b";
  a->next = b;
  b->next = a;
  a->children = {a, b};
  // An object is left out only while it is itself being written. Inside b, next points back to a,
  // so that key disappears. In the children of a, the entry for a is dropped, but b is written a
  // second time because its first writing has ended by then. Repeats are therefore kept and only
  // loops are cut.
  EXPECT_EQ(JSONParser::ToJSON(*a, false),
            R"({"name":"a","next":{"name":"b","children":[]},"children":[{"name":"b","children":[]}]})");
  // The nodes own each other in a circle, so their counts would not reach zero by themselves;
  // clearing the links lets both be freed.
  a->next.reset();
  a->children.clear();
  b->next.reset();
}

}  // namespace
