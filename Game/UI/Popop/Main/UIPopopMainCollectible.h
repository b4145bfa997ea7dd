#pragma once
// The popup "New Collectible": announces one thing just received or unlocked (a gacha tenant, a
// facility, a wallpaper, rooms, a staff level, a building, or cards added to one tenant or
// facility). The mode is the popup context's descriptionIndex; its confirm button goes on to the
// next queued reveal or closes.
//
// Sections: modes and badges; editor widgets; operations.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/Database/TenantDB.h"
#include "Game/UI/Popop/IdlingPopop.h"
#include "Game/UI/Popop/Main/RaritySpriteSet.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

/// The widgets of one card panel (modes 11 and 12).
struct CollectibleShardPanel {
  Engine::Ref<Framework::Asset::AssetChanger> assetChanger;
  Engine::Ref<Engine::Text> levelText;
  Engine::Ref<Engine::Slider> slider;
  Engine::Ref<Engine::Image> sliderFill;
  Engine::Ref<Engine::Text> sliderInfo;
  Engine::Ref<Engine::Image> frameBase;
  Engine::Ref<Engine::Image> rarity;
  Engine::Ref<Engine::Text> count;
};

class UIPopopMainCollectible : public IdlingPopop {
 public:
  enum class Badge { None, New, LevelUp };

  static constexpr int MODE_COUNT = 13;
  static constexpr const char* NEW_TEXT = "BARU!";
  static constexpr const char* LEVEL_UP_TEXT = "Level Up!";

  // Picture groups: exactly one is shown per mode.
  Engine::Ref<Engine::GameObject> tenant;
  Engine::Ref<Framework::Asset::AssetChanger> tenantAssetChanger;
  Engine::Ref<Engine::GameObject> tenantSilhouette;
  Engine::Ref<Framework::Asset::AssetChanger> tenantSilhouetteAssetChanger;
  Engine::Ref<Engine::Image> tenantSilhouetteFrameBase;
  Engine::Ref<Engine::Image> tenantSilhouetteRarity;
  /// Never shown by any mode.
  Engine::Ref<Engine::GameObject> facility;
  Engine::Ref<Engine::GameObject> facilitySilhouette;
  Engine::Ref<Framework::Asset::AssetChanger> facilitySilhouetteAssetChanger;
  Engine::Ref<Engine::Image> facilitySilhouetteFrameBase;
  Engine::Ref<Engine::Image> facilitySilhouetteRarity;
  Engine::Ref<Engine::GameObject> staff;
  Engine::Ref<Framework::Asset::AssetChanger> staffAssetChanger;
  Engine::Ref<Engine::GameObject> wallpaper;
  Engine::Ref<Engine::Image> wallpaperImage;
  Engine::Ref<Engine::Image> wallpaperFrame;
  Engine::Ref<Engine::GameObject> premiumSign;
  /// 0 normal, 1 premium.
  std::vector<std::shared_ptr<const Engine::Sprite>> wallpaperFrameSprites;
  Engine::Ref<Engine::GameObject> room;
  Engine::Ref<Engine::GameObject> building;
  Engine::Ref<Engine::GameObject> tenantShard;
  CollectibleShardPanel tenantShardPanel;
  Engine::Ref<Engine::GameObject> facilityShard;
  CollectibleShardPanel facilityShardPanel;

  Engine::Ref<Engine::Text> displayName;
  Engine::Ref<Engine::Text> description;
  /// At least 9 entries, indexed as each mode names.
  std::vector<std::string> descriptionTexts;
  Engine::Ref<Engine::GameObject> badgeRect;
  Engine::Ref<Engine::Text> badgeInfo;
  Engine::Ref<Engine::GameObject> badgeArrow;
  Engine::Color shardFullColor = Engine::Color::White();
  Engine::Color shardDefaultColor = Engine::Color::White();
  Engine::Ref<Engine::Button> confirmButton;
  /// Rarity backgrounds and frames of the cards.
  RaritySpriteSet rarityArt;

  /// The tenant uses the schoolboy voices.
  static bool IsSchoolBoy(const std::string& tenantId);
  /// The welcome voice of a gacha tenant: its own, a schoolboy's, or one by gender.
  static std::string WelcomeVoice(const Database::TenantDB& tenant);
  /// The badge of a card holding `count` shards at `level`, `granted` of them just now.
  static Badge CardBadge(int count, int granted, int level, int maxLevel);

  void ResetState() override;
  /// The confirm button: the next queued reveal follows at once, otherwise the popup closes.
  void OnConfirm();
  /// The voice the last showing played; empty for none.
  const std::string& lastVoice() const { return _lastVoice; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void HideAllGroups();
  void Fill(int mode);
  void FillTenant(int mode);
  void FillFacility(int mode);
  void FillTenantSilhouette();
  void FillWallpaper();
  void FillRooms();
  Badge FillShardPanel(CollectibleShardPanel& panel, bool isTenant);
  void SetBadge(Badge badge);
  void SetTexts(const std::string& name, int descriptionEntry);

  std::string _lastVoice;
  std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
