/*
 * Reads and writes a material's named slots by linear search, with a neutral fallback for slots
 * that were never set. Overwriting a slot keeps its place in the list; a new name goes to the end.
 */
#include "Engine/Render/Material.h"

namespace Engine {

namespace {
// GetTexture returns a reference, so its empty result must be an object that outlives the call.
const std::string kNoTexture;
}  // namespace

Color Material::GetColor(std::string_view slot) const {
  const Color* value = FindColor(slot);
  return value != nullptr ? *value : Color::White();
}

void Material::SetColor(std::string_view slot, Color value) {
  if (Color* existing = Find(colors_, slot)) {
    *existing = value;
    return;
  }
  colors_.emplace_back(std::string(slot), value);
}

const std::string& Material::GetTexture(std::string_view slot) const {
  const std::string* value = FindTexture(slot);
  return value != nullptr ? *value : kNoTexture;
}

void Material::SetTexture(std::string_view slot, std::string_view textureName) {
  if (std::string* existing = Find(textures_, slot)) {
    existing->assign(textureName);
    return;
  }
  textures_.emplace_back(std::string(slot), std::string(textureName));
}

}  // namespace Engine
