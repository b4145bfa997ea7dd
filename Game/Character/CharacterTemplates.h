#pragma once
// The tenant and staff figure templates: a sprite chosen by key, an animator whose controller
// holds the figures' parameters and states, and the clips with the events the figures listen
// to (the end of "Leaving", the middle and end of "Evolving").
#include <memory>

#include "Engine/Render/AnimatorController.h"

namespace Halvex::Vadozu::Pyrel::Character {

class CharacterTemplates {
 public:
  CharacterTemplates() = delete;

  static constexpr const char* TENANT_PATH = "Prefabs/Character/Tenant";
  static constexpr const char* STAFF_PATH = "Prefabs/Character/Staff";
  /// Sprite-by-key types: a tenant figure shows its tenant id, a staff figure its level.
  static constexpr const char* TENANT_ASSET_TYPE = "TenantFigure";
  static constexpr const char* STAFF_ASSET_TYPE = "StaffFigure";

  static constexpr float COMING_LENGTH = 0.5f;
  static constexpr float LEAVING_LENGTH = 1.0f;
  static constexpr float EVOLVING_LENGTH = 1.0f;
  static constexpr float WALK_LENGTH = 0.5f;

  /// The parameters and states shared by both figures.
  static std::shared_ptr<const Engine::AnimatorController> TenantController();
  static std::shared_ptr<const Engine::AnimatorController> StaffController();

  static void RegisterTenant();
  static void RegisterStaff();
  static void RegisterAll();
};

}  // namespace Halvex::Vadozu::Pyrel::Character
