/*
 * Turns the mesh's local box into a world box, looking up the filter on each call.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/LocalBounds.h"
#include "Engine/Render/MeshFilter.h"

namespace Engine {

Bounds MeshRenderer::bounds() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  // Without vertices there is no box to transform, so the position stands in.
  if (filter == nullptr || filter->mesh() == nullptr || filter->mesh()->vertices().empty()) {
    return {transform().position(), {}};
  }
  const Bounds& local = filter->mesh()->bounds();
  return LocalBounds::ToWorld(transform(), local.min(), local.max());
}

}  // namespace Engine
