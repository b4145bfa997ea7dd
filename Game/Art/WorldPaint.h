#pragma once
// Shared strokes of the complex's art on top of ArtCanvas: outlined plates, shading and the
// small helpers that turn an id into a stable pick.
#include <cstdint>
#include <string_view>

#include "Engine/Core/Color.h"
#include "Game/Art/ArtCanvas.h"

namespace Halvex::Vadozu::Pyrel::Art::WorldPaint {

/// `color` with its red, green and blue multiplied by `k`, alpha kept.
Engine::Color Shade(Engine::Color color, float k);
/// `color` with its alpha replaced.
Engine::Color WithAlpha(Engine::Color color, float alpha);
/// A stable scramble of `value`, for picks that must not change between runs.
std::uint32_t Hash(std::uint32_t value);
/// The number a texture-name suffix starts with ("12" gives 12, "3.1" gives 3); `fallback` without one.
int LeadingNumber(std::string_view suffix, int fallback = 0);
/// The number after the first dot of `suffix` ("3.1" gives 1); `fallback` without one.
int TrailingNumber(std::string_view suffix, int fallback = 0);

/// A rounded plate with the shared dark outline, its fill and a light band along the top.
void Plate(ArtCanvas& canvas, float x, float y, float w, float h, float radius, Engine::Color fill,
           float outline = 2.0f);
/// A circle with the dark outline and a small highlight at its upper left.
void Ball(ArtCanvas& canvas, float cx, float cy, float r, Engine::Color fill, float outline = 2.0f);
/// A triangle drawn over a slightly larger copy of itself in the outline colour.
void OutlinedTriangle(ArtCanvas& canvas, Point a, Point b, Point c, Engine::Color fill, float outline = 2.0f);

}  // namespace Halvex::Vadozu::Pyrel::Art::WorldPaint
