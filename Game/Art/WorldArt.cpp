/*
 * Gathers the painters of the world's art behind one call and announces its dioramas and
 * properties as assets in a second one. Register only forwards to the five painter groups, while
 * Provide builds two lists of sprite name, asset type and id and hands each to the asset manager
 * as a provider.
 */
#include "Game/Art/WorldArt.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Package/Asset/AssetManager.h"
#include "Framework/Package/Asset/AssetModel.h"
#include "Framework/Package/Asset/AssetProvider.h"
#include "Game/Art/WorldBuildingArt.h"
#include "Game/Art/WorldPropertyArt.h"
#include "Game/Art/WorldRoomArt.h"
#include "Game/Art/WorldRewardArt.h"
#include "Game/Art/WorldSiteArt.h"
#include "Game/Art/WorldSprites.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Room/PropertyPool.h"
#include "Game/Shell/PQ.h"
#include "Game/Vorn/VornTemplates.h"

namespace Halvex::Vadozu::Pyrel::Art {

namespace {

// Both providers are registered under this one id.
constexpr const char* kLoaderId = "WorldArt";
// The shipped complex; a larger building table widens the dioramas with it.
constexpr int kShippedBuildings = 12;
// Property ids run from 1 to this number inclusive.
constexpr int kProperties = 24;

}  // namespace

void WorldArt::Register() {
  WorldBuildingArt::Register();
  WorldRoomArt::Register();
  WorldPropertyArt::Register();
  WorldSiteArt::Register();
  WorldRewardArt::Register();
}

void WorldArt::Provide() {
  const Database::DatabaseMain* database = Shell::PQ::Database();
  // Without a database the shipped count stands alone, and a smaller table never lowers it. The
  // count is taken once, so buildings added after this call get no dioramas.
  const int buildings =
      std::max(kShippedBuildings, database != nullptr ? static_cast<int>(database->buildings().size()) : 0);
  std::vector<Framework::Asset::AssetModel> dioramas;
  for (int b = 0; b < buildings; ++b) {
    for (int i = 0; i < Vorn::VornTemplates::DIORAMA_FIGURES; ++i) {
      // The sprite takes the building counted from 0 but the asset id counts from 1: b = 0, i = 2
      // becomes "1.2".
      dioramas.push_back({WorldSprites::Diorama(b, i), Vorn::VornTemplates::DIORAMA_ASSET_TYPE,
                          std::to_string(b + 1) + "." + std::to_string(i)});
    }
  }
  std::vector<Framework::Asset::AssetModel> properties;
  for (int id = 1; id <= kProperties; ++id) {
    properties.push_back({WorldSprites::Property(id), std::string(Room::PropertyPool::PROPERTY_ASSET_TYPE), std::to_string(id)});
  }
  auto& assets = Framework::Asset::AssetManager::Instance();
  assets.RegisterProvider(std::make_shared<Framework::Asset::AssetProvider>("World Dioramas", std::move(dioramas)), kLoaderId);
  assets.RegisterProvider(std::make_shared<Framework::Asset::AssetProvider>("World Properties", std::move(properties)),
                          kLoaderId);
}

}  // namespace Halvex::Vadozu::Pyrel::Art
