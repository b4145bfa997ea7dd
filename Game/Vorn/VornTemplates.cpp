/*
 * Builds the complex's object templates in code and points VornMain at them. ConfigureComplex
 * counts the building rows, has RegisterAll put a builder under each template path, then hands
 * VornMain those paths together with two room materials per row and parents for its figures. A
 * builder receives a root object and adds components and children to it; it captures clips and ids
 * by value, so it does not depend on the call that registered it. The site builder also stores
 * pointers to the parts it makes in VornBuildingConstruct. Its clips address those parts by child
 * name, so names and clip paths must change together.
 */
#include "Game/Purchase/PurchaseMain.h"
#include "Game/Vorn/VornTemplates.h"

#include <cstddef>
#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Input/BoxCollider.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextMesh.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/Art/Palette.h"
#include "Game/Art/WorldSprites.h"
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
using Art::WorldSprites;

// World text sizes: a label's letters are fontSize * characterSize * TextMesh::kUnitsPerFontPixel
// world units tall, so these give about 17 (plates) and 12 (small labels) screen pixels.
constexpr int kLabelFontSize = 16;
constexpr float kPlateCharacterSize = 0.16f;
constexpr float kPriceCharacterSize = 0.15f;
constexpr float kSmallCharacterSize = 0.115f;
// Draw order within a building and a site: art behind its labels, figures over the roof.
constexpr int kFigureOrder = 2;
// Above the orders given to the art below (sign and scaffold 1, figures 2, boosters 3, finish
// badge 5), so text is not covered by the sprite it sits on.
constexpr int kLabelOrder = 6;

// Sets only the look; position and text stay with the caller, which keeps the returned reference
// when the text has to change later.
Engine::TextMesh& Label(Engine::GameObject& object, float characterSize, Engine::Color color) {
  Engine::TextMesh& text = object.AddComponent<Engine::TextMesh>();
  text.SetAlignment(Engine::TextAlignment::Center);
  text.SetFontSize(kLabelFontSize);
  text.SetCharacterSize(characterSize);
  text.SetColor(color);
  text.SetSortingOrder(kLabelOrder);
  return text;
}

// Returns the renderer without a material, so each caller must set its own.
Engine::MeshRenderer& TexturedQuad(Engine::GameObject& object, std::shared_ptr<Engine::Mesh> mesh) {
  object.AddComponent<Engine::MeshFilter>().SetMesh(std::move(mesh));
  return object.AddComponent<Engine::MeshRenderer>();
}

// Matches the setter that SetCurve takes, so a single curve value drives width and height together
// while depth stays at 1.
void SetScale(Engine::GameObject& object, float scale) { object.transform().SetLocalScale({scale, scale, 1.0f}); }

// Each pair is a time in seconds and the scale at that time.
Engine::AnimationCurve Keys(std::initializer_list<std::pair<float, float>> points) {
  Engine::AnimationCurve curve;
  for (const auto& [time, value] : points) curve.AddKey(time, value);
  return curve;
}

// The path picks the object to scale: a child's name, or an empty path for the animated root
// itself. All site clips share one length, so the last key of a curve belongs at SITE_CLIP_LENGTH.
std::shared_ptr<Engine::AnimationClip> ScaleClip(const char* name, const char* path,
                                                 std::initializer_list<std::pair<float, float>> points) {
  auto clip = std::make_shared<Engine::AnimationClip>(name, VT::SITE_CLIP_LENGTH, Engine::WrapMode::Once);
  clip->SetCurve(path, Keys(points), SetScale);
  return clip;
}

// A path that is already taken keeps its builder and the new one is dropped. This lets RegisterAll
// run again, for example with a larger roof count, and add just the roofs that are not there yet.
void RegisterOnce(const std::string& path, Engine::ObjectTemplate::Builder builder) {
  if (Engine::ObjectTemplate::Find(path) == nullptr) Engine::ObjectTemplate::Register(path, std::move(builder));
}

