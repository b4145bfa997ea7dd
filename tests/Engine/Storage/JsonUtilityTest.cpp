/*
 * Checks the conversion of records to JSON text and back. Each record lists its fields in a
 * Reflect method, and the same method serves both directions: the visitor passed in either writes
 * the named member or fills it. The tests build records, compare the exact text, then read text
 * into existing records and check what changed. Field order, missing values, number limits,
 * rejected input and records that refer to themselves are covered.
 */
#include "Engine/Storage/JsonUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Engine::JsonUtility;
using Json = JsonUtility::Json;

// The 16-bit base sets the accepted range: 40000 is refused because it exceeds 32767.
enum class Tint : std::int16_t { None = 0, Red = 2, Blue = -3 };

struct Part {
  int a = 1;
  std::string s = "x";
  template <class V>
  void Reflect(V& v) {
    v("a", a);
    v("s", s);
  }
};

// Has one field for each kind of value the tests cover. The owned pointer makes it move-only, so
// tests build a fresh one instead of copying. Reflect is a member and can therefore reach the
// private counter.
struct Sample {
  bool flag = false;
  std::int8_t tiny = 0;
  std::uint16_t small = 0;
  std::int64_t big = 0;
  std::uint64_t huge = 0;
  float ratio = 0;
  double amount = 0;
  std::string name;
  Tint tint = Tint::None;
  std::optional<int> maybe;
  std::unique_ptr<Part> owned;
  std::vector<int> numbers;
  std::vector<Part> parts;
  std::map<std::string, int> table;
  Part part;

  int ErrorCount() const { return _errorCount; }
  void SetErrorCount(int value) { _errorCount = value; }

  template <class V>
  void Reflect(V& v) {
    v("flag", flag);
    v("tiny", tiny);
    v("small", small);
    v("big", big);
    v("huge", huge);
    v("ratio", ratio);
    v("amount", amount);
    v("name", name);
    v("tint", tint);
    v("maybe", maybe);
    v("owned", owned);
    v("numbers", numbers);
    v("parts", parts);
    v("table", table);
    v("part", part);
    v("_errorCount", _errorCount);
  }

 private:
  int _errorCount = 0;
};

// Uses limits on purpose: the largest 64-bit unsigned value would lose digits if it passed through
// a double, and the quote in the name needs escaping. The part member keeps its defaults.
Sample FilledSample() {
  Sample s;
  s.flag = true;
  s.tiny = -5;
  s.small = 65535;
  s.big = std::numeric_limits<std::int64_t>::min();
  s.huge = std::numeric_limits<std::uint64_t>::max();
  s.ratio = 0.1f;
  s.amount = std::numeric_limits<double>::max();
  s.name = "n\"q";
  s.tint = Tint::Red;
  s.maybe = 7;
  s.owned = std::make_unique<Part>(Part{4, "o"});
  s.numbers = {3, 1, 2};
  s.parts = {Part{5, "p"}};
  s.table = {{"k", 1}};
  s.SetErrorCount(3);
  return s;
}

TEST(JsonUtility, WritesFieldsInDeclarationOrderAndSkipsDictionaries) {
  EXPECT_EQ(JsonUtility::ToJson(FilledSample()),
            R"({"flag":true,"tiny":-5,"small":65535,"big":-9223372036854775808,"huge":18446744073709551615,)"
            R"("ratio":0.1,"amount":1.7976931348623157e+308,"name":"n\"q","tint":2,"maybe":7,)"
            R"("owned":{"a":4,"s":"o"},"numbers":[3,1,2],"parts":[{"a":5,"s":"p"}],"part":{"a":1,"s":"x"},)"
            R"("_errorCount":3})");
}

TEST(JsonUtility, RoundTripRestoresEveryFieldIncludingPrivateOnes) {
  const Sample original = FilledSample();
  Sample copy;
  JsonUtility::FromJsonOverwrite(JsonUtility::ToJson(original), copy);
  EXPECT_EQ(copy.flag, original.flag);
  EXPECT_EQ(copy.tiny, original.tiny);
  EXPECT_EQ(copy.small, original.small);
  EXPECT_EQ(copy.big, original.big);
  EXPECT_EQ(copy.huge, original.huge);
  EXPECT_EQ(copy.ratio, original.ratio);
  EXPECT_EQ(copy.amount, original.amount);
  EXPECT_EQ(copy.name, original.name);
  EXPECT_EQ(copy.tint, original.tint);
  EXPECT_EQ(copy.maybe, original.maybe);
  // The pointer was null in the fresh record, so reading has to create the object before filling
  // it.
  ASSERT_NE(copy.owned, nullptr);
  EXPECT_EQ(copy.owned->a, 4);
  EXPECT_EQ(copy.numbers, original.numbers);
  ASSERT_EQ(copy.parts.size(), 1u);
  EXPECT_EQ(copy.parts[0].s, "p");
  // The dictionary was never written, so the copy keeps its own empty one.
  EXPECT_TRUE(copy.table.empty());
  EXPECT_EQ(copy.ErrorCount(), 3);
}

