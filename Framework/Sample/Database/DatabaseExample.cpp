/*
 * Loads two tables and binds panel rows to the loaded records. An edit changes the record in
 * memory at once, and is handed to the tables service only when a save button passes it the whole
 * table. The character rows work through `curData`, which points into `charData`, so that vector
 * must not grow or be reassigned once the rows exist. If loading throws or the character table is
 * empty, no row is added.
 */
#include "Framework/Sample/Database/DatabaseExample.h"

#include <cmath>
#include <exception>

#include "Engine/Core/Log.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Database/DatabaseManager.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Sample/SampleText.h"

namespace Halvex::Framework::Sample::Database {

using Framework::Core::QVR;
using Framework::Core::StringFormat;

namespace {

// Puts ", " between the values' texts: the texts 3 and 7 give "3, 7", and an empty vector gives an
// empty text.
template <class T>
std::string Joined(const std::vector<T>& values) {
  std::string text;
  for (const T& value : values) {
    if (!text.empty()) text += ", ";
    text += StringFormat::ToText(value);
  }
  return text;
}

}  // namespace

void DatabaseExample::Start() {
  try {
    // A load that yields no value becomes an empty vector here and ends at the emptiness check
    // below, while a load that throws goes to the handler.
    charData = QVR::Database().LoadArray<CharData>(CHAR_TABLE).value_or(std::vector<CharData>{});
    playerData = QVR::Database().LoadObject<PlayerData>(PLAYER_TABLE);
  } catch (const std::exception& error) {
    // A missing or unreadable table (a broken persistent copy included) leaves the tab out
    // rather than stopping the scene.
    Engine::Log::Error(std::string("DatabaseExample: the sample tables cannot be read: ") + error.what());
    // The first table may already be loaded when the second one throws, so it is emptied to leave
    // no half-loaded state.
    charData.clear();
    return;
  }
  if (charData.empty()) {
    Engine::Log::Error(std::string("DatabaseExample: the table \"") + CHAR_TABLE + "\" holds no record");
    return;
  }
  InitDBConfigurator();
}

// Needs at least one record, which `Start` checks first: `front()` on an empty vector is
// undefined.
void DatabaseExample::InitDBConfigurator() {
  curIndex = 0;
  curData = &charData.front();
  std::vector<std::string> names;
  // Names are copied once in table order, so a dropdown index is also an index into `charData`.
  for (const CharData& record : charData) names.push_back(record.name);

  constexpr const char* chars = "Example/Database/CharData";
  constexpr const char* player = "Example/Database/PlayerData";
  Framework::Debug::DebugManager& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddDropdown(
      "Choose Data", chars, [this] { return curIndex; },
      [this](int index) {
        // An index outside the table is ignored, so `curIndex` and `curData` keep naming the same
        // record.
        if (index < 0 || static_cast<std::size_t>(index) >= charData.size()) return;
        curIndex = index;
        curData = &charData[static_cast<std::size_t>(index)];
      },
      std::move(names));
  debug.AddInspector("ID", chars, [this] { return std::to_string(curData->id); });
  // The member pointer picks the stat, and the record is looked up through `curData` on each call,
  // so the sliders follow the dropdown. Values are cut toward zero: 47.9 is stored as 47.
  auto stat = [this, &debug, chars](const char* caption, int CharData::*field) {
    debug.AddSlider(
        caption, chars, [this, field] { return static_cast<float>(curData->*field); },
        [this, field](float value) { curData->*field = static_cast<int>(std::trunc(value)); }, 0.0f, 100.0f);
  };
  stat("ATK", &CharData::atk);
  stat("DEF", &CharData::def);
  stat("SPD", &CharData::spd);
  debug.AddSlider(
      "Growth", chars, [this] { return curData->growth; }, [this](float value) { curData->growth = value; }, 0.0f,
      5.0f);
  debug.AddButton("Save Char Data", chars, [this] { QVR::Database().Save(CHAR_TABLE, charData); });
  debug.AddInspector("Name", player, [this] { return playerData.name; });
  debug.AddInspector("Age", player, [this] { return std::to_string(playerData.age); });
  debug.AddInspector("Skill", player, [this] { return Joined(playerData.skill); });
  debug.AddInspector("Alias", player, [this] { return Joined(playerData.alias); });
  debug.AddButton("Save Player Data", player, [this] { QVR::Database().Save(PLAYER_TABLE, playerData); });
}

}  // namespace Halvex::Framework::Sample::Database