// The clip is made once, outside the builder, and shared by the buildings made from the template.
void RegisterBuilding() {
  auto reveal = std::make_shared<Engine::AnimationClip>(VT::BUILDING_REVEAL_CLIP, VT::BUILDING_REVEAL_LENGTH,
                                                        Engine::WrapMode::Once);
  // With a length of 0.5 s the building grows from 0 to 1.1 at 0.35 s, then settles back to its
  // full size of 1 at 0.5 s.
  reveal->SetCurve("", Keys({{0.0f, 0.0f}, {VT::BUILDING_REVEAL_LENGTH * 0.7f, 1.1f}, {VT::BUILDING_REVEAL_LENGTH, 1.0f}}),
                   SetScale);
  RegisterOnce(VT::BUILDING_PATH, [reveal](Engine::GameObject& root) {
    Engine::Animation& animation = root.AddComponent<Engine::Animation>();
    // The reveal plays on request only, not whenever a building is shown.
    animation.SetPlayOnEnable(false);
    // As the default clip, the reveal can be played without naming it.
    animation.SetDefaultClip(reveal);
  });
}

void RegisterFrame() {
  RegisterOnce(VT::FRAME_PATH, [](Engine::GameObject& root) {
    // The facade stands behind the rooms; its art is the building's roof texture, set per building.
    Engine::GameObject& facade = Engine::GameObject::Create("Mesh", &root.transform());
    // Positive z lies farther back, which the negative z of the boosters and the finish badge
    // relies on as well.
    facade.transform().SetLocalPosition({0.0f, 0.0f, 0.5f});
    // The material is created inside the builder, so each frame owns one and can take its
    // building's texture without changing the other frames.
    TexturedQuad(facade, WorldSprites::FacadeQuad()).SetSharedMaterial(std::make_shared<Engine::Material>("Frame"));
    Engine::GameObject& diorama = Engine::GameObject::Create("Diorama", &root.transform());
    for (int i = 0; i < VT::DIORAMA_FIGURES; ++i) {
      Engine::GameObject& figure = Engine::GameObject::Create("Figure " + std::to_string(i), &diorama.transform());
      // Spreads the figures 1.2 apart: with three of them x is -1.2, 0 and 1.2. The start is
      // fixed, so another DIORAMA_FIGURES value would leave the row off centre.
      figure.transform().SetLocalPosition({-1.2f + 1.2f * static_cast<float>(i), 0.3f, 0.0f});
      figure.AddComponent<Engine::SpriteRenderer>().SetSortingOrder(kFigureOrder);
      // Just the asset type is set here; which figure appears depends on a key given later.
      figure.AddComponent<Framework::Asset::AssetChanger>().AssetType = VT::DIORAMA_ASSET_TYPE;
    }
    Engine::GameObject& label = Engine::GameObject::Create("Label", &root.transform());
    // On the name plate between the top room and the roof.
    label.transform().SetLocalPosition({0.0f, WorldSprites::PLATE_CENTER, 0.0f});
    Label(label, kPlateCharacterSize, Art::Palette::Ink);
  });
}

// The id is captured by value because the builder outlives the loop in RegisterAll that passes it.
void RegisterRoof(int buildingId) {
  RegisterOnce(VT::RoofPath(buildingId), [buildingId](Engine::GameObject& root) {
    auto material = std::make_shared<Engine::Material>("Roof " + std::to_string(buildingId));
    // Template paths count from 0 but textures from 1: building 0 is at "Prefabs/Vorn/Roof 0" and
    // uses "roof_1".
    material->SetMainTexture(VT::ROOF_TEXTURE + std::to_string(buildingId + 1));
    TexturedQuad(root, WorldSprites::RoofQuad()).SetSharedMaterial(std::move(material));
  });
}

