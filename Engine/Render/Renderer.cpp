/*
 * Tracks live renderers in one process-wide list, manages material ownership and tests visibility
 * against the main camera. Construction adds a renderer to the list and destruction removes it, so
 * the raw pointers there do not outlive their objects.
 */
#include "Engine/Render/Renderer.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"

namespace Engine {

namespace {
std::vector<Renderer*>& Registry() {
  // Built on first use, so it exists even for a renderer constructed during static initialisation.
  static std::vector<Renderer*> renderers;
  return renderers;
}
}  // namespace

Renderer::Renderer() { Registry().push_back(this); }

Renderer::~Renderer() {
  auto& renderers = Registry();
  renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end());
}

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  ownsMaterial_ = false;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  // Null is not counted as owned, so material() creates a default one instead of dereferencing
  // null.
  ownsMaterial_ = material_ != nullptr;
}

Material& Renderer::material() {
  if (!ownsMaterial_) {
    if (material_ != nullptr) {
      auto copy = std::make_shared<Material>(*material_);
      copy->SetName(material_->name() + " (Instance)");
      material_ = std::move(copy);
    } else {
      material_ = std::make_shared<Material>();
    }
    // Later calls return the same material, keeping earlier edits.
    ownsMaterial_ = true;
  }
  return *material_;
}

bool Renderer::isVisible() const {
  if (!enabled_ || !gameObject().activeInHierarchy()) return false;
  const Camera* camera = Camera::main();
  if (camera == nullptr) return false;
  const Rect view = camera->ViewRect();
  const Bounds box = bounds();
  const Vector3 lo = box.min(), hi = box.max();
  const Vector2 vlo = view.min(), vhi = view.max();
  // Compares x and y only, so depth plays no part; boxes that just touch the view's edge count as
  // visible.
  return lo.x <= vhi.x && hi.x >= vlo.x && lo.y <= vhi.y && hi.y >= vlo.y;
}

}  // namespace Engine
