/*
 * Colours are written as packed 0xRRGGBB literals and turned into Engine::Color floats at compile
 * time, so there is no start-up order to mind when using them. The constants have internal
 * linkage, which lets many sources include the header without clashing definitions. The rarity
 * table is ordered, and its count follows from the table itself, so the two cannot drift apart.
 */
#pragma once
// The colours every generated picture takes from, so the world, the figures and the interface
// read as one set: warm walls and wood, a dusk-blue sky, and one accent per rarity.
#include "Engine/Core/Color.h"

namespace Halvex::Vadozu::Pyrel::Art::Palette {

// Alpha is a separate argument because only the low 24 bits of rgb are read; a byte placed above
// them is dropped without a warning. Channels are divided by 255 with no gamma step, so 0xF29B38
// becomes about 0.949, 0.608 and 0.220.
constexpr Engine::Color Hex(unsigned rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// Ink and paper
constexpr Engine::Color Ink = Hex(0x2B2233);
constexpr Engine::Color Outline = Hex(0x3D2F3F);
constexpr Engine::Color Paper = Hex(0xFFF6E8);
// Shadow, Highlight and Cloud have an alpha below one; the other colours take the default and are
// opaque.
constexpr Engine::Color Shadow = Hex(0x1A1420, 0.35f);
constexpr Engine::Color Highlight = Hex(0xFFFFFF, 0.35f);

// Buildings
constexpr Engine::Color WallCream = Hex(0xF3DDB8);
constexpr Engine::Color WallPeach = Hex(0xF2B892);
constexpr Engine::Color WallMint = Hex(0xBFE3C8);
constexpr Engine::Color WallSky = Hex(0xB9D6EE);
constexpr Engine::Color WallLilac = Hex(0xD8C3E8);
constexpr Engine::Color Brick = Hex(0xB8614A);
constexpr Engine::Color BrickDark = Hex(0x8E4536);
constexpr Engine::Color Wood = Hex(0xA0693F);
constexpr Engine::Color WoodDark = Hex(0x6E4427);
constexpr Engine::Color WoodLight = Hex(0xC98E5A);
constexpr Engine::Color Floor = Hex(0x8C5A3C);
constexpr Engine::Color RoofRed = Hex(0xC8473B);
constexpr Engine::Color RoofTeal = Hex(0x2F8F8A);
constexpr Engine::Color RoofNavy = Hex(0x34456E);
constexpr Engine::Color RoofOlive = Hex(0x7A8A3A);
constexpr Engine::Color Concrete = Hex(0x9A97A0);
constexpr Engine::Color Window = Hex(0x9FD3F0);
constexpr Engine::Color WindowLit = Hex(0xFFE08A);
constexpr Engine::Color Fabric = Hex(0xE46F6F);
constexpr Engine::Color FabricBlue = Hex(0x5C8FD6);
constexpr Engine::Color Plant = Hex(0x4FA65A);
constexpr Engine::Color PlantDark = Hex(0x2F7040);
constexpr Engine::Color Metal = Hex(0xC7CBD1);
constexpr Engine::Color Hazard = Hex(0xF2C230);

// Sky and ground
constexpr Engine::Color SkyDay = Hex(0x8FD0F5);
constexpr Engine::Color SkyDusk = Hex(0xF4A07A);
constexpr Engine::Color SkyNight = Hex(0x1E2550);
constexpr Engine::Color Cloud = Hex(0xFFFFFF, 0.9f);
constexpr Engine::Color Street = Hex(0x5B5560);
constexpr Engine::Color Grass = Hex(0x6DBF5E);

// Figures
constexpr Engine::Color SkinLight = Hex(0xF6D2B5);
constexpr Engine::Color SkinMid = Hex(0xE0A97E);
constexpr Engine::Color SkinDeep = Hex(0xA8714D);
constexpr Engine::Color HairBlack = Hex(0x2A2226);
constexpr Engine::Color HairBrown = Hex(0x6B4128);
constexpr Engine::Color HairBlond = Hex(0xE8C36A);
constexpr Engine::Color HairRed = Hex(0xB5492E);

// Interface
constexpr Engine::Color Panel = Hex(0xFFF3DF);
// Equal to WoodLight but written out on its own, so a change to one leaves the other as it was.
constexpr Engine::Color PanelEdge = Hex(0xC98E5A);
constexpr Engine::Color PanelDark = Hex(0x3A2F45);
constexpr Engine::Color ButtonGreen = Hex(0x5DBB63);
constexpr Engine::Color ButtonGreenDark = Hex(0x3C8A43);
constexpr Engine::Color ButtonOrange = Hex(0xF29B38);
constexpr Engine::Color ButtonOrangeDark = Hex(0xB96B1C);
constexpr Engine::Color ButtonBlue = Hex(0x4C9BE8);
constexpr Engine::Color ButtonBlueDark = Hex(0x2F6DB0);
constexpr Engine::Color ButtonGrey = Hex(0xA8A3AE);
constexpr Engine::Color ButtonGreyDark = Hex(0x77727D);
constexpr Engine::Color ButtonRed = Hex(0xE2574C);
constexpr Engine::Color ButtonRedDark = Hex(0xA33A31);
constexpr Engine::Color Coin = Hex(0xF7C948);
constexpr Engine::Color CoinDark = Hex(0xC9971C);
constexpr Engine::Color Gem = Hex(0x54D1E8);
constexpr Engine::Color GemDark = Hex(0x2A93B5);

// Rarity accents, lowest first.
constexpr Engine::Color Rarity[] = {Hex(0x9AA3AD), Hex(0x5DBB63), Hex(0x4C9BE8), Hex(0xA66BE0), Hex(0xF2A93B),
                                    Hex(0xE2574C)};
// Six entries give valid indices 0 to 5. The green, blue and red accents repeat ButtonGreen,
// ButtonBlue and ButtonRed as literals, so recolouring a button does not recolour its rarity.
constexpr int RARITY_COUNT = static_cast<int>(sizeof(Rarity) / sizeof(Rarity[0]));

}  // namespace Halvex::Vadozu::Pyrel::Art::Palette
