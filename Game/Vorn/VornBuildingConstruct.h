#pragma once
// The construction site of the next building: for sale, then constructing with a countdown,
// then ready (finish marker), then finished.
#include <cstdint>
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Input/BoxCollider.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/TextMesh.h"
#include "Game/Vorn/ICameraRaycastable.h"

namespace Halvex::Vadozu::Pyrel::UserData {
class BuildingProgress;
}

namespace Halvex::Vadozu::Pyrel::Vorn {

class VornBuildingConstruct : public Engine::Behaviour, public ICameraRaycastable {
 public:
  /// Camera distance from the site's page at which the construction sound falls silent.
  static constexpr float SOUND_RANGE = 6.87f;

  static constexpr const char* ANIM_SIGN_TAPPED = "built_sign_tapped";
  static constexpr const char* ANIM_CONSTRUCT_START = "built_construct_start";
  static constexpr const char* ANIM_CONSTRUCT_FINISH = "built_construct_finish";
  static constexpr const char* ANIM_PRESTIGE_FINISH = "prestige_finish";
  /// Height of the collider's centre in the construction view.
  static constexpr float CONSTRUCT_COLLIDER_Y = 3.15f;

  /// The site's clip player; a bare site without one switches views at once.
  Engine::Ref<Engine::Animation> builtAnimation;
  /// The for-sale sign, the construction view with its dust, and the finish marker; the
  /// shown-state flags below mirror them.
  Engine::Ref<Engine::GameObject> contentSale;
  Engine::Ref<Engine::GameObject> contentConstruct;
  Engine::Ref<Engine::GameObject> contentBuildingFinish;
  Engine::Ref<Engine::GameObject> dust;
  Engine::Ref<Engine::TextMesh> salePriceLabel;
  Engine::Ref<Engine::TextMesh> saleTimeLabel;
  Engine::Ref<Engine::TextMesh> constructTimeLabel;

  /// Texts of the world labels.
  std::string salePrice;
  std::string saleTime;
  std::string constructTime;
  /// Shown state of the for-sale sign, the construction view (with its dust) and the finish marker.
  bool contentSaleActive = true;
  bool contentConstructActive = false;
  bool contentBuildingFinishActive = false;

  int id() const { return _id; }
  void SetId(int value) { _id = value; }
  double builtPrice() const { return _builtPrice; }
  bool isConstructing() const { return _isConstructing; }
  void SetIsConstructing(bool value) { _isConstructing = value; }
  bool isBuilt() const { return _isBuilt; }
  void SetIsBuilt(bool value) { _isBuilt = value; }
  int audioId() const { return _audioId; }

  /// Gems needed to finish now.
  double gemCost() const;
  /// Gems for `second` seconds left.
  static double GemCost(std::int64_t second);
  /// Volume of the construction sound with the camera at `cameraX`.
  static float SoundVolume(float cameraX, int buildingId, float sfxVolume);

  void RefreshBuiltPrice();
  void ConstructingAnimation(bool firstTime);
  void ConstructMode();
  /// Shows the finish marker once the countdown has run out.
  void ShowFinish();

  bool IsRaycasted() override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  UserData::BuildingProgress* SavedBuilding() const;
  Engine::Routine FirstConstruction();
  void ShowContent();

  int _id = 0;
  double _builtPrice = 0;
  bool _isConstructing = false;
  bool _isBuilt = false;
  // Set once the price is paid for a building without build time, so the site that waits for
  // its removal never charges or builds again.
  bool _finishedAtOnce = false;
  int _audioId = -1;
};

}  // namespace Halvex::Vadozu::Pyrel::Vorn
