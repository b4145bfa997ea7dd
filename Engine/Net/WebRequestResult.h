#pragma once

namespace Engine {

/// How a web request ended; `InProgress` until its result reaches the main thread.
enum class WebRequestResult {
  InProgress,
  Success,
  /// No usable reply: bad address, DNS, refused, reset, time-out, too many redirects, aborted.
  ConnectionError,
  /// The server replied with an HTTP status of 400 or more.
  ProtocolError,
  /// The reply arrived but could not be taken in (decoding failed, out of memory).
  DataProcessingError,
};

const char* WebRequestResultName(WebRequestResult result);

}  // namespace Engine
