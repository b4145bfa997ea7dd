#pragma once
// Writes a JSON document straight into its text, byte for byte as the JSON library dumps the
// same value held in an ordered tree: "{}" and "[]" when empty, a two-space style indent when
// pretty, doubles in the library's shortest round-trip form, non-finite numbers as null, UTF-8
// copied as it is and invalid UTF-8 replaced by U+FFFD.
//
// Every member or element is opened (Key, Element), written, then kept (Commit) or left out
// (Drop). In an object that checks its keys, a key met again puts the later value at the first
// one's place, as assigning into an ordered tree does.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Halvex::Framework::Parser {

class JSONStreamWriter {
 public:
  using Json = nlohmann::ordered_json;

  /// Compact for a negative indent, else one member per line indented `indent` spaces a level.
  explicit JSONStreamWriter(int indent);
  ~JSONStreamWriter();
  JSONStreamWriter(const JSONStreamWriter&) = delete;
  JSONStreamWriter& operator=(const JSONStreamWriter&) = delete;

  /// The text written so far; the writer is spent afterwards.
  std::string Take();

  /// `checkKeys` false promises that no two keys of this object are equal (a map's own keys).
  void BeginObject(bool checkKeys = true);
  void EndObject();
  void BeginArray();
  void EndArray();

  void Key(std::string_view key);
  void Element();
  void Commit();
  void Drop();

  void Null();
  void Bool(bool value);
  void Integer(std::int64_t value);
  void Unsigned(std::uint64_t value);
  void Double(double value);
  void String(std::string_view value);
  /// A value already held as a tree, indented to where it stands.
  void Value(const Json& value);

 private:
  struct Frame {
    bool isObject = false;
    bool checkKeys = false;
    std::size_t count = 0;         // members kept
    std::size_t firstMember = 0;   // its entries in members_
    std::size_t firstKey = 0;      // and their keys in keys_
    std::size_t pendingMark = 0;   // where the open member's separator starts
    std::size_t pendingValue = 0;  // where the open member's value starts
    std::size_t pendingKey = 0;    // the open member's key in keys_
    std::uint32_t pendingHash = 0;
  };
  // A kept member of an object that checks its keys: its raw key in keys_ and its value's text.
  struct Member {
    std::uint32_t hash;
    std::size_t keyOffset;
    std::size_t keyLength;
    std::size_t valueStart;
    std::size_t valueEnd;
  };

  void Open(std::size_t mark);
  void NewLine(std::size_t depth);
  void Escaped(std::string_view text);
  /// Puts the value just written in place of member `earlier`'s value.
  void Replace(std::size_t earlier);

  int indent_;
  std::string out_;
  std::vector<Frame> frames_;
  std::vector<Member> members_;
  std::string keys_;
  std::string scratch_;
};

}  // namespace Halvex::Framework::Parser
