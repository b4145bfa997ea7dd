/*
 * Drives the news package from the debug panel. The package is handed a process-wide relay instead
 * of this object, and the relay passes received news on to the sample while it lives. `Start` sets
 * `news` first because the row callbacks reach the package through it.
 */
#include "Framework/Sample/News/NewsExample.h"

#include "Engine/Core/Log.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/News/NewsManager.h"
#include "Framework/Sample/Core/HandlerRelay.h"

namespace Halvex::Framework::News::Example {

namespace {

using Core::QVR;

class Relay : public INewsHandler, public Core::Example::HandlerRelay<NewsExample> {
 public:
  void OnNewsDataReceived(const NewsData& data) override { Forward(&NewsExample::OnNewsDataReceived, data); }
};

}  // namespace

void NewsExample::Start() {
  news = &QVR::News();
  auto& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddButton("Init", TAB, [this] {
    auto& relay = Core::Example::ProcessRelay<Relay>();
    // Has to come before `Init`: once the package reports itself initialized, the relay keeps the
    // target it had. This order also lets news delivered during the start reach the sample.
    relay.AimAt(this, news->IsInitialized());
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
