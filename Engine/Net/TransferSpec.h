#pragma once
#include <string>
#include <utility>
#include <vector>

#include "Engine/Net/FormPart.h"

namespace Engine {

/// Everything a request sends; handed to the worker whole when the request is sent.
struct TransferSpec {
  enum class Method { Get, Post, Put, Delete, Head };

  Method method = Method::Get;
  std::string url;
  /// In the order set; names are unique without regard to case.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::string contentType;
  bool multipart = false;
  std::vector<FormPart> parts;
  /// Whole-transfer limit; 0 means none.
  double timeoutSeconds = 0.0;
  /// When set, curl signs the request with AWS Signature Version 4: the provider and scope
  /// ("aws:amz:<region>:<service>") and the key pair.
  std::string awsSigV4;
  std::string awsKeyId;
  std::string awsSecret;
};

}  // namespace Engine