// Makes one speed-up button under `parent` and ties it to `site`, the construction it acts on. It
// has a collider of its own, on the same layer as the site's.
VornBooster& Booster(const char* name, BoosterType type, float x, Engine::GameObject& parent,
                     VornBuildingConstruct& site) {
  Engine::GameObject& object = Engine::GameObject::Create(name, &parent.transform());
  object.SetLayer(VT::RAYCAST_LAYER_INDEX);
  // The button lies inside the area of the site's collider, so it is placed slightly in front of
  // it.
  object.transform().SetLocalPosition({x, 1.2f, -0.1f});
  Engine::SpriteRenderer& sprite = object.AddComponent<Engine::SpriteRenderer>();
  sprite.SetSprite(type == BoosterType::Gem ? WorldSprites::BoosterGem() : WorldSprites::BoosterAds());
  sprite.SetSortingOrder(3);
  object.AddComponent<Engine::BoxCollider>().SetSize({0.6f, 0.6f});
  VornBooster& booster = object.AddComponent<VornBooster>();
  booster.type = type;
  booster.SetControl(&site);
  return booster;
}

void RegisterConstruct() {
  // The sign swells from 1 to 1.15 in 0.2 s, then shrinks to 0 at 0.5 s, clearing the place for
  // the scaffold.
  const auto signTapped = ScaleClip(VornBuildingConstruct::ANIM_SIGN_TAPPED, "Sale", {{0.0f, 1.0f}, {0.2f, 1.15f}, {VT::SITE_CLIP_LENGTH, 0.0f}});
  const auto constructStart = ScaleClip(VornBuildingConstruct::ANIM_CONSTRUCT_START, "Construct", {{0.0f, 0.0f}, {VT::SITE_CLIP_LENGTH, 1.0f}});
  // The empty path scales the site's root, so whatever the site is showing shrinks away with it.
  const auto constructFinish = ScaleClip(VornBuildingConstruct::ANIM_CONSTRUCT_FINISH, "", {{0.0f, 1.0f}, {0.2f, 1.1f}, {VT::SITE_CLIP_LENGTH, 0.0f}});
  const auto prestigeFinish = ScaleClip(VornBuildingConstruct::ANIM_PRESTIGE_FINISH, "Finish", {{0.0f, 0.0f}, {0.3f, 1.2f}, {VT::SITE_CLIP_LENGTH, 1.0f}});
  // Copies the four clip pointers into the builder, so the sites share the clips while each gets
  // its own Animation.
  RegisterOnce(VT::CONSTRUCT_PATH, [=](Engine::GameObject& root) {
    root.SetLayer(VT::RAYCAST_LAYER_INDEX);
    root.AddComponent<Engine::SpriteRenderer>().SetSprite(WorldSprites::Site());
    // The sale sign stands above the street, where the collider takes its taps.
    Engine::BoxCollider& collider = root.AddComponent<Engine::BoxCollider>();
    // Two units high and centred 1.0 above the origin (1.2 - 0.2), so it reaches from the ground
    // at 0 up to 2, around the sign at 1.2.
    collider.SetSize({VornMain::DOUBLE_ROOM_WIDTH, 2.0f});
    collider.SetOffset({0.0f, VT::SALE_SIGN_Y - 0.2f});
    Engine::Animation& animation = root.AddComponent<Engine::Animation>();
    for (const auto& clip : {signTapped, constructStart, constructFinish, prestigeFinish}) animation.AddClip(clip);
    VornBuildingConstruct& site = root.AddComponent<VornBuildingConstruct>();
    // The component is added before the views so that each part can be stored in its field as soon
    // as it exists. The pointers refer to objects of this same site and hold only as long as it
    // does.
    site.builtAnimation = &animation;

    Engine::GameObject& sale = Engine::GameObject::Create("Sale", &root.transform());
    sale.transform().SetLocalPosition({0.0f, VT::SALE_SIGN_Y, 0.0f});
    Engine::SpriteRenderer& sign = sale.AddComponent<Engine::SpriteRenderer>();
    sign.SetSprite(WorldSprites::SaleSign());
    sign.SetSortingOrder(1);
    Engine::GameObject& price = Engine::GameObject::Create("Price", &sale.transform());
    site.salePriceLabel = &Label(price, kPriceCharacterSize, Art::Palette::Ink);
    Engine::GameObject& time = Engine::GameObject::Create("Time", &sale.transform());
    time.transform().SetLocalPosition({0.0f, -0.3f, 0.0f});
    site.saleTimeLabel = &Label(time, kSmallCharacterSize, Art::Palette::WoodDark);
    site.contentSale = &sale;

    Engine::GameObject& construct = Engine::GameObject::Create("Construct", &root.transform());
    // The scaffold's board holds the countdown.
    Engine::SpriteRenderer& scaffold = construct.AddComponent<Engine::SpriteRenderer>();
    scaffold.SetSprite(WorldSprites::Scaffold());
    scaffold.SetSortingOrder(1);
    Engine::GameObject& countdown = Engine::GameObject::Create("Time", &construct.transform());
    countdown.transform().SetLocalPosition({0.0f, 2.4f, 0.0f});
    site.constructTimeLabel = &Label(countdown, kPriceCharacterSize, Engine::Color::White());
    Engine::GameObject& dust = Engine::GameObject::Create("Dust", &construct.transform());
    dust.AddComponent<Engine::ParticleSystem>();
    site.dust = &dust;
    // Centres 1.0 apart with colliders 0.6 wide leave a gap of 0.4, so one tap cannot hit both
    // buttons.
    Booster("Booster Gem", BoosterType::Gem, -0.5f, construct, site);
    Booster("Booster Ads", BoosterType::Ads, 0.5f, construct, site);
    // A new site shows only the sale view: the scaffold and the finish badge start inactive, and
    // the labels, dust and boosters under the scaffold are hidden along with it.
    construct.SetActive(false);
    site.contentConstruct = &construct;

    Engine::GameObject& finish = Engine::GameObject::Create("Finish", &root.transform());
    finish.transform().SetLocalPosition({0.0f, 3.0f, -0.1f});
    Engine::SpriteRenderer& badge = finish.AddComponent<Engine::SpriteRenderer>();
    badge.SetSprite(WorldSprites::Finish());
    badge.SetSortingOrder(5);
    finish.SetActive(false);
    site.contentBuildingFinish = &finish;
  });
}

}  // namespace

