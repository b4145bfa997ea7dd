#pragma once
// One request of the web queue: the HTTP request, its callbacks, the progress the queue has
// seen and the time-out, which counts seconds of game time without progress.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Net/WebRequest.h"

namespace Halvex::Framework::Web {

class WebRequestWrapper {
 public:
  enum class Mode { Upload = 0, Download = 1, APICall = 2 };

  using Action = std::function<void()>;
  using ProgressAction = std::function<void(float)>;
  using TextAction = std::function<void(const std::string&)>;
  using BytesAction = std::function<void(const std::vector<std::uint8_t>&)>;

  /// Progress steps smaller than this do not restart the time-out.
  static constexpr float PROGRESS_STEP = 0.01f;

  WebRequestWrapper(std::shared_ptr<Engine::WebRequest> request, Mode mode, float timeout, Action OnFailure);

  static std::shared_ptr<WebRequestWrapper> Upload(std::shared_ptr<Engine::WebRequest> request, float Timeout,
                                                   Action OnSuccess, ProgressAction OnProgress, Action OnFailure);
  static std::shared_ptr<WebRequestWrapper> Download(std::shared_ptr<Engine::WebRequest> request, float Timeout,
                                                     BytesAction OnSuccess, ProgressAction OnProgress,
                                                     Action OnFailure);
  static std::shared_ptr<WebRequestWrapper> CallAPI(std::shared_ptr<Engine::WebRequest> request, float Timeout,
                                                    TextAction OnSuccess, Action OnFailure);

  static std::string_view ModeName(Mode mode);

  /// The mode's name + " to URL : " + the request's address.
  std::string name() const;

  /// One poll: reads and reports the progress, restarts the time-out on a step of progress,
  /// and says whether the request is over (done, failed, or out of time).
  bool Process();
  /// Reports exactly one outcome (success, failure, or time-out as a failure), then drops the
  /// callbacks and aborts and releases the request. A callback that throws is reported to the
  /// log and the rest still runs. Nothing happens the second time.
  void Finish();

  std::shared_ptr<Engine::WebRequest> request;
  Mode mode;
  float timeout;
  /// Game time of the start or of the last step of progress.
  double startTime = 0.0;
  float lastProgress = 0.0f;
  float curProgress = 0.0f;
  Action onFailure;
  TextAction onAPIReceive;
  Action onUploadFinish;
  BytesAction onDownloadFinish;
  ProgressAction onProgress;
  /// Bytes an upload carries, for its success line (the HTTP client does not count them).
  std::size_t uploadedBytes = 0;
};

}  // namespace Halvex::Framework::Web
