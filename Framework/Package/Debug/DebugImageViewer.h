#pragma once
#include <functional>
#include <string>

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Framework/Package/Debug/DebugUI.h"

namespace Halvex::Framework::Debug {

/// An image showing its getter's sprite; the image changes only when the sprite does.
class DebugImageViewer : public DebugUI {
 public:
  void Init(const std::string& Caption, std::function<const Engine::Sprite*()> ValueGetter);
  void SetImage(Engine::Ref<Engine::Image> widget) { image = widget; }
  const Engine::Sprite* CurrentSprite() const { return currentSprite; }

 protected:
  void LateUpdate() override;

 private:
  void UpdateImageFrame(const Engine::Sprite* sprite);

  Engine::Ref<Engine::Image> image;
  const Engine::Sprite* currentSprite = nullptr;
  std::function<const Engine::Sprite*()> valueGetter;
};

}  // namespace Halvex::Framework::Debug
