// The editor assets (building curves, props, detail positions, tutorial scripts) as files of the
// resource folders: each is read and checked, and refused only by the loader's own exception.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Resources.h"
#include "Framework/Package/Database/DatabaseException.h"
#include "Game/Database/EditorAssetLoader.h"

namespace {

// Set once at start-up and shared by every run, as the fuzzer enters through two separate
// functions.
std::filesystem::path root;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetConsoleEnabled(false);
  // A writable array, because mkdtemp fills in the X characters in place. /dev/shm is held in
  // memory on Linux, which suits a file rewritten for each input.
  char pattern[] = "/dev/shm/pyrel-assets-XXXXXX";
  const char* made = mkdtemp(pattern);
  root = made != nullptr ? made : "/tmp/pyrel-assets";
  Engine::Resources::SetRoots({root.string()});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace D = Halvex::Vadozu::Pyrel::Database;
  // Without a first byte there is no kind to choose, and size - 1 would wrap round.
  if (size == 0) return 0;
  struct Kind {
    const char* file;
    void (*load)();
  };
  static const Kind kinds[] = {
      {"Data/Building Curve/0.json", [] { (void)D::EditorAssetLoader::LoadBuildingCurves(); }},
      {"Data/Property/1.json", [] { (void)D::EditorAssetLoader::LoadProperties(); }},
      {"Data/Detail Position/1.json", [] { (void)D::EditorAssetLoader::LoadDetailPositions(); }},
      {"Data/Tutorial Event/0.First.json", [] { (void)D::EditorAssetLoader::LoadTutorials(); }},
  };
  // The first byte picks the loader and the rest becomes its file: 6 % 4 = 2 selects the detail
  // positions.
  const Kind& kind = kinds[data[0] % 4];
  // Clears what the previous input left, so a result depends on the current input alone.
  std::filesystem::remove_all(root / "Data");
  const std::filesystem::path file = root / kind.file;
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the loader runs.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data) + 1,
                                              static_cast<std::streamsize>(size - 1));
  try {
    kind.load();
  } catch (const Halvex::Framework::Database::DatabaseException&) {
  }
  return 0;
}
