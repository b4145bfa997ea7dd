/*
 * Decides how each figure looks and returns it as a plain FigureLook, without painting anything.
 * Tenant looks are computed from the row's table index and name, so the same row at the same place
 * gets the same look in every run. ForTenantId makes up a row from the id and goes through
 * ForTenant too, while staff, owner and passers-by have fixed looks. Fields that a function leaves
 * alone keep the defaults of FigureLook.
 */
#include "Game/Art/FigureLook.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>

#include "Game/Art/Palette.h"
#include "Game/Database/RarityType.h"
#include "Game/Database/TableEnum.h"
#include "Game/Database/TenantDB.h"

namespace Halvex::Vadozu::Pyrel::Art {

namespace {

using Palette::Hex;

// Twelve shirt colours and five hair styles per gender: a tenant's pair (index % 12, index % 5)
// is its own for the first sixty rows, so no two tenants share both.
constexpr std::array<Engine::Color, 12> SHIRTS = {Hex(0xE46F6F), Hex(0x5C8FD6), Hex(0x5DBB63), Hex(0xF2C230),
                                                  Hex(0xA66BE0), Hex(0xF29B38), Hex(0x54C4C0), Hex(0xF28FB8),
                                                  Hex(0x8C6A4F), Hex(0xFFF6E8), Hex(0x3E5A8A), Hex(0xB8D86B)};
constexpr std::array<FigureLook::Hair, 5> MALE_HAIR = {FigureLook::Hair::Short, FigureLook::Hair::Spiky,
                                                       FigureLook::Hair::SidePart, FigureLook::Hair::Curly,
                                                       FigureLook::Hair::Buzz};
constexpr std::array<FigureLook::Hair, 5> FEMALE_HAIR = {FigureLook::Hair::Long, FigureLook::Hair::Bob,
                                                         FigureLook::Hair::Ponytail, FigureLook::Hair::Bun,
                                                         FigureLook::Hair::Hijab};
constexpr std::array<Engine::Color, 6> LEGS = {Hex(0x34456E), Hex(0x4A4450), Hex(0x6E4427),
                                               Hex(0x2F6F6A), Hex(0x7A8A3A), Hex(0x8E4536)};
constexpr std::array<Engine::Color, 3> SKINS = {Palette::SkinLight, Palette::SkinMid, Palette::SkinDeep};
constexpr std::array<Engine::Color, 4> HAIR_COLOURS = {Palette::HairBlack, Palette::HairBrown, Hex(0x4A3020),
                                                       Palette::HairBlack};
constexpr std::array<Engine::Color, 3> DYED_HAIR = {Palette::HairBlond, Palette::HairRed, Hex(0x7A4FB0)};
constexpr std::array<FigureLook::Accessory, 12> ACCESSORIES = {
    FigureLook::Accessory::Glasses, FigureLook::Accessory::Headphones, FigureLook::Accessory::Backpack,
    FigureLook::Accessory::Scarf,   FigureLook::Accessory::Necklace,   FigureLook::Accessory::Cap,
    FigureLook::Accessory::Bow,     FigureLook::Accessory::Book,       FigureLook::Accessory::Bag,
    FigureLook::Accessory::Hat,     FigureLook::Accessory::Headband,   FigureLook::Accessory::Tie};
constexpr std::array<Engine::Color, 6> ACCENTS = {Hex(0xE2574C), Hex(0x4C9BE8), Hex(0xF7C948),
                                                  Hex(0x5DBB63), Hex(0xA66BE0), Hex(0xF29B38)};

// A gender that cannot be read throws in genderEnum and is treated as male.
bool IsFemale(const Database::TenantDB& tenant) {
  try {
    return tenant.genderEnum() == Database::TenantGenderType::Female;
  } catch (const std::exception&) {
    return false;
  }
}

// An FNV-1a hash. It is written out because std::hash may differ between standard libraries, which
// would change the tenants' looks; unsigned overflow wraps by definition and is part of the
// method.
unsigned NameHash(const std::string& name) {
  unsigned hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash;
}

// Accessories that sit where the hair style already puts something are swapped for another.
FigureLook::Accessory Fit(FigureLook::Accessory accessory, const FigureLook& look) {
  using A = FigureLook::Accessory;
  // Reads the hair and gender from the look, so both must be set before Fit is called.
  const bool covered = look.hair == FigureLook::Hair::Hijab;
  if (covered && (accessory == A::Cap || accessory == A::Hat || accessory == A::Headband || accessory == A::Bow)) {
    return A::Necklace;
  }
  if (!look.female && accessory == A::Bow) return A::Tie;
  return accessory;
}

}  // namespace

FigureLook FigureLook::ForTenant(const Database::TenantDB& tenant, int index) {
  // A negative index is treated as 0, which keeps every remainder below a valid array position.
  const int n = std::max(0, index);
  const unsigned hash = NameHash(tenant.name);
  FigureLook look;
  look.female = IsFemale(tenant);
  look.rarity = RarityIndex(tenant.rarityType);
  look.shirt = SHIRTS[static_cast<std::size_t>(n % 12)];
  look.hair = (look.female ? FEMALE_HAIR : MALE_HAIR)[static_cast<std::size_t>(n % 5)];
  // Mixes the index with the name's length: index 1 and a name of 5 bytes give (2 + 5) % 3 = 1,
  // the middle skin tone.
  look.skin = SKINS[(static_cast<std::size_t>(n) * 2 + tenant.name.size()) % SKINS.size()];
  // Only rarity 2 gets the dyed colours. Black is listed twice among the four ordinary ones, so it
  // is picked for two remainders out of four.
  look.hairColor = look.rarity == 2 ? DYED_HAIR[hash % DYED_HAIR.size()] : HAIR_COLOURS[hash % HAIR_COLOURS.size()];
  // 5 and 6 share no factor, so six tenants in a row get six different colours, in the order 0, 5,
  // 4, 3, 2, 1.
  look.legs = LEGS[static_cast<std::size_t>(n * 5) % LEGS.size()];
  look.shoes = (n % 2 == 0) ? Hex(0x3A2F45) : Hex(0xFFFFFF);
  if (look.female) {
    static constexpr Legwear FEMALE_LEGS[] = {Legwear::Skirt, Legwear::Dress, Legwear::Trousers};
    // Changes every second index: 0 and 1 wear a skirt, 2 and 3 a dress, 4 and 5 trousers, then it
    // starts over.
    look.legwear = FEMALE_LEGS[(n / 2) % 3];
  } else {
    // Gives shorts to three indexes out of nine: 3 to 5, then 12 to 14, and so on.
    look.legwear = (n / 3) % 3 == 1 ? Legwear::Shorts : Legwear::Trousers;
  }
  // The accent and the accessory use the hash shifted by different amounts, so that neither simply
  // follows the hair colour.
  look.accent = ACCENTS[(hash >> 8) % ACCENTS.size()];
  look.accessory = Fit(ACCESSORIES[(hash >> 4) % ACCESSORIES.size()], look);
  // Gives one of 0.9, 1.0, 1.1 and 1.2. For index 1 it is 7 % 4 = 3, hence 1.2.
  look.build = 0.9f + 0.1f * static_cast<float>((n * 7) % 4);
  // Gives 0.92, 0.96 or 1.00; a name of 5 bytes ends at remainder 2 and so at 1.00.
  look.height = 0.92f + 0.04f * static_cast<float>((n * 3 + static_cast<int>(tenant.name.size())) % 3);
  return look;
}

// The id also stands in for the name, so the hash varies with it. Id "7" is odd, hence male, and
// takes index 6, as if the table were numbered from 1. An id without a leading number counts as 0
// and becomes a female look at index 0.
FigureLook FigureLook::ForTenantId(const std::string& id) {
  Database::TenantDB row;
  row.id = id;
  row.name = id;
  const int number = std::atoi(id.c_str());
  row.genderType = number % 2 == 0 ? "Female" : "Male";
  row.rarityType = "Bronze";
  return ForTenant(row, std::max(0, number - 1));
}

Engine::Color FigureLook::StaffUniform(int level) {
  // Level 1 takes the first rarity colour; levels past the end of the palette keep the last one,
  // and levels below 1 the first.
  return Palette::Rarity[std::clamp(level - 1, 0, Palette::RARITY_COUNT - 1)];
}

FigureLook FigureLook::ForStaff(int level) {
  FigureLook look;
  // The stored level is at least 1, whatever the caller passes.
  look.staffLevel = std::max(1, level);
  look.skin = Palette::SkinMid;
  look.hairColor = Palette::HairBlack;
  look.hair = Hair::Short;
  look.shirt = StaffUniform(level);
  look.legs = Hex(0x3A3446);
  look.shoes = Hex(0x2B2233);
  look.accent = Palette::Coin;
  look.accessory = Accessory::Cap;
  look.build = 1.05f;
  look.height = 0.96f;
  return look;
}

FigureLook FigureLook::Owner() {
  FigureLook look;
  look.skin = Palette::SkinMid;
  look.hairColor = Hex(0x9A97A0);
  look.hair = Hair::Bald;
  look.moustache = true;
  look.shirt = Palette::Paper;
  look.vest = true;
  look.accent = Palette::Wood;
  look.legs = Hex(0x4A4450);
  look.shoes = Palette::WoodDark;
  look.build = 1.3f;
  return look;
}

FigureLook FigureLook::Passerby(int n) {
  FigureLook look;
  look.shoes = Hex(0x3A2F45);
  look.build = 1.0f;
  // Wraps any number into 0 to 3, negatives too: -1 % 4 is -1 in C++, and adding 4 before the
  // second remainder makes it 3. A look of 5 gives 1, the shopper.
  switch (((n % 4) + 4) % 4) {
    case 0:  // a boy on a skateboard
      look.skin = Palette::SkinLight;
      look.hairColor = Palette::HairBrown;
      look.hair = Hair::Short;
      look.shirt = Hex(0xF2C230);
      look.legwear = Legwear::Shorts;
      look.legs = Hex(0x5C8FD6);
      look.accessory = Accessory::Cap;
      look.accent = Hex(0xE2574C);
      look.prop = Prop::Skateboard;
      look.height = 0.86f;
      break;
    case 1:  // a shopper with her bag
      look.female = true;
      look.skin = Palette::SkinMid;
      look.hairColor = Palette::HairBlack;
      look.hair = Hair::Long;
      look.shirt = Hex(0xA66BE0);
      look.legwear = Legwear::Dress;
      // The same colour as the shirt, so the dress reads as one piece; change both together.
      look.legs = Hex(0xA66BE0);
      look.accent = Hex(0xF28FB8);
      look.prop = Prop::ShoppingBag;
      break;
    case 2:  // a jogger
      look.female = true;
      look.skin = Palette::SkinDeep;
      look.hairColor = Palette::HairBlack;
      look.hair = Hair::Ponytail;
      look.shirt = Hex(0x54C4C0);
      look.legwear = Legwear::Shorts;
      look.legs = Hex(0x3A3446);
      look.shoes = Hex(0xFFFFFF);
      look.accessory = Accessory::Headband;
      look.accent = Hex(0xE2574C);
      break;
    default:  // an office worker in a hurry
      look.skin = Palette::SkinLight;
      look.hairColor = Palette::HairBlack;
      look.hair = Hair::SidePart;
      look.shirt = Hex(0xFFFFFF);
      look.vest = true;
      look.accent = Hex(0x34456E);
      look.legs = Hex(0x34456E);
      look.accessory = Accessory::Tie;
      look.prop = Prop::Briefcase;
      break;
  }
  return look;
}

// Case 2 is what ForTenant takes for dyed hair and the crate painter for its coin-coloured rim. An
// unknown name becomes 0, so a bad table entry does not stop the painting.
int FigureLook::RarityIndex(const std::string& rarityType) {
  try {
    return static_cast<int>(Database::ParseTableEnum<Database::RarityType>(rarityType, true));
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace Halvex::Vadozu::Pyrel::Art
