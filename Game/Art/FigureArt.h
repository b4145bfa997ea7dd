#pragma once
// Painters for tenants by id, staff by level, the owner and passers-by, tenant and facility
// cards, and the asset provider that hands their sprites to the figures and the cards.
#include <memory>
#include <string>

#include "Engine/Render/Sprite.h"

namespace Halvex::Vadozu::Pyrel::Art {

struct FigureArt {
  /// Texture names: each prefix is followed by a tenant id, a staff level or a facility id.
  static constexpr const char* TENANT_FIGURE_TEXTURE = "figure_tenant_";
  static constexpr const char* STAFF_FIGURE_TEXTURE = "figure_staff_";
  static constexpr const char* TENANT_PORTRAIT_TEXTURE = "portrait_tenant_";
  static constexpr const char* FACILITY_TEXTURE = "card_facility_";
  static constexpr const char* OWNER_TEXTURE = "owner";
  /// Followed by the look's index.
  static constexpr const char* FIGURAN_TEXTURE = "figuran_";
  /// Asset types of the card pictures.
  static constexpr const char* TENANT_CARD_ASSET_TYPE = "Tenant";
  static constexpr const char* FACILITY_ASSET_TYPE = "Facility";
  static constexpr const char* PROVIDER_ID = "Figures";
  static constexpr const char* LOADER_ID = "GameArt";

  /// Pixel sizes the textures are painted at, near the largest size each is shown at.
  static constexpr int ROOM_FIGURE_PIXELS = 128;
  static constexpr int STREET_FIGURE_WIDTH = 64;
  static constexpr int STREET_FIGURE_HEIGHT = 96;
  static constexpr int CARD_PIXELS = 256;

  /// Registers this area's painters with Engine::ArtLibrary.
  static void Register();
  /// Lists this area's asset providers with the asset service: a figure and a portrait for
  /// every tenant of the table, a figure for every staff level, a picture for every facility.
  static void Provide();

  /// The sprite of a room figure's texture (square, ROOM_FIGURE_PIXELS), `worldSize` units wide
  /// and tall with its feet `feet` units above the figure's origin.
  static std::shared_ptr<Engine::Sprite> RoomFigureSprite(const std::string& textureName, float worldSize, float feet);
  /// The sprite of a street figure's texture with its feet on the origin, `worldHeight` tall.
  static std::shared_ptr<Engine::Sprite> StreetFigureSprite(const std::string& textureName, float worldHeight);
  /// A card picture's sprite (square, CARD_PIXELS).
  static std::shared_ptr<Engine::Sprite> CardSprite(const std::string& textureName);
};

}  // namespace Halvex::Vadozu::Pyrel::Art
