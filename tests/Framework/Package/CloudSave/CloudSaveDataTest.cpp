/*
 * Checks the snapshot that cloud save uploads, first as JSON text and then as bytes. Records are
 * appended by key to a CloudSaveData, serialized in a fixed layout and read back, and the result
 * must produce the same text again. Reading is all or nothing: bad text throws and leaves the
 * earlier content in place. CloudSaveStorage turns the text into bytes and back, and it is the way
 * back that checks for valid UTF-8.
 */
#include "Framework/Package/CloudSave/CloudSaveData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Package/CloudSave/Integrator/CloudSaveStorage.h"

namespace {

using Halvex::Framework::CloudSave::CloudSaveData;
using Halvex::Framework::CloudSave::Integrator::CloudSaveStorage;

TEST(CloudSaveDataTest, TheSnapshotTextHasItsThreeKeysInOrderAndReadsBackTheSame) {
  struct Case {
    const char* name;
    // An absent value is written as JSON null, which is distinct from an empty text and must come
    // back as nullopt.
    std::optional<std::string> cloudData;
    std::optional<std::string> preview;
    std::vector<std::pair<std::string, std::string>> providers;
    std::string json;
  };
  const std::vector<Case> cases = {
      {"nothing", std::nullopt, std::nullopt, {}, R"({"_extra":{},"CloudData":null,"CloudPreview":null})"},
      {"document and providers in append order",
       R"({"money":5.0})",
       "Rank 3",
       {{"_ShareProgress_", R"({"shareCount":2})"}, {"_AdProgress_", R"({"count":"a \"b\""})"}},
       R"({"_extra":{"_ShareProgress_":"{\"shareCount\":2}","_AdProgress_":"{\"count\":\"a \\\"b\\\"\"}"},)"
       R"("CloudData":"{\"money\":5.0}","CloudPreview":"Rank 3"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloudSaveData snapshot;
    // Skipped when neither value is given, so the first case covers a snapshot on which SetData
    // was never called.
    if (c.cloudData || c.preview) snapshot.SetData(c.cloudData, c.preview);
    for (const auto& [id, text] : c.providers) EXPECT_TRUE(snapshot.AppendData(id, text));
    // Documents and records are embedded as text, not as nested JSON, so their quotes are escaped:
    // {"shareCount":2} is stored as "{\"shareCount\":2}". A quote already escaped inside a record
    // is escaped once more.
    EXPECT_EQ(snapshot.Serialize(), c.json);

    CloudSaveData read;
    read.Deserialize(c.json);
    EXPECT_EQ(read.CloudData(), c.cloudData);
    EXPECT_EQ(read.CloudPreview(), c.preview);
    for (const auto& [id, text] : c.providers) EXPECT_EQ(read.GetData(id), text);
    // Serializing what was read also proves that the order of the records survived, which the
    // lookups by key above cannot show.
    EXPECT_EQ(read.Serialize(), c.json);
  }
}

TEST(CloudSaveDataTest, AppendKeepsTheFirstEntryAndRefusesEmptyOnes) {
  CloudSaveData snapshot;
  EXPECT_FALSE(snapshot.GetKeywords()) << "none, not an empty list";
  EXPECT_TRUE(snapshot.AppendData("_b_", "first"));
  EXPECT_FALSE(snapshot.AppendData("_b_", "second"));
  EXPECT_FALSE(snapshot.AppendData("", "text"));
  EXPECT_FALSE(snapshot.AppendData("_c_", ""));
  EXPECT_TRUE(snapshot.AppendData("_a_", "other"));
  EXPECT_EQ(snapshot.GetData("_b_"), "first");
  // A refused entry leaves no trace: the key is absent, not present with an empty text.
  EXPECT_EQ(snapshot.GetData("_c_"), std::nullopt);
  // Append order, not sorted order: _b_ went in first and stays first.
  EXPECT_EQ(snapshot.GetKeywords(), (std::vector<std::string>{"_b_", "_a_"}));
}

TEST(CloudSaveDataTest, TextThatIsNotASnapshotIsRefusedWhole) {
  const std::vector<std::string> unreadable = {
      R"({"_extra":{"_a_":"x"},"CloudData":5})",  // a document that is not text
      R"({"_extra":{"_a_":{"nested":1}}})",       // a provider entry that is not text
      R"([{"CloudData":"x"}])",                   // not an object
      R"({"_extra":{"_a_":"x"},"CloudData":"cut)",
  };
  for (const std::string& text : unreadable) {
    SCOPED_TRACE(text);
    CloudSaveData snapshot;
    snapshot.SetData("local", "preview");
    snapshot.AppendData("_a_", "mine");
    // The first text holds a valid _a_ entry ahead of the bad CloudData. A reader that applied
    // fields as it met them would already have replaced "mine" with "x" before failing, so
    // everything has to be checked before anything is stored.
    EXPECT_ANY_THROW(snapshot.Deserialize(text));
    EXPECT_EQ(snapshot.CloudData(), "local");
    EXPECT_EQ(snapshot.GetData("_a_"), "mine");
  }
  CloudSaveData untouched;
  untouched.Deserialize("");
  EXPECT_EQ(untouched.Serialize(), R"({"_extra":{},"CloudData":null,"CloudPreview":null})");
}

TEST(CloudSaveDataTest, TheWireTextIsUtf8AndBytesThatAreNotAreRefused) {
  struct Case {
    std::string bytes;
    bool readable;
  };
  const std::vector<Case> cases = {
      {"plain {\"a\":1}", true},
      {"Kamar Caf\xc3\xa9 \xe2\x80\x93 1", true},  // two- and three-byte letters
      {"gem \xf0\x9f\x92\x8e!", true},              // a four-byte letter
      {"stray \x80\xbf end", false},                  // bytes that lead nothing
      {"cut \xe2\x80", false},                        // a letter cut short
      {"long \xc0\xaf", false},                       // an overlong '/'
      {"half \xed\xa0\x80", false},                  // a lone surrogate
      {"past \xf4\x90\x80\x80", false},             // beyond U+10FFFF
  };
  for (const Case& c : cases) {
    // Sending copies the bytes one for one without checking them, so even the malformed cases come
    // through unchanged here. The refusal happens in FromWireBytes, which returns nullopt and
    // repairs nothing.
    const std::vector<std::uint8_t> bytes = CloudSaveStorage::ToWireBytes(c.bytes);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes);
    const std::optional<std::string> text = CloudSaveStorage::FromWireBytes(bytes);
    EXPECT_EQ(text.has_value(), c.readable) << c.bytes;
    if (text) EXPECT_EQ(*text, c.bytes);
  }
}

}  // namespace
