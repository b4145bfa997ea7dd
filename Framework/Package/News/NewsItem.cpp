#include "Framework/Package/News/NewsItem.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Notification/NotificationManager.h"

namespace Halvex::Framework::News {

void NewsItem::SetData(const std::optional<std::vector<std::uint8_t>>& image, const std::string& description,
                       const std::string& url) {
  if (newsImage) newsImage->gameObject().SetActive(image.has_value() && !image->empty());
  if (newsText) newsText->SetText(description);
  SetButtonReadMoreAction(url);
}

void NewsItem::SetButtonReadMoreAction(const std::string& url) {
  if (!newsButton) return;
  readMore_ = {};
  // The address comes from the published header: only a plain web address is handed on.
  const bool openable = Notification::NotificationManager::IsOpenableURL(url);
  if (!url.empty() && !openable) Engine::Log::Warning("A news item's read-more address is not an http or https address.");
  newsButton->gameObject().SetActive(openable);
  if (openable) readMore_ = newsButton->onClick().Add([url] { Engine::Application::OpenURL(url); });
}

}  // namespace Halvex::Framework::News
