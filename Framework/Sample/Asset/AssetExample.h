#pragma once
// Sample of sprites by key: the scene's buttons load the sample's loader templates, flip an
// asset changer between two values and switch the "Test Mode" context; the tab then shows each
// loader's state and loads or unloads it.
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace Halvex::Framework::Asset {
class AssetChanger;
}

namespace Halvex::Framework::Sample::Asset {

class AssetExample : public Engine::Behaviour {
 public:
  static constexpr const char* TEST_CONTEXT = "Test Mode";

  /// Editor-set: the changer whose value the sample flips, and one object template (resource
  /// path) per loader of the sample.
  Engine::Ref<Framework::Asset::AssetChanger> assetChangerByValue;
  std::vector<std::string> loaderTemplates;

  int _value = 0;
  int _context = 0;
  std::map<int, bool> isAssetsLoaded;
  bool isLoaded = false;
  int selectedLoader = 0;
  std::vector<std::string> loadersID = {"TestLoader", "TestLoader2"};

  /// Once: makes every loader from its template, then opens the tab and starts the package.
  void LoadAsset();
  void ChangeValue();
  void ChangeContext();

 protected:
  void Start() override;

 private:
  void InitLoader();
  void InitDebug();
  /// The loader id of template `index`; empty past the known ids.
  std::string LoaderId(int index) const;

  std::vector<int> unloadedIndices_;
  std::vector<Engine::Ref<Engine::GameObject>> createdLoaders_;
};

}  // namespace Halvex::Framework::Sample::Asset
