/*
 * Describes the sample scene in code: `Register` hands `Build` to the scene manager, and `Build`
 * creates the two objects. It can also redirect the data folder.
 */
#include "Framework/Sample/Core/SampleHostScene.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Render/Camera.h"
#include "Engine/Storage/DataFolder.h"
#include "Framework/Sample/Core/QVRExample.h"

namespace Halvex::Framework::Core::Example {

void SampleHostScene::Register() { Engine::SceneManager::RegisterScene(0, PATH, &Build); }

void SampleHostScene::Build(Engine::Scene&) {
  Engine::GameObject::Create("Main Camera").AddComponent<Engine::Camera>();
  Engine::GameObject::Create(HOST_OBJECT).AddComponent<QVRExample>();
}

void SampleHostScene::UseOwnDataFolder() {
  // The path is extended, not replaced: a folder `/data/game` becomes `/data/game/samples`.
  Engine::DataFolder::SetOverride(Engine::DataFolder::Path() + "/" + DATA_SUBFOLDER);
}

}  // namespace Halvex::Framework::Core::Example
