/*
 * Builds the sky and its street light in code and registers both as object templates. Cloning the
 * sky works out its width from the building table, sets up the plane with its gradients, then
 * hangs scenery, a light strip and clouds on it as children, so their positions are relative to
 * the sky's lower left corner. The pieces do their work afterwards through their own components:
 * tinted scenery and lights register with the sky, the strip clones LIGHT_PATH, and clouds remove
 * themselves when their clip ends.
 */
#include "Game/Background/BackgroundTemplates.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Render/AnimationCurve.h"
#include "Engine/Render/ClipProperty.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Art/WorldSprites.h"
#include "Game/Background/BackgroundBaseRealtime.h"
#include "Game/Background/BackgroundCloud.h"
#include "Game/Background/BackgroundLightGenerator.h"
#include "Game/Background/BackgroundPeriodicLight.h"
#include "Game/Background/BackgroundRealtimeTinted.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Shell/PQ.h"
#include "Game/Vorn/VornMain.h"

namespace Halvex::Vadozu::Pyrel::Background {

namespace {

using BT = BackgroundTemplates;
using Key = std::pair<float, Engine::Color>;

// Heights are measured from the sky's lower edge at SKY_BOTTOM, so the strip's 2.6 is world y
// -1.4.
constexpr float kStripHeight = 2.6f;
constexpr float kSkylineHeight = 3.0f;
constexpr float kHillsHeight = 1.5f;
constexpr float kGroundDepth = 8.0f;
constexpr float kCloudLowest = 12.0f;
constexpr float kCloudRise = 2.2f;
// Seconds a cloud takes to cross the whole sky; each cloud is a little faster than the one before.
constexpr float kCloudCrossing = 240.0f;

// Times of day as positions: hour / 24.
constexpr float At(float hour) { return hour / 24.0f; }

Engine::Gradient Opaque(std::initializer_list<Key> keys) {
  std::vector<Engine::Gradient::ColorKey> colors;
  for (const auto& [time, color] : keys) colors.push_back({color, time});
  Engine::Gradient gradient;
  // Alpha stays 1 from position 0 to 1, so blends between the keys are opaque too.
  gradient.SetKeys(std::move(colors), {{1.0f, 0.0f}, {1.0f, 1.0f}});
  return gradient;
}

// Local z orders the layers. The sky stands at z 20 behind the complex at 0, so a more negative z
// is nearer: hills -0.5, skyline -1, ground -1.5, light strip -2, clouds -3.
Engine::GameObject& Child(const char* name, Engine::GameObject& parent, Engine::Vector3 local) {
  Engine::GameObject& child = Engine::GameObject::Create(name, &parent.transform());
  child.transform().SetLocalPosition(local);
  return child;
}

// Falls back to the default both without a database and with an empty building table.
int BuildingRows() {
  const Database::DatabaseMain* database = Shell::PQ::Database();
  const int rows = database != nullptr ? static_cast<int>(database->buildings().size()) : 0;
  return rows > 0 ? rows : BT::DEFAULT_BUILDING_ROWS;
}

void AddScenery(Engine::GameObject& sky, float width) {
  // Sprite scenery keeps its own alpha; the hills are a mesh and take the tint's alpha.
  Engine::GameObject& skyline = Child("Skyline", sky, {0.0f, kSkylineHeight, -1.0f});
  // Pivot (0, 0) starts the sprite at the sky's left edge, so its width covers the sky exactly.
  skyline.AddComponent<Engine::SpriteRenderer>().SetSprite(Art::WorldSprites::Make("bg_skyline", {width, 4.0f}, {0.0f, 0.0f}));
  skyline.AddComponent<BackgroundRealtimeTinted>();
  // The pavement runs from the street down past the bottom of the screen.
  Engine::GameObject& ground = Child("Ground", sky, {0.0f, kStripHeight, -1.5f});
  // Pivot y 1 puts the origin on the top edge: the sprite hangs from 2.6 down to -5.4 in the sky's
  // units.
  ground.AddComponent<Engine::SpriteRenderer>().SetSprite(Art::WorldSprites::Make("bg_ground", {width, kGroundDepth}, {0.0f, 1.0f}));
  ground.AddComponent<BackgroundRealtimeTinted>();
  Engine::GameObject& hills = Child("Hills", sky, {0.0f, kHillsHeight, -0.5f});
  hills.AddComponent<Engine::MeshFilter>();
  // SetTint writes its colour into the shared material, so each sky gets a material of its own.
  hills.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(std::make_shared<Engine::Material>("Hills"));
  hills.AddComponent<BackgroundRealtimeTinted>();
}

void AddLightStrip(Engine::GameObject& sky, float width) {
  Engine::GameObject& strip = Child("Light Strip", sky, {0.0f, kStripHeight, -2.0f});
  Engine::SpriteRenderer& drawn = strip.AddComponent<Engine::SpriteRenderer>();
  drawn.SetSprite(Art::WorldSprites::Make("bg_light_strip", {width, 0.4f}, {0.0f, 0.0f}));
  BackgroundLightGenerator& generator = strip.AddComponent<BackgroundLightGenerator>();
  generator.lightSprites = &drawn;
  generator.lightPrefab = BT::LIGHT_PATH;
}

void AddClouds(Engine::GameObject& sky, float width) {
  for (int n = 1; n <= BT::CLOUD_COUNT; ++n) {
    const std::string name = "Cloud " + std::to_string(n);
    const float y = kCloudLowest + kCloudRise * static_cast<float>(n - 1);
    // Each cloud starts at its own place and drifts right until it has left the sky.
    const float from = width * 0.25f * static_cast<float>(n - 1) - 4.0f;
    // Clouds are 3 wide and centred on their pivot, so 4 units past the edge takes them fully off
    // the sky.
    const float to = width + 4.0f;
    // Distance over speed. With a width of 100, cloud 1 travels from -4 to 104 in 240 * 108 / 100
    // = 259.2 seconds; cloud 2 travels from 21 to 104 at 1.15 times the speed, in about 173.
    const float length = kCloudCrossing * (to - from) / width / (1.0f + 0.15f * static_cast<float>(n - 1));
    auto clip = std::make_shared<Engine::AnimationClip>("cloud_drift_" + std::to_string(n), length);
    Engine::AnimationCurve drift;
    drift.AddKey(0.0f, from);
    drift.AddKey(length, to);
    clip->SetCurve("", drift, Engine::ClipProperty::LocalPositionX());
    Engine::GameObject& cloud = Child(name.c_str(), sky, {from, y, -3.0f});
    cloud.AddComponent<Engine::SpriteRenderer>().SetSprite(
        Art::WorldSprites::Make("bg_cloud_" + std::to_string(n), {3.0f, 1.2f}, {0.5f, 0.5f}));
    cloud.AddComponent<Engine::Animation>().SetDefaultClip(clip);
    // Looks up the Animation on its own object and destroys the cloud once that is not playing, so
    // the clip has to be in place.
    cloud.AddComponent<BackgroundCloud>();
  }
}

}  // namespace

// Each gradient has the same colour at hour 0 and hour 24, so nothing jumps at midnight. Keys are
// listed in order of time, with positions from At: 18.5 becomes about 0.771.
GradientColors BackgroundTemplates::DayGradients() {
  GradientColors day;
  day.top = Opaque({{At(0), {0.02f, 0.03f, 0.10f, 1}},
                    {At(5), {0.05f, 0.06f, 0.20f, 1}},
                    {At(6.5f), {0.30f, 0.45f, 0.75f, 1}},
                    {At(12), {0.20f, 0.50f, 0.90f, 1}},
                    {At(17), {0.25f, 0.45f, 0.80f, 1}},
                    {At(18.5f), {0.25f, 0.20f, 0.45f, 1}},
                    {At(20), {0.04f, 0.05f, 0.15f, 1}},
                    {At(24), {0.02f, 0.03f, 0.10f, 1}}});
  day.middle = Opaque({{At(0), {0.05f, 0.06f, 0.18f, 1}},
                       {At(5), {0.20f, 0.15f, 0.35f, 1}},
                       {At(6.5f), {0.60f, 0.65f, 0.85f, 1}},
                       {At(12), {0.45f, 0.70f, 0.95f, 1}},
                       {At(17), {0.60f, 0.65f, 0.85f, 1}},
                       {At(18.5f), {0.80f, 0.45f, 0.45f, 1}},
                       {At(20), {0.08f, 0.08f, 0.25f, 1}},
                       {At(24), {0.05f, 0.06f, 0.18f, 1}}});
  day.bottom = Opaque({{At(0), {0.10f, 0.08f, 0.22f, 1}},
                       {At(5), {0.55f, 0.35f, 0.40f, 1}},
                       {At(6.5f), {0.95f, 0.80f, 0.60f, 1}},
                       {At(12), {0.75f, 0.90f, 1.00f, 1}},
                       {At(17), {0.95f, 0.80f, 0.55f, 1}},
                       {At(18.5f), {0.98f, 0.55f, 0.30f, 1}},
                       {At(20), {0.15f, 0.10f, 0.30f, 1}},
                       {At(24), {0.10f, 0.08f, 0.22f, 1}}});
  // White by day, a cool grey-blue at night: scenery darkens without losing its colours.
  day.monochrome = Opaque({{At(0), {0.35f, 0.38f, 0.55f, 1}},
                           {At(5), {0.45f, 0.45f, 0.60f, 1}},
                           {At(7), {1.00f, 1.00f, 1.00f, 1}},
                           {At(17), {1.00f, 1.00f, 1.00f, 1}},
                           {At(18.5f), {0.85f, 0.70f, 0.65f, 1}},
                           {At(20), {0.40f, 0.42f, 0.60f, 1}},
                           {At(24), {0.35f, 0.38f, 0.55f, 1}}});
  return day;
}

// Counts below 1 are treated as 1, so there is still room for one building between the margins.
// Twelve rows give 40 plus twelve building widths.
float BackgroundTemplates::SkyWidth(int buildingRows) {
  return 2.0f * SKY_MARGIN + Vorn::VornMain::BUILDING_WIDTH * static_cast<float>(std::max(buildingRows, 1));
}

void BackgroundTemplates::RegisterAll() {
  Engine::ObjectTemplate::Register(LIGHT_PATH, [sprite = Art::WorldSprites::Make("bg_light", {0.3f, 0.3f}, {0.5f, 0.5f})](
                                                   Engine::GameObject& root) {
    root.AddComponent<Engine::SpriteRenderer>().SetSprite(sprite);
    root.AddComponent<BackgroundPeriodicLight>();
  });

  Engine::ObjectTemplate::Register(SKY_PATH, [gradients = DayGradients()](Engine::GameObject& root) {
    // Read when cloned, so a complex with more rows than the shipped table still has sky over it.
    const float width = SkyWidth(BuildingRows());
    // The plane grows right from its corner, so starting at -SKY_MARGIN leaves 20 units left of x
    // 0 and, as SkyWidth counts the margin twice, 20 past the last row.
    root.transform().SetPosition({-SKY_MARGIN, SKY_BOTTOM, SKY_DEPTH});
    root.AddComponent<Engine::MeshFilter>();
    root.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(std::make_shared<Engine::Material>("Sky"));
    BackgroundBaseRealtime& sky = root.AddComponent<BackgroundBaseRealtime>();
    // Start builds the plane from SIZE, so it has to be set before then.
    sky.SIZE = {width, SKY_HEIGHT};
    sky.gradients = gradients;
    AddScenery(root, width);
    AddLightStrip(root, width);
    AddClouds(root, width);
  });
}

}  // namespace Halvex::Vadozu::Pyrel::Background
