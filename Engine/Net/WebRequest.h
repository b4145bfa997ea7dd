#pragma once
// An HTTP request run off the main thread. Build it with a factory, set headers and a time
// limit, Send it, and read the outcome on the main thread: results and progress arrive only
// through the main-thread queue, so they change at the start of a frame and never in the
// middle of main-thread code. The client keeps a sent request alive until it finished, so a
// caller may drop its handle and still get `completed()`.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Net/FormPart.h"
#include "Engine/Net/HeaderMap.h"
#include "Engine/Net/TransferSpec.h"
#include "Engine/Net/WebRequestResult.h"
#include "Engine/Net/WebResponse.h"

namespace Engine {

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  static std::shared_ptr<WebRequest> Get(std::string url);
  /// A POST of `body` as it stands; an empty `contentType` leaves the client's default.
  static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);
  /// A POST of a multipart form ("multipart/form-data") with `parts` in order.
  static std::shared_ptr<WebRequest> PostMultipart(std::string url, std::vector<FormPart> parts);
  /// A GET whose reply is read as bytes.
  static std::shared_ptr<WebRequest> Download(std::string url);
  /// A PUT of `body` as it stands; an empty `contentType` sends none.
  static std::shared_ptr<WebRequest> Put(std::string url, std::string body, std::string contentType);
  static std::shared_ptr<WebRequest> Delete(std::string url);
  /// A HEAD: the reply's status and headers, no body.
  static std::shared_ptr<WebRequest> Head(std::string url);

  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& url() const { return url_; }
  const char* method() const;

  /// Sets (or replaces, whatever its case) a request header before Send. Throws
  /// std::invalid_argument for a name that is not a header token or a value with a line break.
  void SetRequestHeader(std::string_view name, std::string_view value);
  double timeout() const { return plan_.timeoutSeconds; }
  /// Seconds the whole transfer may take; 0 means no limit. Only before Send.
  void SetTimeout(double seconds);

  /// Signs the request with AWS Signature Version 4 (curl's own signing), for object stores
  /// that speak the S3 protocol; `scope` is "<region>:<service>". Only before Send.
  void SetAwsSignature(std::string_view scope, std::string keyId, std::string secret);

  /// Starts the transfer; throws std::logic_error when the request was already sent or aborted.
  void Send();
  /// Ends the request as a ConnectionError "Request aborted" at the next frame; nothing once done.
  void Abort();

  bool isDone() const { return stage_ == Stage::Done; }
  WebRequestResult result() const { return response_.result; }
  long responseCode() const { return response_.responseCode; }
  const std::string& error() const { return response_.error; }
  std::optional<std::string> GetResponseHeader(std::string_view name) const;
  const HeaderMap& GetResponseHeaders() const { return response_.headers; }
  /// The reply body as text (its bytes unchanged, UTF-8 as the server sent it).
  std::string text() const;
  const std::vector<std::uint8_t>& data() const { return response_.body; }
  /// 0 to 1 while running when the total is known, 1 once done.
  float uploadProgress() const { return uploadProgress_; }
  float downloadProgress() const { return downloadProgress_; }

  /// Raised once, on the main thread, when the request is done.
  Event<WebRequest&>& completed() { return completed_; }

 private:
  friend class WebClient;
  enum class Stage { Idle, Running, Done };

  explicit WebRequest(TransferSpec plan);
  void RequireIdle(const char* operation) const;
  void SetProgress(float upload, float download);
  void Finish(WebResponse response);

  TransferSpec plan_;
  std::string url_;
  Stage stage_ = Stage::Idle;
  bool abortRequested_ = false;
  std::uint64_t id_ = 0;
  WebResponse response_;
  float uploadProgress_ = 0.0f;
  float downloadProgress_ = 0.0f;
  Event<WebRequest&> completed_;
};

}  // namespace Engine
