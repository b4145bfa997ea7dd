/*
 * Gives the localisation tests their common ground: resource roots pointing at a temporary folder,
 * and helpers that write JSON packs there and build providers and loaders from them. A test writes
 * its packs, passes their paths to MakeProvider, then registers the provider itself or lets
 * MakeLoader do it through a live object. A derived SetUp calls this one first, because packs are
 * read through the roots set here.
 */
#pragma once
// A running engine whose resources are a temporary folder the test writes packs and settings
// into, with a fresh device bridge.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Device/DeviceBridge.h"
#include "Engine/Storage/Resources.h"
#include "Framework/Package/Localization/LocalizationLoader.h"
#include "Framework/Package/Localization/LocalizationProvider.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace Testing {

class LocalizationFixture : public EngineFixture {
 protected:
  using Provider = std::shared_ptr<Halvex::Framework::Localization::LocalizationProvider>;
  using Language = Halvex::Framework::Localization::Language;

  void SetUp() override {
    Engine::DeviceBridge::Reset();
    Engine::Resources::SetRoots({resources_.Path()});
  }
  void TearDown() override {
    // Roots and device bridge are static state that outlives the fixture, so they are reset here
    // or the next test would inherit them.
    Engine::Resources::ResetRoots();
    Engine::DeviceBridge::Reset();
    EngineFixture::TearDown();
  }

  void WriteResource(const std::string& path, const std::string& text) {
    // Resource paths carry no extension: Packs/EN is stored as Packs/EN.json. The folders are
    // created first because ofstream does not make them.
    const std::filesystem::path file = resources_.File(path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  /// A pack resource holding (type, id, value) rows.
  void WritePack(const std::string& path, const std::vector<std::vector<std::string>>& rows) {
    // Values are pasted in without JSON escaping, so a caller must double a backslash and avoid
    // quotes. Every row needs three entries. Language is written as 0 even for Indonesian packs;
    // the bundle that names the pack decides its language.
    std::string text = R"({"Language":0,"Data":[)";
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (i > 0) text += ",";
      text += R"({"Type":")" + rows[i][0] + R"(","Id":")" + rows[i][1] + R"(","Value":")" + rows[i][2] + R"("})";
    }
    WriteResource(path, text + "]}");
  }

  static Provider MakeProvider(const std::string& id,
                               std::vector<Halvex::Framework::Localization::LocalizationBundle> bundles) {
    return std::make_shared<Halvex::Framework::Localization::LocalizationProvider>(id, std::move(bundles));
  }

  /// Creates an object, lets `build` add and fill its components, then wakes it.
  template <class Build>
  static Engine::GameObject& Spawn(const std::string& name, Build build) {
    Engine::GameObject& object = Engine::GameObject::Create(name);
    // While the object is inactive its components do not wake, so `build` can fill their fields
    // before they are first used.
    object.SetActive(false);
    build(object);
    object.SetActive(true);
    return object;
  }

  // The pointer is set inside the lambda, which Spawn runs before it returns, so it is valid at
  // the end. The providers are moved in while the object is inactive, so the loader sees the full
  // list when it wakes and registers them.
  static Halvex::Framework::Localization::LocalizationLoader& MakeLoader(std::vector<Provider> providers) {
    Halvex::Framework::Localization::LocalizationLoader* loader = nullptr;
    Spawn("Localization Loader", [&](Engine::GameObject& object) {
      loader = &object.AddComponent<Halvex::Framework::Localization::LocalizationLoader>();
      loader->providers = std::move(providers);
    });
    return *loader;
  }

  TempFolder resources_{"localization"};
};

}  // namespace Testing