struct Number {
  double amount = 0;
  float ratio = 0;
  template <class V>
  void Reflect(V& v) {
    v("amount", amount);
    v("ratio", ratio);
  }
};

// Exact equality is meant here. The text needs enough digits to restore the same bits, and the
// smallest denormals must not become zero.
TEST(JsonUtility, NumbersRoundTripExactly) {
  struct Case {
    double amount;
    float ratio;
  };
  const std::vector<Case> cases = {
      {std::numeric_limits<double>::max(), std::numeric_limits<float>::max()},
      {std::numeric_limits<double>::denorm_min(), std::numeric_limits<float>::denorm_min()},
      {0.1, 0.1f},
      {-1234567.891, 3.3f},
      {1e21, 1e-7f},
  };
  for (const Case& c : cases) {
    Number written{c.amount, c.ratio};
    Number read;
    const std::string text = JsonUtility::ToJson(written);
    JsonUtility::FromJsonOverwrite(text, read);
    EXPECT_EQ(read.amount, c.amount) << text;
    EXPECT_EQ(read.ratio, c.ratio) << text;
    // Rounding the largest double upwards while writing it would make it read back as infinity.
    EXPECT_FALSE(std::isinf(read.amount)) << text;
  }
  // Floats are written in their own shortest form, not as the widened double.
  EXPECT_EQ(JsonUtility::ToJson(Number{0, 0.1f}), R"({"amount":0.0,"ratio":0.1})");
}

struct Node {
  int value = 0;
  std::unique_ptr<Node> next;
  template <class V>
  void Reflect(V& v) {
    v("value", value);
    v("next", next);
  }
};

// An empty optional or pointer is written as the default of its type, so the difference between
// none and default is lost in the text. A default inside a default of the same type ends as an
// empty object, which stops the recursion for self-referring types.
TEST(JsonUtility, NoneIsWrittenAsADefaultValueAndReadBackAsOne) {
  const std::string text = JsonUtility::ToJson(Sample{});
  EXPECT_NE(text.find(R"("maybe":0,"owned":{"a":1,"s":"x"})"), std::string::npos) << text;
  EXPECT_EQ(text.find("null"), std::string::npos) << text;

  // A record that holds itself ends after one stand-in.
  EXPECT_EQ(JsonUtility::ToJson(Node{}), R"({"value":0,"next":{"value":0,"next":{}}})");

  Sample read;
  JsonUtility::FromJsonOverwrite(text, read);
  ASSERT_NE(read.owned, nullptr);
  EXPECT_EQ(read.owned->s, "x");
  // The optional was empty when written; reading the 0 back leaves it holding a value.
  EXPECT_EQ(read.maybe, 0);
}

// Reading merges into the existing record: nested records are merged field by field, lists are
// replaced, and unknown names and dictionaries are ignored.
TEST(JsonUtility, OverwriteChangesOnlyTheFieldsInTheText) {
  Sample s = FilledSample();
  JsonUtility::FromJsonOverwrite(
      R"({"name":"new","part":{"a":9},"numbers":[8],"owned":{"s":"kept a"},"table":{"z":2},"maybe":null,)"
      R"("unknown":{"deep":[1]}})",
      s);
  EXPECT_EQ(s.name, "new");
  EXPECT_EQ(s.part.a, 9);
  EXPECT_EQ(s.part.s, "x");
  EXPECT_EQ(s.numbers, std::vector<int>{8});  // a list in the text replaces the list
  ASSERT_NE(s.owned, nullptr);
  EXPECT_EQ(s.owned->a, 4);  // the pointee is filled in place
  EXPECT_EQ(s.owned->s, "kept a");
  EXPECT_EQ(s.table, (std::map<std::string, int>{{"k", 1}}));
  EXPECT_EQ(s.maybe, 7);  // null reads as absent
  EXPECT_EQ(s.amount, std::numeric_limits<double>::max());
  EXPECT_EQ(s.ErrorCount(), 3);

  const std::string before = JsonUtility::ToJson(s);
  // Blank text counts as an object without fields, not as a parse error.
  for (const std::string blank : {"", "  \n\t", "{}"}) {
    JsonUtility::FromJsonOverwrite(blank, s);
    EXPECT_EQ(JsonUtility::ToJson(s), before) << '"' << blank << '"';
  }
}

