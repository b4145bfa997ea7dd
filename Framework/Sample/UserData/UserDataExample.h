#pragma once
// Sample of the saved-progress store: a level picked from a list is unlocked and saved. The
// sample keeps its document under a key of its own, so running it where a game has saved
// never touches that game's progress.
#include <map>
#include <string_view>

#include "Engine/Core/Behaviour.h"
#include "Framework/Package/UserData/UserProgressData.h"

namespace Halvex::Framework::Sample::UserData {

// The sample's document. Kept at namespace scope: the saved-progress base reads the complete
// record type, which a class nested in the still-open sample class is not.
struct LevelProgress {
  std::map<int, bool> unlock;
  template <class V>
  void Reflect(V& v) {
    v("unlock", unlock);
  }
};
struct UserProgress {
  int experience = 0;
  template <class V>
  void Reflect(V& v) {
    v("experience", experience);
  }
};
class GameProgress : public Framework::UserData::UserProgress<GameProgress> {
 public:
  LevelProgress level;
  // Qualified: the base's own name would hide the record of the same name.
  Sample::UserData::UserProgress user;
  template <class V>
  void Reflect(V& v) {
    v("level", level);
    v("user", user);
  }
};

class UserDataExample : public Engine::Behaviour {
 public:
  /// The sample's preferences key; never the store's default one.
  static constexpr std::string_view KEYWORD = "_UserData_Example_";

  GameProgress data;
  int levelID = 0;

  void Unlock();
  bool IsUnlock() const;
  /// Saves, then writes the document's text to the log.
  void LogData();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void InitDebug();
};

}  // namespace Halvex::Framework::Sample::UserData
