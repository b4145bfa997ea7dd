#pragma once
// Drawing pieces the interface's pictures share: outlined plates with a lip and a highlight,
// and the small shapes icons are made of. Coordinates are pixels from the top-left corner.
#include "Engine/Core/Color.h"
#include <string_view>

#include "Engine/Render/ArtImage.h"
#include "Game/Art/ArtCanvas.h"

namespace Halvex::Vadozu::Pyrel::Art::InterfacePaint {

/// `color` moved towards black by `amount` (0..1), alpha kept.
Engine::Color Darker(Engine::Color color, float amount);
/// `color` moved towards white by `amount` (0..1), alpha kept.
Engine::Color Lighter(Engine::Color color, float amount);

/// A rounded plate: dark outline, a darker lip along the bottom, the body and a light band on top.
void Plate(ArtCanvas& canvas, float x, float y, float w, float h, float radius, Engine::Color body, Engine::Color lip);
/// A plate over the whole canvas with `inset` pixels of air around it.
void FullPlate(ArtCanvas& canvas, float radius, Engine::Color body, Engine::Color lip, float inset = 1.0f);

/// A five-pointed star, tip up.
void Star(ArtCanvas& canvas, float cx, float cy, float outer, float inner, Engine::Color color);
/// A filled regular polygon with `sides` corners, the first at `startDegrees` clockwise from up.
void Polygon(ArtCanvas& canvas, float cx, float cy, float radius, int sides, float startDegrees, Engine::Color color);
/// An outlined gold coin with its rim and a highlight.
void Coin(ArtCanvas& canvas, float cx, float cy, float r);
/// An outlined cut gem.
void Gem(ArtCanvas& canvas, float cx, float cy, float r);
/// A gear of eight teeth around a hub.
void Gear(ArtCanvas& canvas, float cx, float cy, float r, Engine::Color color);
/// A thick arrow from `from` to `to` with a head at `to`.
void Arrow(ArtCanvas& canvas, Point from, Point to, float thickness, Engine::Color color);
/// A plain outlined disc.
void Badge(ArtCanvas& canvas, float cx, float cy, float r, Engine::Color body);

/// Registers a painter for every texture name starting with `prefix`, painted at the size the
/// interface lists for the prefix and handed the name's suffix.
void RegisterFamily(const char* prefix, Engine::ArtImage (*painter)(int w, int h, std::string_view suffix));
/// Registers a painter for one texture name, painted at the size the interface lists for it.
void RegisterNamed(const char* name, Engine::ArtImage (*painter)(int w, int h));

}  // namespace Halvex::Vadozu::Pyrel::Art::InterfacePaint
