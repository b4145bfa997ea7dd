#pragma once
// The transfer engine behind WebRequest: one worker thread running a curl multi handle,
// started on the first transfer. Outcomes travel back through Engine::MainThreadQueue; the
// requests themselves are only ever touched, kept and released on the main thread.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "Engine/Net/WebResponse.h"

namespace Engine {

class WebRequest;

class WebClient {
 public:
  /// Stops the worker and waits for it. Requests still running end at the next frame as a
  /// ConnectionError; a later Send starts the worker again. Main thread; also run at exit.
  static void Shutdown();
  /// Transfers handed to the worker whose outcome it has not posted yet. Any thread.
  static std::size_t RunningTransfers();

 private:
  friend class WebRequest;
  struct Impl;

  static void Start(std::shared_ptr<WebRequest> request);
  /// Ends a request that needs no transfer; it is done at the next frame like any other.
  static void FinishWithoutTransfer(std::shared_ptr<WebRequest> request, WebResponse response);
  static void Cancel(std::uint64_t id);
  static WebResponse AbortedResponse();
};

}  // namespace Engine
