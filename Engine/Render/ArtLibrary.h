#pragma once
// Texture art made by code, by texture name, for the whole process. A back end asks for a name
// when it first draws it; the painter runs then, so art nobody shows is never made. A name is
// painted by its exact painter, else by the painter of its longest registered prefix ("tenant_"
// paints "tenant_12" with the suffix "12").
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/ArtImage.h"

namespace Engine {

class ArtLibrary {
 public:
  using Painter = std::function<ArtImage()>;
  /// Gets the rest of the name after the prefix.
  using FamilyPainter = std::function<ArtImage(std::string_view suffix)>;

  static ArtLibrary& Instance();

  /// Replaces an earlier painter of that name. Throws std::invalid_argument for an empty name or
  /// an empty painter.
  void Register(std::string textureName, Painter painter);
  /// Paints every name that starts with `prefix` and has no exact painter. Same errors.
  void RegisterFamily(std::string prefix, FamilyPainter painter);
  /// True when a painter answers for `textureName`.
  bool Contains(std::string_view textureName) const;
  /// The art of `textureName`, or nothing when no painter answers or the painter fails (a
  /// painter that throws or paints an empty image is logged).
  std::optional<ArtImage> Paint(std::string_view textureName) const;
  /// Exact names, in order (families are not listed).
  std::vector<std::string> Names() const;
  void Clear();

  /// What a name without art is drawn as: a magenta and black checker no art uses.
  static ArtImage Placeholder();

 private:
  const FamilyPainter* FindFamily(std::string_view textureName, std::string_view& suffix) const;

  std::map<std::string, Painter, std::less<>> painters_;
  std::map<std::string, FamilyPainter, std::less<>> families_;
};

}  // namespace Engine
