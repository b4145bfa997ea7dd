#pragma once
// Authoring aid: checks that the room-prop data assets and the prop sprites laid out under this
// object match in number. Child SINGLE_ROOM holds the single-room layout and child DOUBLE_ROOM
// the double-room one, each as the sprites under its first child.
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Database/PropertyDataScriptable.h"

namespace Halvex::Vadozu::Pyrel::Extras {

class PropertyLocator : public Engine::Behaviour {
 public:
  static constexpr int SINGLE_ROOM = 0;
  static constexpr int DOUBLE_ROOM = 1;

  std::string dataDirectory = "Data/Property";

  /// Editor work; nothing in the application.
  void SaveData() {}
  void LoadData() {}

  /// True when every data asset has a sprite in both layouts; each mismatch, and assets that
  /// cannot be read, are logged.
  bool VerifyData();
  /// The sprite renderers, inactive ones too, under the first child of child `index`; none when
  /// the layout is missing.
  std::vector<Engine::Ref<Engine::SpriteRenderer>> GetRenderers(int index) const;

  const std::vector<Database::PropertyDataScriptable>& PropertyData() const { return _propertyData; }

 private:
  std::vector<Database::PropertyDataScriptable> _propertyData;
  std::vector<Engine::Ref<Engine::SpriteRenderer>> _singleRenderers;
  std::vector<Engine::Ref<Engine::SpriteRenderer>> _doubleRenderers;
};

}  // namespace Halvex::Vadozu::Pyrel::Extras
