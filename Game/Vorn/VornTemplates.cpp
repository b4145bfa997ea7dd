#include "Game/Vorn/VornTemplates.h"

#include <cstddef>
#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Input/BoxCollider.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextMesh.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/Character/CharacterTemplates.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Room/RoomTemplates.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Page/UIPageRoomTemplates.h"
#include "Game/Vorn/VornBooster.h"
#include "Game/Vorn/VornBuildingConstruct.h"
#include "Game/Vorn/VornMain.h"

namespace Halvex::Vadozu::Pyrel::Vorn {

namespace {

using VT = VornTemplates;

void SetScale(Engine::GameObject& object, float scale) { object.transform().SetLocalScale({scale, scale, 1.0f}); }

Engine::AnimationCurve Keys(std::initializer_list<std::pair<float, float>> points) {
  Engine::AnimationCurve curve;
  for (const auto& [time, value] : points) curve.AddKey(time, value);
  return curve;
}

std::shared_ptr<Engine::AnimationClip> ScaleClip(const char* name, const char* path,
                                                 std::initializer_list<std::pair<float, float>> points) {
  auto clip = std::make_shared<Engine::AnimationClip>(name, VT::SITE_CLIP_LENGTH, Engine::WrapMode::Once);
  clip->SetCurve(path, Keys(points), SetScale);
  return clip;
}

void RegisterOnce(const std::string& path, Engine::ObjectTemplate::Builder builder) {
  if (Engine::ObjectTemplate::Find(path) == nullptr) Engine::ObjectTemplate::Register(path, std::move(builder));
}

void RegisterBuilding() {
  auto reveal = std::make_shared<Engine::AnimationClip>(VT::BUILDING_REVEAL_CLIP, VT::BUILDING_REVEAL_LENGTH,
                                                        Engine::WrapMode::Once);
  reveal->SetCurve("", Keys({{0.0f, 0.0f}, {VT::BUILDING_REVEAL_LENGTH * 0.7f, 1.1f}, {VT::BUILDING_REVEAL_LENGTH, 1.0f}}),
                   SetScale);
  RegisterOnce(VT::BUILDING_PATH, [reveal](Engine::GameObject& root) {
    Engine::Animation& animation = root.AddComponent<Engine::Animation>();
    // The reveal plays on request only, not whenever a building is shown.
    animation.SetPlayOnEnable(false);
    animation.SetDefaultClip(reveal);
  });
}

void RegisterFrame() {
  RegisterOnce(VT::FRAME_PATH, [](Engine::GameObject& root) {
    Engine::GameObject::Create("Mesh", &root.transform()).AddComponent<Engine::MeshRenderer>();
    Engine::GameObject& diorama = Engine::GameObject::Create("Diorama", &root.transform());
    for (int i = 0; i < VT::DIORAMA_FIGURES; ++i) {
      Engine::GameObject& figure = Engine::GameObject::Create("Figure " + std::to_string(i), &diorama.transform());
      figure.transform().SetLocalPosition({-1.2f + 1.2f * static_cast<float>(i), 0.3f, 0.0f});
      figure.AddComponent<Engine::SpriteRenderer>();
      figure.AddComponent<Framework::Asset::AssetChanger>().AssetType = VT::DIORAMA_ASSET_TYPE;
    }
    Engine::GameObject& label = Engine::GameObject::Create("Label", &root.transform());
    label.transform().SetLocalPosition({0.0f, -0.45f, 0.0f});
    label.AddComponent<Engine::TextMesh>().SetAlignment(Engine::TextAlignment::Center);
  });
}

void RegisterRoof(int buildingId) {
  RegisterOnce(VT::RoofPath(buildingId), [buildingId](Engine::GameObject& root) {
    auto material = std::make_shared<Engine::Material>("Roof " + std::to_string(buildingId));
    material->SetMainTexture(VT::ROOF_TEXTURE + std::to_string(buildingId + 1));
    root.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(std::move(material));
  });
}

VornBooster& Booster(const char* name, BoosterType type, float x, Engine::GameObject& parent,
                     VornBuildingConstruct& site) {
  Engine::GameObject& object = Engine::GameObject::Create(name, &parent.transform());
  object.SetLayer(VT::RAYCAST_LAYER_INDEX);
  object.transform().SetLocalPosition({x, 1.2f, -0.1f});
  object.AddComponent<Engine::SpriteRenderer>();
  object.AddComponent<Engine::BoxCollider>().SetSize({0.6f, 0.6f});
  VornBooster& booster = object.AddComponent<VornBooster>();
  booster.type = type;
  booster.SetControl(&site);
  return booster;
}

void RegisterConstruct() {
  const auto signTapped = ScaleClip(VornBuildingConstruct::ANIM_SIGN_TAPPED, "Sale", {{0.0f, 1.0f}, {0.2f, 1.15f}, {VT::SITE_CLIP_LENGTH, 0.0f}});
  const auto constructStart = ScaleClip(VornBuildingConstruct::ANIM_CONSTRUCT_START, "Construct", {{0.0f, 0.0f}, {VT::SITE_CLIP_LENGTH, 1.0f}});
  const auto constructFinish = ScaleClip(VornBuildingConstruct::ANIM_CONSTRUCT_FINISH, "", {{0.0f, 1.0f}, {0.2f, 1.1f}, {VT::SITE_CLIP_LENGTH, 0.0f}});
  const auto prestigeFinish = ScaleClip(VornBuildingConstruct::ANIM_PRESTIGE_FINISH, "Finish", {{0.0f, 0.0f}, {0.3f, 1.2f}, {VT::SITE_CLIP_LENGTH, 1.0f}});
  RegisterOnce(VT::CONSTRUCT_PATH, [=](Engine::GameObject& root) {
    root.SetLayer(VT::RAYCAST_LAYER_INDEX);
    root.AddComponent<Engine::SpriteRenderer>();
    root.AddComponent<Engine::BoxCollider>().SetSize({VornMain::DOUBLE_ROOM_WIDTH, 2.0f});
    Engine::Animation& animation = root.AddComponent<Engine::Animation>();
    for (const auto& clip : {signTapped, constructStart, constructFinish, prestigeFinish}) animation.AddClip(clip);
    VornBuildingConstruct& site = root.AddComponent<VornBuildingConstruct>();
    site.builtAnimation = &animation;

    Engine::GameObject& sale = Engine::GameObject::Create("Sale", &root.transform());
    sale.AddComponent<Engine::SpriteRenderer>();
    Engine::GameObject& price = Engine::GameObject::Create("Price", &sale.transform());
    site.salePriceLabel = &price.AddComponent<Engine::TextMesh>();
    Engine::GameObject& time = Engine::GameObject::Create("Time", &sale.transform());
    time.transform().SetLocalPosition({0.0f, -0.3f, 0.0f});
    site.saleTimeLabel = &time.AddComponent<Engine::TextMesh>();
    site.contentSale = &sale;

    Engine::GameObject& construct = Engine::GameObject::Create("Construct", &root.transform());
    Engine::GameObject& countdown = Engine::GameObject::Create("Time", &construct.transform());
    countdown.transform().SetLocalPosition({0.0f, 2.4f, 0.0f});
    site.constructTimeLabel = &countdown.AddComponent<Engine::TextMesh>();
    Engine::GameObject& dust = Engine::GameObject::Create("Dust", &construct.transform());
    dust.AddComponent<Engine::ParticleSystem>();
    site.dust = &dust;
    Booster("Booster Gem", BoosterType::Gem, -0.5f, construct, site);
    Booster("Booster Ads", BoosterType::Ads, 0.5f, construct, site);
    construct.SetActive(false);
    site.contentConstruct = &construct;

    Engine::GameObject& finish = Engine::GameObject::Create("Finish", &root.transform());
    finish.transform().SetLocalPosition({0.0f, 3.0f, -0.1f});
    finish.AddComponent<Engine::SpriteRenderer>();
    finish.SetActive(false);
    site.contentBuildingFinish = &finish;
  });
}

}  // namespace

void VornTemplates::RegisterAll(int roofCount) {
  RegisterBuilding();
  RegisterFrame();
  RegisterConstruct();
  for (int b = 0; b < roofCount; ++b) RegisterRoof(b);
  UI::Page::UIPageRoomTemplates::RegisterAll();
  if (Engine::ObjectTemplate::Find(Room::RoomTemplates::SINGLE_PATH) == nullptr ||
      Engine::ObjectTemplate::Find(Room::RoomTemplates::DOUBLE_PATH) == nullptr) {
    Room::RoomTemplates::RegisterAll();
  }
  if (Engine::ObjectTemplate::Find(Character::CharacterTemplates::TENANT_PATH) == nullptr ||
      Engine::ObjectTemplate::Find(Character::CharacterTemplates::STAFF_PATH) == nullptr) {
    Character::CharacterTemplates::RegisterAll();
  }
}

void VornTemplates::ConfigureComplex(VornMain& main) {
  const Database::DatabaseMain* database = Shell::PQ::Database();
  const int rows = database != nullptr ? static_cast<int>(database->buildings().size()) : 0;
  RegisterAll(rows);
  main.buildingPrefab = BUILDING_PATH;
  main.framePrefab = FRAME_PATH;
  main.constructPrefab = CONSTRUCT_PATH;
  main.roomSinglePrefab = Room::RoomTemplates::SINGLE_PATH;
  main.roomDoublePrefab = Room::RoomTemplates::DOUBLE_PATH;
  main.tenantPrefab = Character::CharacterTemplates::TENANT_PATH;
  main.staffPrefab = Character::CharacterTemplates::STAFF_PATH;
  main.buildingUIPrefab = UI::Page::UIPageRoomTemplates::BUILDING_ENTRY_PATH;
  main.roofPrefabs.clear();
  main.roomMaterials.clear();
  for (int b = 0; b < rows; ++b) {
    main.roofPrefabs.push_back(RoofPath(b));
    main.roomMaterials.push_back(std::make_shared<Engine::Material>("Room " + std::to_string(b + 1) + " Off"));
    main.roomMaterials.push_back(std::make_shared<Engine::Material>("Room " + std::to_string(b + 1) + " On"));
  }
  if (!main.tenantsParent) main.tenantsParent = &Engine::GameObject::Create("Tenants", &main.transform());
  if (!main.staffsParent) main.staffsParent = &Engine::GameObject::Create("Staffs", &main.transform());
}

}  // namespace Halvex::Vadozu::Pyrel::Vorn