// IsComplete is passed to the visitor as a computed temporary, so there is no member that reading
// could fill.
struct Goal {
  double goal = 2;
  double progress = 0;
  bool IsComplete() const { return goal <= progress; }
  template <class V>
  void Reflect(V& v) {
    v("goal", goal);
    v("progress", progress);
    v("IsComplete", IsComplete());
  }
};

TEST(JsonUtility, ReadOnlyValuesAreWrittenButNeverRead) {
  EXPECT_EQ(JsonUtility::ToJson(Goal{2, 3}), R"({"goal":2.0,"progress":3.0,"IsComplete":true})");
  Goal g;
  JsonUtility::FromJsonOverwrite(R"({"progress":1.0,"IsComplete":true})", g);
  EXPECT_EQ(g.progress, 1.0);
  // The text claims true, but the value is computed again: the goal is still 2 and the progress
  // only 1.
  EXPECT_FALSE(g.IsComplete());
}

// The kinds separate broken syntax, a value of the wrong JSON type, and a number that does not fit
// its field. Numbers are not bent to fit: 1.5 is not cut to 1, and -1 does not wrap to 65535.
TEST(JsonUtility, UnreadableTextThrowsAndLeavesTheRecordUnchanged) {
  enum class Kind { Parse, Type, Range };
  struct Case {
    std::string text;
    Kind kind;
  };
  const std::vector<Case> cases = {
      {R"({"flag":)", Kind::Parse},
      {R"({"name":"a"} trailing)", Kind::Parse},
      {"{'name':'a'}", Kind::Parse},
      {"[1]", Kind::Type},
      {R"({"flag":1})", Kind::Type},
      {R"({"big":1.5})", Kind::Type},
      {R"({"name":5})", Kind::Type},
      {R"({"numbers":[1,"x"]})", Kind::Type},
      {R"({"part":[]})", Kind::Type},
      // The first field fits and the second does not: nothing may be applied.
      {R"({"name":"changed","tint":"Red"})", Kind::Type},
      {R"({"tiny":300})", Kind::Range},
      {R"({"small":-1})", Kind::Range},
      {R"({"huge":18446744073709551616})", Kind::Range},
      {R"({"tint":40000})", Kind::Range},
      // Beyond the largest float: narrowing it would be undefined.
      {R"({"ratio":1e300})", Kind::Range},
      {R"({"ratio":-1e300})", Kind::Range},
  };
  for (const Case& c : cases) {
    // A fresh record for each case keeps one case from affecting the next.
    Sample s = FilledSample();
    const std::string before = JsonUtility::ToJson(s);
    const std::function<void()> read = [&] { JsonUtility::FromJsonOverwrite(c.text, s); };
    switch (c.kind) {
      case Kind::Parse:
        EXPECT_THROW(read(), Json::parse_error) << c.text;
        break;
      case Kind::Type:
        EXPECT_THROW(read(), Json::type_error) << c.text;
        break;
      case Kind::Range:
        EXPECT_THROW(read(), Json::out_of_range) << c.text;
        break;
    }
    EXPECT_EQ(JsonUtility::ToJson(s), before) << c.text;
  }
}

struct Link {
  std::string name;
  std::shared_ptr<Link> next;
  template <class V>
  void Reflect(V& v) {
    v("name", name);
    v("next", next);
  }
};

// Here the key itself is missing from the inner record, unlike a null pointer, which is written as
// a default record. Following the pointer back to the first record would never end.
TEST(JsonUtility, MemberLoopingBackToARecordBeingWrittenIsLeftOut) {
  auto a = std::make_shared<Link>(Link{"a", nullptr});
  auto b = std::make_shared<Link>(Link{"b", a});
  a->next = b;
  EXPECT_EQ(JsonUtility::ToJson(*a), R"({"name":"a","next":{"name":"b"}})");
  // The two records own each other; breaking the ring lets both be freed.
  a->next.reset();
}

struct Chained {
  Link first{"x", nullptr};
  int after = 2;
  template <class V>
  void Reflect(V& v) {
    v("first", first);
    v("after", after);
  }
};

// A loop check by address alone would take the first member for its enclosing record and leave it
// out. The type has to count as well, and the assertion confirms that the addresses really are
// equal.
TEST(JsonUtility, ARecordsFirstMemberIsNoLoopThoughItSharesTheAddress) {
  const Chained chained;
  ASSERT_EQ(static_cast<const void*>(&chained), static_cast<const void*>(&chained.first));
  EXPECT_EQ(JsonUtility::ToJson(chained), R"({"first":{"name":"x","next":{"name":"","next":{}}},"after":2})");
}

}  // namespace
