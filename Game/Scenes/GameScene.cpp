#include "Game/Scenes/GameScene.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/EventSystem.h"
#include "Framework/Package/Localization/LocalizationLoader.h"
#include "Framework/Package/Localization/LocalizationProvider.h"
#include "Game/Analytics/AnalyticsMain.h"
#include "Game/Art/GameArt.h"
#include "Game/Background/BackgroundTemplates.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Camera/CameraRaycaster.h"
#include "Game/Character/CharacterTemplates.h"
#include "Game/Cloudsave/CloudsaveMain.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Notification/NotificationPushHandler.h"
#include "Game/Purchase/PurchaseMain.h"
#include "Game/Reward/RewardMain.h"
#include "Game/Reward/RewardTemplates.h"
#include "Game/Room/PropertyPool.h"
#include "Game/Scenes/ComplexConfigurator.h"
#include "Game/Shell/BackButtonHandler.h"
#include "Game/Shell/PrefabFactory.h"
#include "Game/Shell/PyrelConstant.h"
#include "Game/Times/TimesMain.h"
#include "Game/Times/TimesTemplates.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/Tutorial/TutorialTemplates.h"
#include "Game/UI/MainCanvasTemplate.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/UI/UIMain.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornModifier.h"
#include "Game/Vorn/VornValueGetter.h"

namespace Halvex::Vadozu::Pyrel::Scenes {

namespace {

template <class T>
T& Manager(const char* name) {
  return Engine::GameObject::Create(name).AddComponent<T>();
}

}  // namespace

void GameScene::Build(Engine::Scene& /*scene*/) {
  Art::GameArt::RegisterAll();
  UI::MainCanvasTemplate::Register();
  Times::TimesTemplates::RegisterAll();
  Background::BackgroundTemplates::RegisterAll();
  Character::CharacterTemplates::RegisterAll();
  Reward::RewardTemplates::Register();
  Tutorial::TutorialTemplates::RegisterAll();

  // Managers first: the complex and the display find them as they wake. A database kept from
  // the loading scene wins over this one, which then removes itself.
  Manager<Database::DatabaseMain>("Database");
  Manager<Mission::MissionManager>("Missions");
  // The lessons' screen stands before the interface, whose elements register with its spotlight.
  Shell::PrefabFactory::GetClone<Tutorial::TutorialMain>(std::string(Tutorial::TutorialTemplates::CANVAS_PATH), nullptr);
  Manager<Reward::RewardMain>("Rewards");
  Manager<Purchase::PurchaseMain>("Purchase");
  Manager<Analytics::AnalyticsMain>("Analytics");
  Manager<Notification::NotificationPushHandler>("Notification");
  Manager<Shell::BackButtonHandler>("Back Button");
  Manager<Room::PropertyPool>("Properties");
  if (Times::TimesMain::instance() == nullptr) {
    Shell::PrefabFactory::GetClone<Times::TimesMain>(std::string(Times::TimesTemplates::SYNC_CANVAS_PATH), nullptr);
  }

  Engine::GameObject& cameraObject = Engine::GameObject::Create("Main Camera");
  Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>();
  camera.SetOrthographicSize(ORTHOGRAPHIC_SIZE);
  cameraObject.transform().SetLocalPosition({CAMERA_X, CAMERA_Y, CAMERA_Z});
  cameraObject.AddComponent<Camera::CameraPagination>();
  Camera::CameraRaycaster& caster = cameraObject.AddComponent<Camera::CameraRaycaster>();

  Shell::PrefabFactory::GetClone(Background::BackgroundTemplates::SKY_PATH, nullptr);

  // The game's texts (mission descriptions, rank titles), registered as the scene stands up.
  Engine::GameObject& texts = Engine::GameObject::Create("Texts");
  texts.SetActive(false);
  texts.AddComponent<Framework::Localization::LocalizationLoader>().providers = {
      Framework::Localization::LocalizationProvider::FromResource(TEXT_PROVIDER_PATH)};
  texts.SetActive(true);

  // The display wakes before the complex, which initialises it.
  Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
  Shell::PrefabFactory::GetClone<UI::UIMain>(std::string(Shell::PyrelConstant::UI_MAIN_PATH), nullptr);

  Engine::GameObject& complex = Engine::GameObject::Create("Vorn");
  complex.AddComponent<Vorn::VornMain>();
  complex.AddComponent<Vorn::VornModifier>();
  complex.AddComponent<Vorn::VornValueGetter>();
  complex.AddComponent<ComplexConfigurator>();
  // The cheat panel; it registers only in a Development build, but seeds its stay overrides in every one.
  Manager<Shell::PyrelDebug>("Pyrel Debug");

  Shell::PrefabFactory::GetClone(Reward::RewardTemplates::CARRIER_PATH, nullptr);
  // Starts the account and cloud-save services on its first frame, once the popups stand.
  Manager<Cloudsave::CloudsaveMain>("Cloudsave");

  Engine::GameObject& figures = Engine::GameObject::Create("Figures");
  Character::CharacterTemplates::PlaceFigures(&figures.transform(), &caster);
}

}  // namespace Halvex::Vadozu::Pyrel::Scenes
