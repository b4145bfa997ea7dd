#pragma once
// The sprites of the complex's world objects: one texture name each, sized in world units to
// the geometry of the rooms, buildings and sites that show them. Templates and asset
// providers take them from here so a name and its painter cannot drift apart.
#include <memory>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Sprite.h"

namespace Halvex::Vadozu::Pyrel::Art {

struct WorldSprites {
  static constexpr const char* BED = "room_bed";
  static constexpr const char* COIN = "room_coin";
  static constexpr const char* BANNER = "room_banner";
  static constexpr const char* STAY_FRAME = "room_stay_frame";
  static constexpr const char* NUMBER_FRAME = "room_number_frame";
  static constexpr const char* BLOCKADE = "room_blockade";
  static constexpr const char* SITE = "site_fence";
  static constexpr const char* SALE_SIGN = "site_sale_sign";
  static constexpr const char* SCAFFOLD = "site_scaffold";
  static constexpr const char* BOOSTER_GEM = "site_booster_gem";
  static constexpr const char* BOOSTER_ADS = "site_booster_ads";
  static constexpr const char* FINISH = "site_finish";
  static constexpr const char* CARRIER_READY = "reward_carrier";
  static constexpr const char* CARRIER_TAKEN = "reward_carrier_taken";
  /// Families: "diorama_<building id + 1>.<figure>", "property_<id>".
  static constexpr const char* DIORAMA_PREFIX = "diorama_";
  static constexpr const char* PROPERTY_PREFIX = "property_";

  /// Pixels per world unit the complex's art is painted at (the camera shows about 65).
  static constexpr float ART_PIXELS_PER_UNIT = 66.0f;

  // The building art (roof_N) is one texture: the roof on top, the facade below it, both
  // ROOF_ART_WIDTH wide in world units; heights are in world units from the frame's origin.
  static constexpr float ROOF_ART_WIDTH = 4.8f;
  static constexpr float ROOF_BOTTOM = -0.05f;
  static constexpr float ROOF_TOP = 1.4f;
  static constexpr float FACADE_BOTTOM = -4.95f;
  static constexpr int ROOF_ART_PIXELS_WIDTH = 320;
  static constexpr int ROOF_ART_PIXELS_ROOF = 96;
  static constexpr int ROOF_ART_PIXELS_FACADE = 320;
  /// Where the name plate sits, in world units below the frame's origin.
  static constexpr float PLATE_CENTER = -0.22f;

  /// A sprite of `textureName` covering `worldSize` units, its origin at `pivot`.
  static std::shared_ptr<const Engine::Sprite> Make(const std::string& textureName, Engine::Vector2 worldSize,
                                                    Engine::Vector2 pivot = {0.5f, 0.5f});

  static std::shared_ptr<const Engine::Sprite> Bed();
  static std::shared_ptr<const Engine::Sprite> Coin();
  static std::shared_ptr<const Engine::Sprite> Banner();
  static std::shared_ptr<const Engine::Sprite> StayFrame();
  static std::shared_ptr<const Engine::Sprite> NumberFrame();
  /// The barricade over a room the rank has not opened yet (one room wide; the double room's
  /// blockade stretches it).
  static std::shared_ptr<const Engine::Sprite> Blockade();
  static std::shared_ptr<const Engine::Sprite> Site();
  static std::shared_ptr<const Engine::Sprite> SaleSign();
  static std::shared_ptr<const Engine::Sprite> Scaffold();
  static std::shared_ptr<const Engine::Sprite> BoosterGem();
  static std::shared_ptr<const Engine::Sprite> BoosterAds();
  static std::shared_ptr<const Engine::Sprite> Finish();
  /// The flying reward before and after its tap, sized for its object's scale of 0.17.
  static std::shared_ptr<const Engine::Sprite> CarrierReady();
  static std::shared_ptr<const Engine::Sprite> CarrierTaken();
  /// Figure `figure` of building `buildingId`'s diorama.
  static std::shared_ptr<const Engine::Sprite> Diorama(int buildingId, int figure);
  /// Prop `id` (1 to 24), sized to what it shows.
  static std::shared_ptr<const Engine::Sprite> Property(int id);

  /// A quad of one unit centred on the origin, cut into `tiles` columns that each show the whole
  /// texture, so a pattern repeats across a wide room instead of stretching.
  static std::shared_ptr<Engine::Mesh> WallQuad(int tiles);
  /// The roof part of the building art, or its facade part, in the frame's units.
  static std::shared_ptr<Engine::Mesh> RoofQuad();
  static std::shared_ptr<Engine::Mesh> FacadeQuad();
};

}  // namespace Halvex::Vadozu::Pyrel::Art
