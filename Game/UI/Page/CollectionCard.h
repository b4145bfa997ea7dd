#pragma once
// One card of a collection page (tenants or facilities): rarity frame and badge, picture, name,
// level, shard bar toward the next level, the rank a locked card waits for, and the news dot and
// level-up arrow. The card's object name holds its sort key. The kind's card class adds its
// picture widgets under the names the kind uses.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/UI/Popop/Main/RaritySpriteSet.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

template <class Kind>
class CollectionCard : public Engine::Behaviour {
 public:
  using Row = typename Kind::Row;
  using Progress = typename Kind::Progress;
  using SpriteList = Popop::Main::RaritySpriteSet::SpriteList;

  Engine::Ref<Engine::Button> button;
  /// The rarity frame: plain while not owned, with the level plate once owned.
  Engine::Ref<Engine::Image> frameBase;
  /// Darkens a grey picture.
  Engine::Ref<Engine::GameObject> tint;
  /// Shown while the card is neither owned nor unlocked.
  Engine::Ref<Engine::GameObject> marker;
  Engine::Ref<Engine::Text> displayName;
  Engine::Ref<Engine::Image> rarity;
  Engine::Ref<Engine::GameObject> levelBase;
  Engine::Ref<Engine::Text> level;
  Engine::Ref<Engine::GameObject> requirementBase;
  Engine::Ref<Engine::Text> requirement;
  Engine::Ref<Engine::Slider> shardBar;
  Engine::Ref<Engine::Image> shardBarFill;
  Engine::Ref<Engine::Text> shardInfo;
  /// The red dot of news.
  Engine::Ref<Engine::GameObject> notification;
  /// The level-up arrow.
  Engine::Ref<Engine::GameObject> notificationArrow;
  std::shared_ptr<const Engine::Material> greyscaleMaterial;
  /// The picture's material: the greyscale one while grey, else none.
  std::shared_ptr<const Engine::Material> pictureMaterial;
  Engine::Color shardBarFillColor = Engine::Color::White();
  Engine::Color shardBarFillColorFull = Engine::Color::White();
  /// Rarity art by RarityType: badges, plain frames and levelled frames of the kind.
  SpriteList raritySprites;
  SpriteList plainFrames;
  SpriteList levelledFrames;

  const std::string& id() const { return _id; }
  bool hasNotification() const { return _hasNotification; }
  void SetHasNotification(bool value) { _hasNotification = value; }
  /// The sort key held in the object's name; -1 for a name that is not a number.
  int key() const;
  void SetKey(int key);

  /// Takes the row's id, rarity badge and picture, then refreshes shards and level.
  void SetContent(const Row& record);
  /// The shard text and bar of the saved record; "?" without one. A saved level outside the
  /// rarity's range is brought back into it, in the record too.
  void RefreshShardInfo();
  /// "LEVEL n" of an owned card.
  void RefreshLevel();
  void ShowRequirementText(bool show, const std::string& text = {});
  void UseGrayscalePhoto(bool grey);
  /// The rarity's levelled frame (owned) or plain frame.
  void UseLevelledFrame(bool levelled);

  /// Replaces the tap's listener.
  void SetTap(std::function<void()> tap);

 protected:
  /// The changer that shows the kind's picture by id.
  virtual Framework::Asset::AssetChanger* PictureChanger() const = 0;

 private:
  std::string _id;
  int _rarity = -1;
  bool _hasNotification = false;
  Engine::Subscription _tap;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
