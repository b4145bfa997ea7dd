/*
 * Supplies builders that feed one another: a registered sprite goes into an asset model, models
 * into a shared provider, and providers into a loader component on a new object. Spawn keeps the
 * object inactive while the caller fills it, so a loader that loads on waking finds its id and
 * providers in place. Because providers are shared pointers, a test can keep the one it handed
 * over and edit or unload it later.
 */
#pragma once
// A running engine with sprites, providers and loaders built as a scene builds them: an object's
// fields are set before it wakes.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/SpriteRegistry.h"
#include "Framework/Package/Asset/AssetLoader.h"
#include "Framework/Package/Asset/AssetModel.h"
#include "Framework/Package/Asset/AssetProvider.h"
#include "support/EngineFixture.h"

namespace Testing {

class AssetFixture : public EngineFixture {
 protected:
  using Provider = std::shared_ptr<Halvex::Framework::Asset::AssetProvider>;
  using SpritePtr = std::shared_ptr<const Engine::Sprite>;

  static SpritePtr MakeSprite(const std::string& name, Engine::Vector2 size = {64.0f, 32.0f}) {
    Engine::Sprite sprite;
    sprite.name = name;
    sprite.textureName = name;
    sprite.size = size;
    return Engine::SpriteRegistry::Instance().Register(std::move(sprite));
  }

  static Provider MakeProvider(const std::string& id, std::vector<Halvex::Framework::Asset::AssetModel> assets) {
    return std::make_shared<Halvex::Framework::Asset::AssetProvider>(id, std::move(assets));
  }

  /// Creates an object, lets `build` add and fill its components, then wakes it.
  template <class Build>
  static Engine::GameObject& Spawn(const std::string& name, Build build, Engine::Transform* parent = nullptr) {
    Engine::GameObject& object = Engine::GameObject::Create(name, parent);
    object.SetActive(false);
    build(object);
    object.SetActive(true);
    return object;
  }

  static Halvex::Framework::Asset::AssetLoader& MakeLoader(const std::string& loaderId, std::vector<Provider> providers,
                                                           bool autoLoad = true) {
    // Spawn runs the callback before it returns, so this pointer is set by the time it is
    // dereferenced. The reference handed back is good only while the loader's object lives.
    Halvex::Framework::Asset::AssetLoader* loader = nullptr;
    Spawn("Loader " + loaderId, [&](Engine::GameObject& object) {
      loader = &object.AddComponent<Halvex::Framework::Asset::AssetLoader>();
      loader->LoaderID = loaderId;
      loader->providers = std::move(providers);
      loader->IsAutoLoadOnCreate = autoLoad;
    });
    return *loader;
  }
};

}  // namespace Testing
