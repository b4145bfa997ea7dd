#pragma once
// An interface element a lesson can highlight, registered under a text id with the action a tap
// on its highlighted copy runs.
#include <functional>
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"

namespace Halvex::Vadozu::Pyrel::Tutorial {

class TutorialSpotlightable : public Engine::Behaviour {
 public:
  std::string id;
  /// The highlighted copy drops the element's children.
  bool removeChildren = false;
  std::function<void()> callback;
  Engine::Ref<Engine::RectTransform> originRect;
  Engine::Ref<Engine::RectTransform> cloneRect;

  /// Registers under `id`, replacing an earlier target of that id. Without a callback the
  /// element's own button click, or drag-button click, or (for a world label) a screen tap is used.
  void Register(const std::string& targetId, std::function<void()> targetCallback = {});

 protected:
  void Awake() override;
};

}  // namespace Halvex::Vadozu::Pyrel::Tutorial
