#pragma once
// The application's saved-progress document. A document derives from UserProgress<itself> and
// lists its fields in Reflect (Engine/Core/Reflect.h); its text is framework JSON:
//
//   class GameProgress : public UserData::UserProgress<GameProgress> {
//    public:
//     template <class V> void Reflect(V& v) { v("money", money); }
//     double money = 0;
//   };
#include <string>

#include "Framework/Package/Parser/JSONParser.h"

namespace Halvex::Framework::UserData {

class UserProgressData {
 public:
  virtual ~UserProgressData() = default;

  /// The document as compact framework JSON.
  virtual std::string Serialize() const = 0;
  /// Fills the document from `str` (empty text does nothing). Unreadable text throws the JSON
  /// library's error before anything changes.
  virtual void Deserialize(const std::string& str) = 0;

 protected:
  UserProgressData() = default;
  UserProgressData(const UserProgressData&) = default;
  UserProgressData& operator=(const UserProgressData&) = default;
};

/// Implements UserProgressData from TDerived::Reflect.
template <class TDerived>
class UserProgress : public UserProgressData {
 public:
  std::string Serialize() const override {
    return Parser::JSONParser::ToJSON(static_cast<const TDerived&>(*this), false);
  }
  void Deserialize(const std::string& str) override {
    Parser::JSONParser::FromJSONOverwrite(str, static_cast<TDerived&>(*this));
  }
};

}  // namespace Halvex::Framework::UserData
