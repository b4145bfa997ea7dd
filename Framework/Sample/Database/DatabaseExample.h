#pragma once
// Sample of data tables: two tables of the sample scene ("CharData", "PlayerData") shown and
// edited on the panel and saved as persistent copies, which the tables service then prefers.
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"

namespace Halvex::Framework::Sample::Database {

class DatabaseExample : public Engine::Behaviour {
 public:
  static constexpr const char* CHAR_TABLE = "CharData";
  static constexpr const char* PLAYER_TABLE = "PlayerData";

  struct CharData {
    int id = 0;
    std::string name;
    int atk = 0;
    int def = 0;
    int spd = 0;
    float growth = 0.0f;
    template <class V>
    void Reflect(V& v) {
      v("id", id);
      v("name", name);
      v("atk", atk);
      v("def", def);
      v("spd", spd);
      v("growth", growth);
    }
  };
  struct PlayerData {
    std::string name;
    int age = 0;
    std::vector<int> skill;
    std::vector<std::string> alias;
    template <class V>
    void Reflect(V& v) {
      v("name", name);
      v("age", age);
      v("skill", skill);
      v("alias", alias);
    }
  };

  std::vector<CharData> charData;
  PlayerData playerData;
  int curIndex = 0;
  /// The chosen record of `charData`; none until the tables are loaded.
  CharData* curData = nullptr;

 protected:
  void Start() override;

 private:
  void InitDBConfigurator();
};

}  // namespace Halvex::Framework::Sample::Database
