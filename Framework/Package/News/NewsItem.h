#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace Engine

namespace Halvex::Framework::News {

/// One page of the news popup: the item's picture, its text and its read-more button.
class NewsItem final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> newsImage;
  Engine::Ref<Engine::Text> newsText;
  Engine::Ref<Engine::Button> newsButton;

  /// Without a picture (or with bytes that are not a PNG the engine decodes) the picture
  /// element is hidden.
  void SetData(const std::optional<std::vector<std::uint8_t>>& image, const std::string& description,
               const std::string& url);
  /// No button for an address that is not a plain http or https one; otherwise a press opens it.
  void SetButtonReadMoreAction(const std::string& url);

  /// A sprite over the whole decoded picture, pivot at the lower-left corner, drawn from a
  /// texture of its own; none when the bytes are not a PNG the engine decodes.
  static std::shared_ptr<const Engine::Sprite> PictureSprite(const std::vector<std::uint8_t>& bytes);

 private:
  Engine::Subscription readMore_;
};

}  // namespace Halvex::Framework::News
