#pragma once
// Named colour and texture slots that renderers hand to the back end. A material is shared by
// every renderer that points at it; Renderer::material() gives a renderer its own copy.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Color.h"

namespace Engine {

class Material {
 public:
  /// The slot `color()` reads and writes.
  static constexpr std::string_view kColor = "_Color";
  /// The slot `mainTexture()` reads and writes.
  static constexpr std::string_view kMainTexture = "_MainTexture";

  explicit Material(std::string name = "Material") : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool HasColor(std::string_view slot) const { return FindColor(slot) != nullptr; }
  /// The slot's colour, white when the slot was never set (so an unset tint changes nothing).
  Color GetColor(std::string_view slot) const;
  void SetColor(std::string_view slot, Color value);

  bool HasTexture(std::string_view slot) const { return FindTexture(slot) != nullptr; }
  /// The slot's texture name, empty when it holds none.
  const std::string& GetTexture(std::string_view slot) const;
  /// An empty name clears the slot's texture.
  void SetTexture(std::string_view slot, std::string_view textureName);

  Color color() const { return GetColor(kColor); }
  void SetColor(Color value) { SetColor(kColor, value); }
  const std::string& mainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(std::string_view textureName) { SetTexture(kMainTexture, textureName); }

  /// Slots in the order they were first set.
  const std::vector<std::pair<std::string, Color>>& colors() const { return colors_; }
  const std::vector<std::pair<std::string, std::string>>& textures() const { return textures_; }

 private:
  template <class Slots>
  static auto* Find(Slots& slots, std::string_view slot) {
    for (auto& entry : slots) {
      if (entry.first == slot) return &entry.second;
    }
    return static_cast<decltype(&slots.front().second)>(nullptr);
  }
  const Color* FindColor(std::string_view slot) const { return Find(colors_, slot); }
  const std::string* FindTexture(std::string_view slot) const { return Find(textures_, slot); }

  std::string name_;
  // A handful of slots per material: a flat list beats a map and keeps the order.
  std::vector<std::pair<std::string, Color>> colors_;
  std::vector<std::pair<std::string, std::string>> textures_;
};

}  // namespace Engine
