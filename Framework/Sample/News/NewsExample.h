#pragma once
// Sample of the news package: starts it with the sample as its handler, shows its state and
// opens or closes the news panel.
#include "Engine/Core/Behaviour.h"
#include "Framework/Package/News/INewsHandler.h"

namespace Halvex::Framework::News {
class NewsManager;
}

namespace Halvex::Framework::News::Example {

class NewsExample : public Engine::Behaviour, public INewsHandler {
 public:
  static constexpr const char* TAB = "Example/News";

  NewsExample() = default;

  void OnNewsDataReceived(const NewsData& data) override;

 protected:
  void Start() override;

 private:
  NewsManager* news = nullptr;
};

}  // namespace Halvex::Framework::News::Example
