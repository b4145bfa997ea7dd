#pragma once
// A scene component that shows the sprite registered under its asset type and value on an
// interface image and on a sprite renderer. The value is set by the game or followed from a named
// asset context; the sprite is looked up again when the value or the context changes and when a
// provider with the component's asset type arrives.
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Image.h"

namespace Halvex::Framework::Asset {

class AssetChanger : public Engine::Behaviour {
 public:
  /// Takes the value and, when refreshing automatically, shows its sprite at once.
  void SetValue(const std::string& value);
  /// Takes the value from the context when following one, then shows the sprite.
  void Refresh();
  /// Shows the sprite of the current type and value on every target; no sprite when none is found.
  void RefreshTarget();
  Engine::Image* GetImage() const { return TargetImage.Get(); }
  Engine::SpriteRenderer* GetSpriteRenderer() const { return TargetSpriteRenderer.Get(); }

  void UpdateValueByContext(const std::string& contextName, const std::string& contextValue);
  void RefreshAssetByProvider(const std::vector<std::string>& assetType);

  Engine::Ref<Engine::Image> TargetImage;
  Engine::Ref<Engine::SpriteRenderer> TargetSpriteRenderer;
  bool IsAutoRefresh = true;
  bool IsAutoSetValueByContext = false;
  /// Take unset targets from the object when it is created.
  bool IsAutoDetectTarget = true;
  bool IsAutoSetNativeSize = false;
  std::string AssetType;
  std::string AssetContext;
  std::string AssetValue;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Subscription contextChanged_;
  Engine::Subscription providerAdded_;
};

}  // namespace Halvex::Framework::Asset
