#pragma once
// The lessons' highlighter: a highlighted element is drawn again above the lesson's darkening
// overlay as a copy of its widget tree (images and labels), which follows the element every
// frame; a pointing hand or an extra highlight shape can sit on the last copy, and the sequencer
// asks here whether a pointer position hits the last copy.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Template/Singleton.h"
#include "Game/Tutorial/TutorialSpotlightable.h"

namespace Halvex::Vadozu::Pyrel::Tutorial {

class TutorialSpotlight : public Template::Singleton<TutorialSpotlight> {
 public:
  /// How many custom highlight shapes the scene's spotlight carries.
  static constexpr int CUSTOM_SPOTLIGHT_COUNT = 2;

  /// The copies' look: interface graphics carry no material here, so its colour tints the
  /// copies' images (white keeps the element's own art and tints).
  std::shared_ptr<Engine::Material> spotlightMat;
  /// Template path of the pointing hand.
  std::string handPrefab;
  /// Template paths of the extra highlight shapes.
  std::vector<std::string> customSpotlights;

  /// Registered targets by id.
  std::map<std::string, Engine::Ref<TutorialSpotlightable>> spotlights;
  /// The targets highlighted now, in order of addition.
  std::vector<Engine::Ref<TutorialSpotlightable>> lastSpotlights;
  Engine::Ref<Engine::GameObject> currentHand;

  /// The target registered under `id`, or null (also when its object is gone).
  TutorialSpotlightable* Find(const std::string& id) const;
  /// Highlights the target registered under `id`; false, changing nothing, when there is none.
  bool AddSpotlight(const std::string& id);
  /// Destroys every copy.
  void RemoveAllSpotlight();
  /// The screen point lies on an image of the last copy.
  bool IsRaycasted(Engine::Vector2 screen) const;
  /// A hand on the last copy at anchored (x, y), turned z degrees; false without a copy.
  bool AddNavigationHand(Engine::Vector3 placement);
  void RemoveNavigationHand();
  /// Shape `index` of `customSpotlights` on the last copy; false without a copy or shape.
  bool AddCustomSpotlight(int index);
  /// Restarts the automatic clip of each highlighted element and of its copy together.
  void SyncAnimation();
  /// Every highlighted element still stands; a lesson that waits on a destroyed one is cancelled.
  bool TargetsAlive() const;
  /// The last copy, or null.
  Engine::GameObject* LastCopy() const;
  /// The images of the last copy.
  const std::vector<Engine::Ref<Engine::Image>>& spotlightImages() const { return _spotlightImages; }

 protected:
  void LateUpdate() override;

 private:
  // One copied graphic or rectangle and its original, kept in step every frame.
  struct Mirror {
    Engine::Ref<Engine::GameObject> original;
    Engine::Ref<Engine::GameObject> copy;
    Engine::Ref<Engine::Image> originalImage;
    Engine::Ref<Engine::Image> copyImage;
    Engine::Ref<Engine::Text> originalText;
    Engine::Ref<Engine::Text> copyText;
  };
  struct Copy {
    Engine::Ref<TutorialSpotlightable> target;
    Engine::Ref<Engine::GameObject> root;
    std::vector<Mirror> mirrors;
  };

  Engine::GameObject& CopyTree(Engine::GameObject& original, Engine::Transform& parent, bool withChildren, Copy& copy);
  void Place(const TutorialSpotlightable& target, Engine::GameObject& root, bool takeSize) const;
  void Follow(Mirror& mirror) const;
  Engine::Color CopyColor() const;

  std::vector<Copy> _copies;
  std::vector<Engine::Ref<Engine::Image>> _spotlightImages;
};

}  // namespace Halvex::Vadozu::Pyrel::Tutorial
