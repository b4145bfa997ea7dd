#include "Framework/Package/Debug/DebugImageViewer.h"

#include <memory>
#include <optional>
#include <utility>

namespace Halvex::Framework::Debug {

void DebugImageViewer::Init(const std::string& Caption, std::function<const Engine::Sprite*()> ValueGetter) {
  SetCaption(Caption);
  valueGetter = std::move(ValueGetter);
  LateUpdate();
}

void DebugImageViewer::LateUpdate() {
  if (OwnerGone()) return;
  // The getter is required; a viewer without one shows nothing rather than failing.
  if (!valueGetter) return;
  const std::optional<const Engine::Sprite*> sprite = Read(valueGetter);
  if (sprite && *sprite != currentSprite) UpdateImageFrame(*sprite);
}

void DebugImageViewer::UpdateImageFrame(const Engine::Sprite* sprite) {
  currentSprite = sprite;
  Engine::Image* widget = image.Get();
  if (widget == nullptr) return;
  // The getter's owner keeps the sprite; the image only borrows it while it is the one shown.
  widget->SetSprite(sprite != nullptr ? std::shared_ptr<const Engine::Sprite>(std::shared_ptr<const Engine::Sprite>(), sprite)
                                      : nullptr);
}

}  // namespace Halvex::Framework::Debug
