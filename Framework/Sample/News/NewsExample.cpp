#include "Framework/Sample/News/NewsExample.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/News/NewsManager.h"

namespace Halvex::Framework::News::Example {

namespace {

using Core::QVR;

// The package keeps its handler for the rest of the process; the sample dies with its scene.
class Relay : public INewsHandler {
 public:
  Engine::Ref<NewsExample> target;
  void OnNewsDataReceived(const NewsData& data) override {
    if (NewsExample* sample = target.Get()) sample->OnNewsDataReceived(data);
  }
};

Relay& ProcessRelay() {
  static Relay* relay = new Relay();  // lives as long as the package that holds it
  return *relay;
}

}  // namespace

void NewsExample::Start() {
  news = &QVR::News();
  auto& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddButton("Init", TAB, [this] {
    Relay& relay = ProcessRelay();
    if (!news->IsInitialized()) relay.target = this;
    news->Init(&relay);
  });
  debug.AddInspector("State", TAB, [this] { return Core::StringFormat::ToText(news->State()); });
  debug.AddInspector("Is Ready", TAB, [this] { return Core::StringFormat::ToText(news->IsReady()); });
  debug.AddButton("Show", TAB, [this] { news->Show(); });
  debug.AddButton("Hide", TAB, [this] { news->Hide(); });
}

void NewsExample::OnNewsDataReceived(const NewsData&) {
  Engine::Log::Info(
      "OnNewsDataReceived start here, it is primarily used when you want to disable autoshow feature in config");
}

}  // namespace Halvex::Framework::News::Example
