#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Net/HeaderMap.h"
#include "Engine/Net/WebRequestResult.h"

namespace Engine {

/// What a finished transfer produced, as it reaches the main thread.
struct WebResponse {
  WebRequestResult result = WebRequestResult::InProgress;
  /// The final reply's HTTP status; 0 when no reply came.
  long responseCode = 0;
  std::string error;
  /// Headers of the final reply (after redirects).
  HeaderMap headers;
  std::vector<std::uint8_t> body;
};

}  // namespace Engine
