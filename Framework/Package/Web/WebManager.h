#pragma once
// The web request queue (QVR::Web()): uploads, downloads and API calls run side by side and
// are polled every 0.1 second of game time on the "Web Request Updater" object. Each request
// ends on completion, on an error (a network error or an HTTP error status), or when it made
// no progress for its time-out, and reports exactly one outcome through its callbacks.
// A failed request never reaches the caller as an exception; it arrives through OnFailure.
#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Reflect.h"
#include "Engine/Core/Routine.h"
#include "Engine/Storage/JsonUtility.h"
#include "Framework/Package/Core/BaseManager.h"
#include "Framework/Package/Web/WebRequestUpdater.h"
#include "Framework/Package/Web/WebRequestWrapper.h"

namespace Halvex::Framework::Web {

class WebManager : public Core::BaseManager<WebManager> {
 public:
  using Action = WebRequestWrapper::Action;
  using ProgressAction = WebRequestWrapper::ProgressAction;
  using TextAction = WebRequestWrapper::TextAction;
  using BytesAction = WebRequestWrapper::BytesAction;
  using Headers = std::map<std::string, std::string>;

  /// Seconds of game time between two polls.
  static constexpr float POLL_INTERVAL = 0.1f;

  WebManager() = default;

  /// Creates the updater object when there is none (or it was destroyed).
  void Init();

  /// POSTs a multipart form with one file field `FieldName` holding `FileData` as `FileName`.
  void UploadFile(std::string URL, std::string FieldName, std::vector<std::uint8_t> FileData, std::string FileName,
                  float Timeout, Action OnSuccess, ProgressAction OnProgress, Action OnFailure);
  /// GETs `URL` and hands the reply body over as bytes.
  void DownloadFile(std::string URL, float Timeout, BytesAction OnSuccess, ProgressAction OnProgress,
                    Action OnFailure, bool disableCache = false);
  /// GETs `URL` when `PostData` is empty, else POSTs its bytes as the raw body (as
  /// "application/octet-stream" unless `headers` name a Content-Type); every entry of `headers`
  /// is sent. A header the HTTP client refuses (a bad name, a line break in the value) fails
  /// the request through OnFailure.
  void GetAPIContent(std::string URL, std::string PostData, const Headers& headers, float Timeout,
                     TextAction OnSuccess, Action OnFailure, bool disableCache = false);
  /// As above, with the reply read as a T in engine JSON; a reply that is not a JSON object of
  /// T's shape calls OnFailure instead of OnSuccess.
  template <class T>
    requires Engine::Reflectable<T> && std::default_initializable<T>
  void GetAPIContent(std::string URL, std::string PostData, const Headers& headers, float Timeout,
                     std::function<void(const T&)> OnSuccess, Action OnFailure, bool disableCache = false) {
    TextAction onReceive = [OnSuccess = std::move(OnSuccess), OnFailure](const std::string& text) {
      std::optional<T> reply = ReadReply<T>(text);
      if (!reply) {
        if (OnFailure) OnFailure();
        return;
      }
      if (OnSuccess) OnSuccess(*reply);
    };
    GetAPIContent(std::move(URL), std::move(PostData), headers, Timeout, std::move(onReceive), std::move(OnFailure),
                  disableCache);
  }

  /// `url` with "rand=" and a random number from 0 to 999999 added to its query.
  static std::string GetDisableCacheURL(const std::string& url);

  /// Sends the wrapper's request (one already sent or aborted is watched as it stands), adds
  /// it to the queue, and starts polling when it is not running.
  void QueueRequest(std::shared_ptr<WebRequestWrapper> rw);

  /// The running requests, in the order queued.
  const std::vector<std::shared_ptr<WebRequestWrapper>>& Requests() const { return requests; }
  /// True while the polling routine runs.
  bool IsProcessing() const { return isProcessing; }
  WebRequestUpdater* Updater() const { return updater.Get(); }

 private:
  template <class T>
  static std::optional<T> ReadReply(const std::string& text) {
    try {
      if (Engine::JsonUtility::IsBlank(text) || !Engine::JsonUtility::Parse(text).is_object()) return std::nullopt;
      T reply{};
      Engine::JsonUtility::FromJsonOverwrite(text, reply);
      return reply;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  Engine::Routine ProcessRequest(std::uint64_t run);

  std::vector<std::shared_ptr<WebRequestWrapper>> requests;
  bool isProcessing = false;
  Engine::Ref<WebRequestUpdater> updater;
  // Tells the current polling routine from one left behind by a replaced updater.
  std::uint64_t pollRun_ = 0;
};

}  // namespace Halvex::Framework::Web
