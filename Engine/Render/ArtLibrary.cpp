/*
 * Keeps two process-wide tables of painters, one keyed by exact texture name and one by name
 * prefix, and runs the matching painter when art is asked for. Registration fills the tables, and
 * Contains and Paint both try the exact table first and fall back on FindFamily. Painted images
 * are not kept here, so a second Paint of the same name runs its painter again.
 */
#include "Engine/Render/ArtLibrary.h"

#include <exception>
#include <stdexcept>

#include "Engine/Core/Log.h"

namespace Engine {

ArtLibrary& ArtLibrary::Instance() {
  static ArtLibrary library;
  return library;
}

void ArtLibrary::Register(std::string textureName, Painter painter) {
  if (textureName.empty()) throw std::invalid_argument("ArtLibrary: a painter needs a texture name");
  // An empty std::function would otherwise fail only when called, so the mistake is reported at
  // registration, where the caller can be found.
  if (!painter) throw std::invalid_argument("ArtLibrary: no painter given for '" + textureName + "'");
  painters_.insert_or_assign(std::move(textureName), std::move(painter));
}

void ArtLibrary::RegisterFamily(std::string prefix, FamilyPainter painter) {
  if (prefix.empty()) throw std::invalid_argument("ArtLibrary: a family painter needs a prefix");
  if (!painter) throw std::invalid_argument("ArtLibrary: no painter given for the family '" + prefix + "'");
  families_.insert_or_assign(std::move(prefix), std::move(painter));
}

// Scans all prefixes and keeps the longest match. With "tenant_" and "tenant_vip_" registered,
// "tenant_vip_3" goes to the second with the suffix "3". The name must be longer than the prefix,
// so "tenant_" alone matches neither and a suffix is never empty. `suffix` is a view into
// `textureName` and is left untouched when null is returned.
const ArtLibrary::FamilyPainter* ArtLibrary::FindFamily(std::string_view textureName, std::string_view& suffix) const {
  const FamilyPainter* best = nullptr;
  std::size_t bestLength = 0;
  for (const auto& [prefix, painter] : families_) {
    if (prefix.size() > bestLength && textureName.size() > prefix.size() && textureName.starts_with(prefix)) {
      best = &painter;
      bestLength = prefix.size();
    }
  }
  if (best != nullptr) suffix = textureName.substr(bestLength);
  return best;
}

// Follows the same lookup order as Paint but runs no painter, so true does not promise an image:
// the painter may still fail or paint nothing.
bool ArtLibrary::Contains(std::string_view textureName) const {
  if (textureName.empty()) return false;
  if (painters_.find(textureName) != painters_.end()) return true;
  std::string_view suffix;
  return FindFamily(textureName, suffix) != nullptr;
}

std::optional<ArtImage> ArtLibrary::Paint(std::string_view textureName) const {
  if (textureName.empty()) return std::nullopt;
  // The log messages are built by joining strings, which needs a std::string rather than a view.
  const std::string name(textureName);
  try {
    ArtImage image;
    // An exact painter settles the matter: if it fails or paints nothing, the family is not tried
    // as a second choice.
    if (auto exact = painters_.find(textureName); exact != painters_.end()) {
      image = exact->second();
    } else {
      std::string_view suffix;
      const FamilyPainter* family = FindFamily(textureName, suffix);
      if (family == nullptr) return std::nullopt;
      image = (*family)(suffix);
    }
    if (image.empty()) {
      Log::Warning("ArtLibrary: the painter of '" + name + "' painted nothing");
      return std::nullopt;
    }
    return image;
  } catch (const std::exception& error) {
    Log::Warning("ArtLibrary: the painter of '" + name + "' failed: " + error.what());
  }
  return std::nullopt;
}

std::vector<std::string> ArtLibrary::Names() const {
  std::vector<std::string> names;
  names.reserve(painters_.size());
  // The map iterates by key, which gives the sorted order.
  for (const auto& [name, painter] : painters_) names.push_back(name);
  return names;
}

void ArtLibrary::Clear() {
  painters_.clear();
  families_.clear();
}

ArtImage ArtLibrary::Placeholder() {
  constexpr int kSide = 16;
  constexpr int kCell = 4;
  ArtImage image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Integer division turns pixels into cells, and the parity of the cell sum picks the colour.
      // Pixel (5, 2) is in cell (1, 0), an odd sum, so it is black; pixel (5, 6) is in cell (1, 1)
      // and is magenta.
      const bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
      image.SetPixel(x, y, magenta ? std::array<std::uint8_t, 4>{255, 0, 255, 255} : std::array<std::uint8_t, 4>{0, 0, 0, 255});
    }
  }
  return image;
}

}  // namespace Engine
