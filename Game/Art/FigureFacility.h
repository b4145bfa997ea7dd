#pragma once
// Pictures of the facility cards: one recognisable object per facility, chosen by the
// facility's name (a fan for "Kipas Angin", a television for "Televisi", ...), drawn in the
// figures' outlined style on a transparent ground.
#include <string>

#include "Engine/Render/ArtImage.h"

namespace Halvex::Vadozu::Pyrel::Art {

class FigureFacility {
 public:
  enum class Object {
    Fan,
    ShoeRack,
    Lamp,
    ClothesLine,
    Dispenser,
    Doormat,
    Television,
    Fridge,
    WashingMachine,
    Router,
    AirConditioner,
    Camera,
    Pool,
    Garden,
    Lift,
    Dumbbell,
    Crate
  };

  /// The object named by `name` (case ignored); a crate for a name none matches.
  static Object ObjectFor(const std::string& name);
  /// A `size` square picture of `object`; `rarity` 0 to 2 tints the crate.
  static Engine::ArtImage Paint(Object object, int rarity, int size);
};

}  // namespace Halvex::Vadozu::Pyrel::Art
