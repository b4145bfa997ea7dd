/*
 * Fills one page of the news popup from an item's bytes, text and address. SetData decodes the
 * picture into a sprite, then sets each element the page has and leaves the button to
 * SetButtonReadMoreAction. Page references may be unset, and each is tested before use.
 */
#include "Framework/Package/News/NewsItem.h"

#include <memory>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/ArtLibrary.h"
#include "Engine/Render/PngDecoder.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Notification/NotificationManager.h"

namespace Halvex::Framework::News {

std::shared_ptr<const Engine::Sprite> NewsItem::PictureSprite(const std::vector<std::uint8_t>& bytes) {
  std::optional<Engine::ArtImage> decoded = Engine::PngDecoder::Decode(bytes);
  if (!decoded) return nullptr;
  // Each picture is its own texture: the back ends keep drawn art by name.
  static int pictures = 0;
  // The counter gives "news_picture_1", "news_picture_2" and so on; showing the same bytes again
  // registers another texture.
  const std::string name = "news_picture_" + std::to_string(++pictures);
  auto sprite = std::make_shared<Engine::Sprite>();
  sprite->name = name;
  sprite->textureName = name;
  sprite->size = {static_cast<float>(decoded->width), static_cast<float>(decoded->height)};
  sprite->pivot = {0.0f, 0.0f};
  // The pixels are moved into the callback, so the size must be read from decoded before this
  // line.
  Engine::ArtLibrary::Instance().Register(name, [art = std::move(*decoded)] { return art; });
  return sprite;
}

void NewsItem::SetData(const std::optional<std::vector<std::uint8_t>>& image, const std::string& description,
                       const std::string& url) {
  std::shared_ptr<const Engine::Sprite> sprite = image ? PictureSprite(*image) : nullptr;
  if (newsImage) {
    // Also switches the element back on when a page is refilled after having had no picture.
    newsImage->gameObject().SetActive(sprite != nullptr);
    if (sprite) {
      newsImage->SetSprite(sprite);
      newsImage->SetColor(Engine::Color::White());
      newsImage->SetPreserveAspect(true);
    }
  }
  if (newsText) newsText->SetText(description);
  SetButtonReadMoreAction(url);
}

void NewsItem::SetButtonReadMoreAction(const std::string& url) {
  if (!newsButton) return;
  // The earlier handler is dropped first, so a refilled page does not keep opening its old
  // address.
  readMore_ = {};
  // The address comes from the published header: only a plain web address is handed on.
  const bool openable = Notification::NotificationManager::IsOpenableURL(url);
  if (!url.empty() && !openable) Engine::Log::Warning("A news item's read-more address is not an http or https address.");
  newsButton->gameObject().SetActive(openable);
  // The address is captured by value because the parameter may be gone by the time of the press.
  if (openable) readMore_ = newsButton->onClick().Add([url] { Engine::Application::OpenURL(url); });
}

}  // namespace Halvex::Framework::News
