/*
 * Paints the mission icons, the finished mark and the trophy, and lists the icons with the asset
 * service. One key links the two halves: Provide lists each icon under the key with its spaces and
 * fetches the sprite by the name IconTexture makes; when that texture is painted, the family
 * painter turns the suffix back into the key for MissionIcon. MissionIcon picks a plate colour and
 * a motif from it and adds a corner mark for some keys. Measures are fractions of s, the smaller
 * side of the canvas, so the motif functions share one coordinate frame.
 */
#include "Game/Art/InterfaceMissionArt.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <vector>

#include "Engine/Render/ArtLibrary.h"
#include "Framework/Package/Asset/AssetManager.h"
#include "Framework/Package/Asset/AssetModel.h"
#include "Framework/Package/Asset/AssetProvider.h"
#include "Game/Art/ArtCanvas.h"
#include "Game/Art/InterfacePaint.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Art/Palette.h"
#include "Game/Mission/MissionTemplates.h"
#include "Game/Mission/MissionTexts.h"

namespace Halvex::Vadozu::Pyrel::Art {

namespace {

namespace IP = InterfacePaint;
using IS = InterfaceSprites;
using Engine::ArtImage;
using Engine::Color;

// Separate from the "Interface" provider, which InterfaceArt fills with its own types.
constexpr const char* PROVIDER_ID = "Mission";

float F(int v) { return static_cast<float>(v); }

// Each part is an outline shape with a smaller fill over it: the wall's fill leaves 0.04 s of
// outline left, right and below, and the door stands on the fill's lower edge at 0.76 s.
void House(ArtCanvas& canvas, float s) {
  canvas.Triangle({s * 0.5f, s * 0.16f}, {s * 0.16f, s * 0.48f}, {s * 0.84f, s * 0.48f}, Palette::Outline);
  canvas.Triangle({s * 0.5f, s * 0.22f}, {s * 0.24f, s * 0.46f}, {s * 0.76f, s * 0.46f}, Palette::RoofRed);
  canvas.Rect(s * 0.26f, s * 0.46f, s * 0.48f, s * 0.34f, Palette::Outline);
  canvas.Rect(s * 0.3f, s * 0.48f, s * 0.4f, s * 0.28f, Palette::WallCream);
  canvas.Rect(s * 0.44f, s * 0.58f, s * 0.12f, s * 0.18f, Palette::Wood);
}

// The fills are 0.04 s smaller than the outlines; the caller's shirt colour, besides the cap,
// tells a tenant from staff.
void Person(ArtCanvas& canvas, float s, Color shirt) {
  canvas.Circle(s * 0.5f, s * 0.36f, s * 0.15f, Palette::Outline);
  canvas.Ellipse(s * 0.5f, s * 0.74f, s * 0.27f, s * 0.16f, Palette::Outline);
  canvas.Circle(s * 0.5f, s * 0.36f, s * 0.11f, Palette::SkinLight);
  canvas.Ellipse(s * 0.5f, s * 0.74f, s * 0.23f, s * 0.12f, shirt);
}

void Door(ArtCanvas& canvas, float s) {
  canvas.RoundRect(s * 0.3f, s * 0.2f, s * 0.4f, s * 0.62f, s * 0.06f, Palette::Outline);
  canvas.RoundRect(s * 0.34f, s * 0.24f, s * 0.32f, s * 0.58f, s * 0.04f, Palette::Wood);
  canvas.Circle(s * 0.6f, s * 0.54f, s * 0.04f, Palette::Coin);
}

void Lamp(ArtCanvas& canvas, float s) {
  canvas.Triangle({s * 0.5f, s * 0.18f}, {s * 0.24f, s * 0.52f}, {s * 0.76f, s * 0.52f}, Palette::Outline);
  canvas.Triangle({s * 0.5f, s * 0.24f}, {s * 0.3f, s * 0.49f}, {s * 0.7f, s * 0.49f}, Palette::Fabric);
  canvas.Rect(s * 0.46f, s * 0.5f, s * 0.08f, s * 0.26f, Palette::Outline);
  canvas.RoundRect(s * 0.32f, s * 0.74f, s * 0.36f, s * 0.09f, s * 0.04f, Palette::Outline);
}

// The ring is painted first because the finger must lie over it.
void Finger(ArtCanvas& canvas, float s) {
  canvas.Ring(s * 0.42f, s * 0.38f, s * 0.22f, s * 0.05f, Palette::Paper);
  canvas.Line({s * 0.46f, s * 0.42f}, {s * 0.68f, s * 0.82f}, s * 0.24f, Palette::Outline);
  canvas.Line({s * 0.46f, s * 0.42f}, {s * 0.68f, s * 0.82f}, s * 0.16f, Palette::SkinLight);
}

// A small arrow in the lower right corner: up for gains and upgrades, down for spending.
void Corner(ArtCanvas& canvas, float s, bool up, Color color) {
  // y grows downwards, so the arrow from low to high points up.
  const Point low{s * 0.8f, s * 0.9f}, high{s * 0.8f, s * 0.58f};
  // Arrow adds an outline of its own; this thicker dark pass beneath widens it, so the small mark
  // stands clear of the shapes behind.
  IP::Arrow(canvas, up ? low : high, up ? high : low, s * 0.1f, Palette::Outline);
  IP::Arrow(canvas, up ? low : high, up ? high : low, s * 0.06f, color);
}

void Plus(ArtCanvas& canvas, float s) {
  canvas.Circle(s * 0.78f, s * 0.76f, s * 0.14f, Palette::Outline);
  canvas.Circle(s * 0.78f, s * 0.76f, s * 0.11f, Palette::ButtonGreen);
  canvas.Line({s * 0.72f, s * 0.76f}, {s * 0.84f, s * 0.76f}, s * 0.04f, Palette::Paper);
  canvas.Line({s * 0.78f, s * 0.7f}, {s * 0.78f, s * 0.82f}, s * 0.04f, Palette::Paper);
}

// The icons stand on a round plate whose colour groups them: rooms and buildings warm, people
// blue, facilities red, money green, taps orange.
ArtImage MissionIcon(int w, int h, std::string_view key) {
  ArtCanvas canvas(w, h);
  const float s = F(std::min(w, h));
  // Prefix tests let variants share a plate and a motif, so a new key starting with money or
  // facility inherits both.
  const bool money = key.starts_with("money");
  const bool facility = key.starts_with("facility");
  const bool people = key == "tenant" || key == "staff";
  const Color plate = money ? Palette::ButtonGreen
                      : facility ? Palette::ButtonRed
                      : people   ? Palette::ButtonBlue
                      : key == "tap" ? Palette::ButtonOrange
                                     : Palette::WoodLight;
  IP::Badge(canvas, s * 0.5f, s * 0.5f, s * 0.5f - 1, plate);
  if (money) {
    IP::Coin(canvas, s * 0.44f, s * 0.48f, s * 0.26f);
    // Plain money has no arrow. "money earn" points up, and any other money key points down in
    // red.
    if (key != "money") Corner(canvas, s, key == "money earn", key == "money earn" ? Palette::Paper : Palette::ButtonRed);
  } else if (facility) {
    Lamp(canvas, s);
    if (key == "facility collect") Plus(canvas, s);
    if (key == "facility upgrade") Corner(canvas, s, true, Palette::ButtonGreen);
  } else if (key == "tenant") {
    Person(canvas, s, Palette::FabricBlue);
  } else if (key == "staff") {
    Person(canvas, s, Palette::Hazard);
    // The cap lies over the top of the head, so it has to follow Person.
    canvas.RoundRect(s * 0.36f, s * 0.18f, s * 0.28f, s * 0.1f, s * 0.04f, Palette::RoofNavy);
  } else if (key == "building") {
    House(canvas, s);
  } else if (key == "room own" || key == "room upgrade") {
    Door(canvas, s);
    if (key == "room upgrade") Corner(canvas, s, true, Palette::ButtonGreen);
  } else {
    // The tap motif is also the fallback: an unknown key gets the finger on a wood plate instead
    // of an empty icon.
    Finger(canvas, s);
  }
  return canvas.Take();
}

ArtImage CheckArt(int w, int h) {
  ArtCanvas canvas(w, h);
  const float s = F(std::min(w, h));
  IP::Badge(canvas, s * 0.5f, s * 0.5f, s * 0.5f - 1, Palette::ButtonGreen);
  // Both strokes share the point (0.44, 0.7), which forms the corner of the tick.
  canvas.Line({s * 0.26f, s * 0.52f}, {s * 0.44f, s * 0.7f}, s * 0.12f, Palette::Paper);
  canvas.Line({s * 0.44f, s * 0.7f}, {s * 0.76f, s * 0.32f}, s * 0.12f, Palette::Paper);
  return canvas.Take();
}

ArtImage TrophyArt(int w, int h) {
  ArtCanvas canvas(w, h);
  const float s = F(std::min(w, h)), c = s * 0.5f;
  // Handles first: the cup then hides their inner parts and the outer arcs show.
  canvas.Ring(c - s * 0.28f, s * 0.36f, s * 0.12f, s * 0.05f, Palette::Outline);
  canvas.Ring(c + s * 0.28f, s * 0.36f, s * 0.12f, s * 0.05f, Palette::Outline);
  canvas.RoundRect(c - s * 0.3f, s * 0.14f, s * 0.6f, s * 0.46f, s * 0.2f, Palette::Outline);
  canvas.RoundRect(c - s * 0.26f, s * 0.17f, s * 0.52f, s * 0.4f, s * 0.17f, Palette::Coin);
  canvas.Rect(c - s * 0.06f, s * 0.56f, s * 0.12f, s * 0.18f, Palette::CoinDark);
  canvas.RoundRect(c - s * 0.24f, s * 0.72f, s * 0.48f, s * 0.14f, s * 0.04f, Palette::Outline);
  canvas.RoundRect(c - s * 0.2f, s * 0.75f, s * 0.4f, s * 0.08f, s * 0.03f, Palette::WoodLight);
  IP::Star(canvas, c, s * 0.36f, s * 0.13f, s * 0.06f, Palette::Paper);
  return canvas.Take();
}


}  // namespace

std::string InterfaceMissionArt::IconTexture(std::string_view key) {
  std::string name = std::string(ICON_PREFIX) + std::string(key);
  // Register undoes this swap, so a key must hold no underscore of its own: it would come back as
  // a space.
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
}

void InterfaceMissionArt::Register() {
  // The family painters get the texture suffix, whose underscores stand for the key's spaces.
  IP::RegisterFamily(ICON_PREFIX, [](int w, int h, std::string_view suffix) {
    // The view given to MissionIcon points into this local string, which outlives the call.
    std::string key(suffix);
    std::replace(key.begin(), key.end(), '_', ' ');
    return MissionIcon(w, h, key);
  });
  IP::RegisterNamed(CHECK, CheckArt);
  IP::RegisterNamed(TROPHY, TrophyArt);
}

void InterfaceMissionArt::Provide() {
  std::vector<Framework::Asset::AssetModel> models;
  for (std::string_view key : Mission::MissionTexts::ICON_KEYS) {
    models.push_back({IS::Get(IconTexture(key)), Mission::MissionTexts::ICON_ASSET_TYPE, std::string(key)});
  }
  auto provider = std::make_shared<Framework::Asset::AssetProvider>(PROVIDER_ID, std::move(models));
  Framework::Asset::AssetManager::Instance().RegisterProvider(provider, PROVIDER_ID);
}

}  // namespace Halvex::Vadozu::Pyrel::Art
