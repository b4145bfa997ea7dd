#include "Framework/Package/Connectivity/ConnectivityUpdater.h"

#include <utility>

namespace Halvex::Framework::Connectivity {

void ConnectivityUpdater::Init(Action callback) {
  _refreshCallback = std::move(callback);
  // A second Init replaces the poll rather than running two side by side.
  if (poll_) StopCoroutine(poll_);
  poll_ = StartCoroutine(Poll());
}

void ConnectivityUpdater::OnApplicationPause(bool /*paused*/) { Refresh(); }

void ConnectivityUpdater::OnApplicationFocus(bool /*focused*/) { Refresh(); }

Engine::Routine ConnectivityUpdater::Poll() {
  while (true) {
    co_await Engine::WaitForSeconds(kRefreshSeconds);
    Refresh();
  }
}

void ConnectivityUpdater::Refresh() {
  if (_refreshCallback) _refreshCallback();
}

}  // namespace Halvex::Framework::Connectivity
