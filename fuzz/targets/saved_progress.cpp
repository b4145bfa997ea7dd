// The saved-progress document as the store hands it to the game at launch: read, checked and
// migrated by CheckData against the shipped tables. Whatever the text, the launch must end with
// a progress inside the tables' ranges that writes and reads back to the same text.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UserData/ProgressLimits.h"
#include "Game/UserData/UserDataManager.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
P::Database::DatabaseMain* database = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetConsoleEnabled(false);
  // The store lives in memory-backed files: every input is written to it durably.
  static std::string folder = [] {
    char pattern[] = "/dev/shm/pyrel-fuzz-XXXXXX";
    const char* made = mkdtemp(pattern);
    return std::string(made != nullptr ? made : "/tmp");
  }();
  Engine::DataFolder::SetOverride(folder);
  static Engine::Runtime runtime(Engine::RuntimeOptions{});
  database = &Engine::GameObject::Create("Database").AddComponent<P::Database::DatabaseMain>();
  database->LoadDatabase();
  Engine::GameObject::Create("Tutorial").AddComponent<P::Tutorial::TutorialMain>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using P::UserData::UserDataManager;
  Engine::PlayerPrefs::DeleteAll();
  Engine::PlayerPrefs::SetString("_UserData_", std::string(reinterpret_cast<const char*>(data), size));
  UserDataManager::data = P::UserData::VornProgress{};
  UserDataManager::CheckData();

  // A second pass finds nothing more to bring into range.
  if (P::UserData::ProgressLimits::Apply(UserDataManager::data, database).Any()) __builtin_trap();
  const std::string written = UserDataManager::data.Serialize();
  P::UserData::VornProgress back;
  back.Deserialize(written);
  if (back.Serialize() != written) __builtin_trap();
  return 0;
}
