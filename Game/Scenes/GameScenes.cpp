/*
 * Hands the engine a build function for each scene and tells callers whether play can go on.
 * RegisterAll only passes function pointers along with index and path, so it builds no scene
 * itself.
 */
#include "Game/Scenes/GameScenes.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Game/Shell/PQ.h"
#include "Game/Times/TimesMain.h"
#include "Game/Vorn/VornMain.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/Camera.h"
#include "Game/Art/GameArt.h"
#include "Game/Background/BackgroundTemplates.h"
#include "Game/Loading/LoaderMain.h"
#include "Game/Loading/LoadingScene.h"
#include "Game/Shell/PrefabFactory.h"
#include "Game/Scenes/GameScene.h"

namespace Halvex::Vadozu::Pyrel::Scenes {

namespace {

// The loading screen over the same sky the game shows, seen by a camera of its own.
void BuildLoadingScene(Engine::Scene& scene) {
  // The sky is cloned by its path further down, so its template has to be registered before that.
  Background::BackgroundTemplates::RegisterAll();
  Engine::GameObject& cameraObject = Engine::GameObject::Create("Main Camera");
  cameraObject.AddComponent<Engine::Camera>().SetOrthographicSize(GameScene::ORTHOGRAPHIC_SIZE);
  cameraObject.transform().SetLocalPosition({GameScene::CAMERA_X, GameScene::CAMERA_Y, GameScene::CAMERA_Z});
  Engine::GameObject* sky = Shell::PrefabFactory::GetClone(Background::BackgroundTemplates::SKY_PATH, nullptr);
  Loading::LoadingScene::Build(scene);
  // The loader is looked up only after Build has run. If none is found, the sky stays in the scene
  // but is handed to nobody.
  if (Loading::LoaderMain* loader = Engine::FindObjectOfType<Loading::LoaderMain>()) loader->realtimeBackground = sky;
}

}  // namespace

void GameScenes::RegisterAll() {
  Art::GameArt::RegisterAll();
  Engine::SceneManager::RegisterScene(0, Loading::LoadingScene::PATH, &BuildLoadingScene);
  Engine::SceneManager::RegisterScene(GameScene::BUILD_INDEX, GameScene::PATH, &GameScene::Build);
}

bool GameScenes::IsInteractive() {
  if (Engine::SceneManager::GetActiveScene().buildIndex() != GameScene::BUILD_INDEX) return false;
  const Vorn::VornMain* complex = Shell::PQ::Vorn::Main();
  if (complex == nullptr || complex->buildings.empty()) return false;
  const Times::TimesMain* times = Shell::PQ::Times();
  // Null means the opposite of what it means for the complex above: without a time manager or a
  // cover, nothing blocks play. A cover under an inactive parent also counts as hidden.
  return times == nullptr || !times->mainCover || !times->mainCover->activeInHierarchy();
}

}  // namespace Halvex::Vadozu::Pyrel::Scenes
