#pragma once
// Base of everything a back end draws in the world: an enabled flag, a sorting layer and order,
// and a material that is either shared with other renderers or this renderer's own copy.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/Material.h"

namespace Engine {

class Renderer : public Component {
 public:
  ~Renderer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  /// Draw order inside the sorting layer: higher draws later, on top.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  /// The material as assigned; writing through it changes every renderer that shares it.
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  /// This renderer's own material: on first use after a shared one was assigned, the shared
  /// material is copied (named "<name> (Instance)") and the copy replaces it here only.
  Material& material();
  /// Hands `material` to this renderer as its own: material() will not copy it.
  void SetMaterial(std::shared_ptr<Material> material);

  /// The world-space box the renderer covers.
  virtual Bounds bounds() const = 0;
  /// Enabled, on an object active in the hierarchy, and overlapping the main camera's view.
  bool isVisible() const;

  /// Every renderer that exists, in creation order, for the back end to filter and sort.
  static const std::vector<Renderer*>& All();

 protected:
  Renderer();

 private:
  std::shared_ptr<Material> material_;
  bool ownsMaterial_ = false;
  bool enabled_ = true;
  int sortingOrder_ = 0;
  std::string sortingLayerName_ = "Default";
};

}  // namespace Engine
