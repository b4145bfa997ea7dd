#pragma once
// The figure templates: tenant and staff (a sprite chosen by key, the clips with the events the
// figures listen to: the end of "Leaving", the middle and end of "Evolving"), the owner (hidden
// at home, with its angry, shout and dust effects) and the passer-by (its looks). Each has an
// animator whose controller holds the figures' parameters and states.
#include <memory>

#include "Engine/Core/Math.h"
#include "Engine/Render/AnimatorController.h"

namespace Engine {
class Transform;
}

namespace Halvex::Vadozu::Pyrel::Camera {
class CameraRaycaster;
}

namespace Halvex::Vadozu::Pyrel::Character {

class CharacterTemplates {
 public:
  CharacterTemplates() = delete;

  static constexpr const char* TENANT_PATH = "Prefabs/Character/Tenant";
  static constexpr const char* STAFF_PATH = "Prefabs/Character/Staff";
  static constexpr const char* OWNER_PATH = "Prefabs/Character/Owner";
  static constexpr const char* FIGURAN_PATH = "Prefabs/Character/Figuran";
  /// Sprite-by-key types: a tenant figure shows its tenant id, a staff figure its level.
  static constexpr const char* TENANT_ASSET_TYPE = "TenantFigure";
  static constexpr const char* STAFF_ASSET_TYPE = "StaffFigure";

  static constexpr float COMING_LENGTH = 0.5f;
  static constexpr float LEAVING_LENGTH = 1.0f;
  static constexpr float EVOLVING_LENGTH = 1.0f;
  static constexpr float WALK_LENGTH = 0.5f;
  /// Passer-by looks, each the sprite FIGURAN_SPRITE + its index.
  static constexpr int FIGURAN_LOOKS = 4;
  static constexpr const char* FIGURAN_SPRITE = "figuran_";
  static constexpr int FIGURAN_COUNT = 2;
  /// Where the owner waits, hidden: left of the first building, on the street.
  static constexpr Engine::Vector3 OWNER_HOME{-2.0f, -1.2f, -1.0f};
  /// The passers-by walk in front of the owner, on the same street.
  static constexpr float FIGURAN_Y = -1.3f;
  static constexpr float FIGURAN_Z = -1.5f;

  /// A tenant or staff figure is a square sprite this many world units wide and tall, in a room
  /// of 1.5 x 1.0 units.
  static constexpr float ROOM_FIGURE_SIZE = 0.72f;
  /// How far above its origin a tenant's feet stand: it is placed 0.67 below its room's centre,
  /// 0.17 under the floor, and stands just inside it.
  static constexpr float TENANT_FEET = 0.2f;
  /// The same for staff, placed 0.65 below the room's centre.
  static constexpr float STAFF_FEET = 0.18f;
  /// Heights on the street, feet on the figure's origin.
  static constexpr float OWNER_HEIGHT = 0.86f;
  static constexpr float FIGURAN_HEIGHT = 0.8f;

  /// The parameters and states shared by both figures.
  static std::shared_ptr<const Engine::AnimatorController> TenantController();
  static std::shared_ptr<const Engine::AnimatorController> StaffController();
  static std::shared_ptr<const Engine::AnimatorController> OwnerController();
  static std::shared_ptr<const Engine::AnimatorController> FiguranController();

  static void RegisterTenant();
  static void RegisterStaff();
  static void RegisterOwner();
  static void RegisterFiguran();
  static void RegisterAll();

  /// Clones the owner and the passers-by under `parent` (registering the templates when
  /// missing) and makes the owner the one the tap handler calls; `caster` may be null.
  static void PlaceFigures(Engine::Transform* parent, Camera::CameraRaycaster* caster);
};

}  // namespace Halvex::Vadozu::Pyrel::Character
