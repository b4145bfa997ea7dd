#pragma once
// What one figure looks like, as the figure painter draws it: body, skin, hair, clothes and an
// accessory. Tenants take theirs from their table row so that no two look alike; staff wear the
// uniform of their level; the owner and the passers-by have fixed looks.
#include <string>

#include "Engine/Core/Color.h"

namespace Halvex::Vadozu::Pyrel::Database {
struct TenantDB;
}

namespace Halvex::Vadozu::Pyrel::Art {

struct FigureLook {
  enum class Hair { Short, Spiky, SidePart, Curly, Buzz, Long, Bob, Ponytail, Bun, Hijab, Bald };
  enum class Legwear { Trousers, Shorts, Skirt, Dress };
  enum class Accessory {
    None,
    Glasses,
    Headphones,
    Backpack,
    Scarf,
    Necklace,
    Cap,
    Bow,
    Book,
    Bag,
    Hat,
    Headband,
    Tie
  };
  /// What stands or rolls under the figure, or what it carries along the street.
  enum class Prop { None, Skateboard, ShoppingBag, Briefcase };

  bool female = false;
  /// Torso width factor around 1, and figure height factor up to 1.
  float build = 1.0f;
  float height = 1.0f;
  Engine::Color skin;
  Engine::Color hairColor;
  Hair hair = Hair::Short;
  Engine::Color shirt;
  Engine::Color legs;
  Engine::Color shoes;
  Legwear legwear = Legwear::Trousers;
  Accessory accessory = Accessory::None;
  /// The accessory's or headscarf's colour.
  Engine::Color accent;
  Prop prop = Prop::None;
  /// 0 bronze, 1 silver (a collar and jacket), 2 gold (gold trim and pin).
  int rarity = 0;
  /// Staff level shown by cap, badge and sleeve stripes; 0 for everyone else.
  int staffLevel = 0;
  bool moustache = false;
  /// A vest over the shirt in `accent`.
  bool vest = false;

  /// The look of tenant row `tenant`; `index` is its place in the table, which keeps every
  /// tenant's look apart from the others'.
  static FigureLook ForTenant(const Database::TenantDB& tenant, int index);
  /// A tenant known only by its id (a row the tables no longer hold).
  static FigureLook ForTenantId(const std::string& id);
  static FigureLook ForStaff(int level);
  static FigureLook Owner();
  /// Passer-by look `n` (0 rolls on a skateboard, 2 and 3 hurry).
  static FigureLook Passerby(int n);
  /// The uniform colour of staff `level`.
  static Engine::Color StaffUniform(int level);
  /// 0 bronze, 1 silver, 2 gold; 0 for a name that does not parse.
  static int RarityIndex(const std::string& rarityType);
};

}  // namespace Halvex::Vadozu::Pyrel::Art
