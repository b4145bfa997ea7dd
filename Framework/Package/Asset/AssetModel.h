#pragma once
#include <memory>
#include <string>

#include "Engine/Render/Sprite.h"

namespace Halvex::Framework::Asset {

/// One entry of a provider: the sprite shown for an asset type and value.
struct AssetModel {
  std::shared_ptr<const Engine::Sprite> assetImage;
  std::string assetType;
  std::string assetValue;
};

}  // namespace Halvex::Framework::Asset