// Roofs cover ids 0 to roofCount - 1; a count of 0 registers none.
void VornTemplates::RegisterAll(int roofCount) {
  RegisterBuilding();
  RegisterFrame();
  RegisterConstruct();
  for (int b = 0; b < roofCount; ++b) RegisterRoof(b);
  UI::Page::UIPageRoomTemplates::RegisterAll();
  // Room and figure templates may have been registered elsewhere, so their own RegisterAll runs
  // only when one of the paths used here is absent.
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
  // Without a database there are no rows: the shared templates and paths are still set, but no
  // roofs or room materials are made.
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
  main.purchaseUIPrefab = Purchase::PurchaseMain::BASIC_TEMPLATE;
  main.purchaseSpecialUIPrefab = Purchase::PurchaseMain::SPECIAL_TEMPLATE;
  // Emptied first so that configuring again does not append a second set and shift the indices.
  main.roofPrefabs.clear();
  main.roomMaterials.clear();
  for (int b = 0; b < rows; ++b) {
    main.roofPrefabs.push_back(RoofPath(b));
    // An unlit room is the same wall in a dusky tint.
    auto off = std::make_shared<Engine::Material>("Room " + std::to_string(b + 1) + " Off");
    off->SetColor(ROOM_OFF_TINT);
    // The order matters, since materials are found by position: building b has its unlit one at 2b
    // and its lit one at 2b + 1. Building 2 uses entries 4 and 5, named "Room 3 Off" and "Room 3
    // On".
    main.roomMaterials.push_back(std::move(off));
    main.roomMaterials.push_back(std::make_shared<Engine::Material>("Room " + std::to_string(b + 1) + " On"));
  }
  // A parent that is already set is kept, along with the figures under it.
  if (!main.tenantsParent) main.tenantsParent = &Engine::GameObject::Create("Tenants", &main.transform());
  if (!main.staffsParent) main.staffsParent = &Engine::GameObject::Create("Staffs", &main.transform());
}

}  // namespace Halvex::Vadozu::Pyrel::Vorn
