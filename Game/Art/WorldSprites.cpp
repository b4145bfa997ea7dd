/*
 * Describes how painted textures appear in the world: sprites with a size and pivot, and meshes
 * for walls, roofs and facades. Sprites hold no picture, only the name under which the art is
 * registered, and Make sets them all up alike. Fixed sprites and the roof and facade meshes are
 * built on first use and then shared, while anything that depends on a number is built anew at
 * each call.
 */
#include "Game/Art/WorldSprites.h"

#include <array>
#include <vector>


namespace Halvex::Vadozu::Pyrel::Art {

namespace {

using Engine::Vector2;
using WS = WorldSprites;

// World sizes of the props by id: each stays inside the room at both places the prop table
// gives it (the single and the double room), so pieces placed low in either are small.
constexpr std::array<Vector2, 24> kPropertySizes = {{
    {0.34f, 0.78f}, {0.3f, 0.24f},  {0.62f, 0.12f}, {0.44f, 0.16f}, {0.26f, 0.22f}, {0.3f, 0.3f},
    {0.4f, 0.76f},  {0.7f, 0.1f},   {0.46f, 0.42f}, {0.3f, 0.16f},  {0.34f, 0.24f}, {0.5f, 0.54f},
    {0.5f, 0.42f},  {0.5f, 0.22f},  {0.3f, 0.46f},  {0.2f, 0.46f},  {0.22f, 0.28f}, {0.42f, 0.34f},
    {0.3f, 0.42f},  {0.7f, 0.38f},  {0.36f, 0.8f},  {0.56f, 0.48f}, {0.46f, 0.66f}, {0.4f, 0.34f},
}};

// Corners go bottom left, top left, top right, bottom right, and both triangles turn the same way,
// so they face the same side. The v range is a parameter so that a quad can show just a band of
// its texture.
std::shared_ptr<Engine::Mesh> Quad(const char* name, float x0, float x1, float y0, float y1, float v0, float v1) {
  auto mesh = std::make_shared<Engine::Mesh>(name);
  const std::vector<Engine::Vector3> vertices = {{x0, y0, 0.0f}, {x0, y1, 0.0f}, {x1, y1, 0.0f}, {x1, y0, 0.0f}};
  const std::vector<Vector2> uv = {{0.0f, v0}, {0.0f, v1}, {1.0f, v1}, {1.0f, v0}};
  const std::vector<int> triangles = {0, 1, 2, 0, 2, 3};
  mesh->SetVertices(vertices);
  mesh->SetUV(uv);
  mesh->SetTriangles(triangles);
  return mesh;
}

}  // namespace

// Callers think in world units, but a sprite stores pixels, hence the product with its own
// pixelsPerUnit. This is not the texture's real pixel count, so art can be painted finer or
// coarser without changing its size in the world.
std::shared_ptr<const Engine::Sprite> WorldSprites::Make(const std::string& textureName, Vector2 worldSize,
                                                         Vector2 pivot) {
  auto sprite = std::make_shared<Engine::Sprite>();
  sprite->name = textureName;
  sprite->textureName = textureName;
  sprite->size = {worldSize.x * sprite->pixelsPerUnit, worldSize.y * sprite->pixelsPerUnit};
  sprite->pivot = pivot;
  return sprite;
}

// The bed stands on the room's floor strip: its foot is 0.22 below the bed's place.
std::shared_ptr<const Engine::Sprite> WS::Bed() {
  // The static local is set on the first call and returned from then on, so all users hold one
  // sprite; it is const because of that. The other fixed sprites work the same way.
  static const auto sprite = Make(BED, {0.78f, 0.46f}, {0.5f, 0.46f});
  return sprite;
}
std::shared_ptr<const Engine::Sprite> WS::Coin() {
  static const auto sprite = Make(COIN, {0.36f, 0.36f});
  return sprite;
}
std::shared_ptr<const Engine::Sprite> WS::Banner() {
  static const auto sprite = Make(BANNER, {1.3f, 0.36f});
  return sprite;
}
std::shared_ptr<const Engine::Sprite> WS::StayFrame() {
  // As tall as the number frame, 0.24, so both kinds of plate match.
  static const auto sprite = Make(STAY_FRAME, {0.72f, 0.24f});
  return sprite;
}
std::shared_ptr<const Engine::Sprite> WS::NumberFrame() {
  static const auto sprite = Make(NUMBER_FRAME, {0.4f, 0.24f});
  return sprite;
}
std::shared_ptr<const Engine::Sprite> WS::Blockade() {
  static const auto sprite = Make(BLOCKADE, {1.6f, 1.0f});
  return sprite;
}
// The plot stands on the site's origin, its fence reaching above the street.
std::shared_ptr<const Engine::Sprite> WS::Site() {
  // A pivot with y 0 lies on the lower edge, so the whole picture rises from the origin.
  static const auto sprite = Make(SITE, {4.6f, 1.8f}, {0.5f, 0.0f});
  return sprite;
}
// The board holds the price at the sign's origin and the time just below it.
std::shared_ptr<const Engine::Sprite> WS::SaleSign() {
  // Pivots count from the bottom: 0.6 up is the 40% down where the painter leaves room for the
  // price.
  static const auto sprite = Make(SALE_SIGN, {1.7f, 1.25f}, {0.5f, 0.6f});
  return sprite;
}
std::shared_ptr<const Engine::Sprite> WS::Scaffold() {
  // A twentieth of the height is about 10 of the 205 painted pixels, which puts the origin near
  // the top of the lowest deck.
  static const auto sprite = Make(SCAFFOLD, {4.4f, 3.1f}, {0.5f, 0.05f});
  return sprite;
}
std::shared_ptr<const Engine::Sprite> WS::CarrierReady() {
  static const auto sprite = Make(CARRIER_READY, {7.6f, 9.5f});
  return sprite;
}
std::shared_ptr<const Engine::Sprite> WS::CarrierTaken() {
  // Size and pivot must equal those of the ready carrier, or the balloon would jump when the gift
  // is taken.
  static const auto sprite = Make(CARRIER_TAKEN, {7.6f, 9.5f});
  return sprite;
}
std::shared_ptr<const Engine::Sprite> WS::BoosterGem() {
  static const auto sprite = Make(BOOSTER_GEM, {0.6f, 0.6f});
  return sprite;
}
std::shared_ptr<const Engine::Sprite> WS::BoosterAds() {
  static const auto sprite = Make(BOOSTER_ADS, {0.6f, 0.6f});
  return sprite;
}
std::shared_ptr<const Engine::Sprite> WS::Finish() {
  static const auto sprite = Make(FINISH, {1.6f, 1.6f});
  return sprite;
}

std::shared_ptr<const Engine::Sprite> WS::Diorama(int buildingId, int figure) {
  // Figures stand on the roof line just under their place.
  return Make(std::string(DIORAMA_PREFIX) + std::to_string(buildingId + 1) + "." + std::to_string(figure),
              {0.8f, 1.0f}, {0.5f, 0.25f});
}

// Ids start at 1, so id 1 reads entry 0. An id outside the table gets 0.4 by 0.4 units but keeps
// its own number in the name. The painter of the props takes its canvas size from here as well.
std::shared_ptr<const Engine::Sprite> WS::Property(int id) {
  const Vector2 size = id >= 1 && id <= static_cast<int>(kPropertySizes.size())
                           ? kPropertySizes[static_cast<std::size_t>(id - 1)]
                           : Vector2{0.4f, 0.4f};
  return Make(std::string(PROPERTY_PREFIX) + std::to_string(id), size);
}

// Builds a wall one unit wide and high around the origin, repeating the texture side by side; the
// caller is to scale it. Each call returns a new mesh, and counts below 1 become 1.
std::shared_ptr<Engine::Mesh> WS::WallQuad(int tiles) {
  tiles = tiles < 1 ? 1 : tiles;
  auto mesh = std::make_shared<Engine::Mesh>("Room Wall");
  std::vector<Engine::Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<int> triangles;
  for (int t = 0; t < tiles; ++t) {
    // A tile's right edge and the next one's left edge come from the same division, so they meet
    // exactly. Three tiles have joints near -0.167 and 0.167.
    const float x0 = -0.5f + static_cast<float>(t) / static_cast<float>(tiles);
    const float x1 = -0.5f + static_cast<float>(t + 1) / static_cast<float>(tiles);
    // Tiles cannot share corners, since u is 1 on one side of a joint and 0 on the other. Each
    // adds four of its own, and base shifts the indices: the second tile uses 4 to 7.
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {{x0, -0.5f, 0.0f}, {x0, 0.5f, 0.0f}, {x1, 0.5f, 0.0f}, {x1, -0.5f, 0.0f}});
    uv.insert(uv.end(), {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  mesh->SetVertices(vertices);
  mesh->SetUV(uv);
  mesh->SetTriangles(triangles);
  return mesh;
}

namespace {
// The roof's part of the shared picture's height. The casts come before the division, which in
// whole numbers would give 0.
constexpr float kRoofShare =
    static_cast<float>(WS::ROOF_ART_PIXELS_ROOF) / static_cast<float>(WS::ROOF_ART_PIXELS_ROOF + WS::ROOF_ART_PIXELS_FACADE);
}

std::shared_ptr<Engine::Mesh> WS::RoofQuad() {
  // Takes the top band of the picture, v running up to 1. The mesh is shared and not const, so a
  // change made through one pointer shows wherever the roof is used.
  static const auto mesh = Quad("Roof", -ROOF_ART_WIDTH / 2.0f, ROOF_ART_WIDTH / 2.0f, ROOF_BOTTOM, ROOF_TOP,
                                1.0f - kRoofShare, 1.0f);
  return mesh;
}

std::shared_ptr<Engine::Mesh> WS::FacadeQuad() {
  // Takes the rest of the picture. It meets the roof at ROOF_BOTTOM with the same v, so the image
  // runs on across the joint; both edges must move together.
  static const auto mesh = Quad("Facade", -ROOF_ART_WIDTH / 2.0f, ROOF_ART_WIDTH / 2.0f, FACADE_BOTTOM, ROOF_BOTTOM,
                                0.0f, 1.0f - kRoofShare);
  return mesh;
}

}  // namespace Halvex::Vadozu::Pyrel::Art
