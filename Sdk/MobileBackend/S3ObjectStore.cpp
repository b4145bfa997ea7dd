/*
 * Turns each object operation into one or more signed HTTP requests and maps the replies to
 * metadata, bytes or the storage error codes. The operations go through Send, which reads the
 * credentials, signs, and attaches the reply handler; the handler asks ErrorOf first and then
 * settles the caller's task. Put and UpdateMetadata finish with a Head, so their task stays open
 * over several round trips. The handlers hold copies of what they need, since replies may come
 * after the call has returned.
 */
#include "Sdk/MobileBackend/S3ObjectStore.h"

#include <ctime>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "Engine/Net/WebRequest.h"
#include "Sdk/MobileBackend/Storage.h"

namespace Sdk::MobileBackend {

namespace {

using Engine::WebRequest;
using Engine::WebRequestResult;

constexpr std::string_view kMetaPrefix = "x-amz-meta-";
constexpr const char* kDefaultContentType = "application/octet-stream";

std::string FromEnvironment(const char* first, const char* second, const char* fallback = "") {
  // A variable that is set but empty counts as unset, so the search moves on to the second name
  // and then the fallback.
  for (const char* name : {first, second}) {
    if (const char* value = std::getenv(name); value != nullptr && *value != '\0') return value;
  }
  return fallback;
}

struct Credentials {
  std::string keyId;
  std::string secret;
  std::string region;
};

Credentials CredentialsFromEnvironment() {
  return {FromEnvironment("PYREL_S3_ACCESS_KEY_ID", "AWS_ACCESS_KEY_ID"),
          FromEnvironment("PYREL_S3_SECRET_ACCESS_KEY", "AWS_SECRET_ACCESS_KEY"),
          FromEnvironment("PYREL_S3_REGION", "AWS_REGION", "us-east-1")};
}

bool IsUnreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// Each segment encoded once, as the signature's canonical path expects.
std::string EncodeKey(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char ch : path) {
    // Through unsigned char, because a negative char would give an index outside kHex for bytes
    // from 0x80 up.
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c) || c == '/') {
      encoded.push_back(ch);
    } else {
      // A space (0x20) becomes "%20", so "a b/c" gives "a%20b/c"; slashes stay as separators.
      encoded.push_back('%');
      encoded.push_back(kHex[c >> 4]);
      encoded.push_back(kHex[c & 0xF]);
    }
  }
  return encoded;
}

std::int64_t ParseHttpDate(const std::string& text) {
  std::tm parts{};
  if (strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &parts) == nullptr) return 0;
  // timegm reads the fields as UTC, where mktime would apply the local zone; "Thu, 01 Jan 1970
  // 00:01:00 GMT" gives 60 seconds, returned as 60000 milliseconds. Text that does not parse has
  // already given 0.
  return static_cast<std::int64_t>(timegm(&parts)) * 1000;
}

std::string Unquote(std::string text) {
  // The length check matters for a lone quote, which is both first and last character and would
  // make size() - 2 wrap around.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

/// The S3 error code inside an error reply's XML ("<Code>NoSuchKey</Code>"), when there is one.
std::string ErrorCodeOf(const WebRequest& request) {
  const std::string body = request.text();
  const auto start = body.find("<Code>");
  const auto end = body.find("</Code>");
  if (start == std::string::npos || end == std::string::npos || end < start) return {};
  // 6 is the length of "<Code>": in "<Code>NoSuchKey</Code>" start is 0 and end is 15, so nine
  // characters from position 6 are taken.
  return body.substr(start + 6, end - start - 6);
}

/// The store's answer as the back end's error code and message; 0 for a success.
int ErrorOf(const WebRequest& request, std::string& message) {
  if (request.result() == WebRequestResult::Success) return 0;
  // Without an HTTP error status there is nothing to map; the code is the one Storage gives when
  // scripted offline, so callers can handle both alike.
  if (request.result() != WebRequestResult::ProtocolError) {
    message = "The object store cannot be reached: " + request.error();
    return Storage::kErrorRetryLimitExceeded;
  }
  const std::string code = ErrorCodeOf(request);
  message = request.error() + (code.empty() ? "" : " " + code);
  switch (request.responseCode()) {
    case 404: message = "Object does not exist at location."; return Storage::kErrorObjectNotFound;
    case 401: return Storage::kErrorUnauthenticated;
    case 403: return Storage::kErrorUnauthorized;
    default: return Storage::kErrorUnknown;
  }
}

ObjectMetadata MetadataOf(const WebRequest& request, const std::string& path) {
  ObjectMetadata metadata;
  metadata.Name = ObjectStore::LastSegment(path);
  metadata.Path = path;
  if (auto length = request.GetResponseHeader("Content-Length")) metadata.SizeBytes = std::atoll(length->c_str());
  metadata.ContentType = request.GetResponseHeader("Content-Type").value_or(kDefaultContentType);
  metadata.Md5Hash = Unquote(request.GetResponseHeader("ETag").value_or(""));
  // The protocol keeps no creation time: an object is created anew by every write.
  metadata.UpdatedTimeMs = ParseHttpDate(request.GetResponseHeader("Last-Modified").value_or(""));
  metadata.CreationTimeMs = metadata.UpdatedTimeMs;
  for (const auto& [name, value] : request.GetResponseHeaders()) {
    // Header names are case-insensitive in HTTP, so the prefix goes through HeaderNamesEqual and
    // the key is lower-cased: "X-Amz-Meta-Owner" gives "owner". A name equal to the bare prefix is
    // skipped, as its key would be empty.
    if (name.size() > kMetaPrefix.size() && Engine::HeaderNamesEqual(std::string_view(name).substr(0, kMetaPrefix.size()), kMetaPrefix)) {
      std::string key = name.substr(kMetaPrefix.size());
      for (char& c : key) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
      metadata.CustomMetadata[key] = value;
    }
  }
  return metadata;
}

/// Signs and sends `request`; `done` runs on the main thread with the finished request. A
/// request that cannot even be built (no credentials, a bad header) faults `task` at once.
template <class T>
void Send(const std::shared_ptr<WebRequest>& request, const std::string& payload, const Future<T>& task,
          std::function<void(WebRequest&)> done) {
  const Credentials credentials = CredentialsFromEnvironment();
  // Checked before anything is set on the request; the fault goes to the caller's task and `done`
  // never runs.
  if (credentials.keyId.empty() || credentials.secret.empty()) {
    task.Fault(Storage::kErrorUnauthenticated,
               "No object store credentials: set PYREL_S3_ACCESS_KEY_ID and PYREL_S3_SECRET_ACCESS_KEY.");
    return;
  }
  try {
    request->SetAwsSignature(credentials.region + ":s3", credentials.keyId, credentials.secret);
    // curl signs this header as it is and does not add it itself; the protocol needs it.
    request->SetRequestHeader("x-amz-content-sha256", ObjectStore::Sha256Hex(payload));
    request->SetTimeout(S3ObjectStore::kRequestTimeoutSeconds);
    request->completed().AddForever(std::move(done));
    request->Send();
  } catch (const std::exception& error) {
    task.Fault(Storage::kErrorUnknown, std::string("The request cannot be made: ") + error.what());
  }
}

void SetCustomHeaders(WebRequest& request, const ObjectStore::Metadata& custom) {
  for (const auto& [key, value] : custom) request.SetRequestHeader(std::string(kMetaPrefix) + key, value);
}

}  // namespace

std::optional<S3ObjectStore> S3ObjectStore::FromBucketUrl(const std::string& bucketUrl, std::string* reason) {
  auto refuse = [reason](const char* why) -> std::optional<S3ObjectStore> {
    if (reason != nullptr) *reason = why;
    return std::nullopt;
  };
  const auto schemeEnd = bucketUrl.find("://");
  if (schemeEnd == std::string::npos) return refuse("the bucket address has no scheme");
  const std::string scheme = bucketUrl.substr(0, schemeEnd);
  if (scheme != "http" && scheme != "https") return refuse("the bucket address is neither http nor https");
  const auto pathStart = bucketUrl.find('/', schemeEnd + 3);
  if (pathStart == std::string::npos || pathStart == schemeEnd + 3) return refuse("the bucket address names no bucket");
  std::string bucket = bucketUrl.substr(pathStart + 1);
  // One trailing slash is tolerated; a further one, or a deeper path, fails the character check
  // below.
  if (!bucket.empty() && bucket.back() == '/') bucket.pop_back();
  if (bucket.empty() || bucket.size() > 63) return refuse("the bucket name is empty or too long");
  for (const char c : bucket) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.')) {
      return refuse("the bucket name holds a character other than a-z, 0-9, '-' or '.'");
    }
  }
  const std::string host = bucketUrl.substr(schemeEnd + 3, pathStart - schemeEnd - 3);
  // A '@' would mean user information, and '?' or '#' a query or fragment, ahead of the first
  // slash; after it, the bucket's character check catches them.
  if (host.find_first_of("@?#") != std::string::npos) return refuse("the bucket address holds credentials or a query");
  return S3ObjectStore(bucketUrl.substr(0, pathStart), std::move(bucket));
}

std::string S3ObjectStore::ObjectUrl(const std::string& path) const { return endpoint_ + "/" + bucket_ + "/" + EncodeKey(path); }

void S3ObjectStore::Put(const std::string& path, const Bytes& bytes, const TransferProgressHandler& progress,
                        const Future<ObjectMetadata>& task) {
  const auto total = static_cast<std::int64_t>(bytes.size());
  std::string body(bytes.begin(), bytes.end());
  // Kept because `body` is moved into the request, while Send still needs the same bytes for the
  // payload hash; S3 refuses a request whose hash does not match its body.
  const std::string payload = body;
  auto request = WebRequest::Put(ObjectUrl(path), std::move(body), kDefaultContentType);
  if (progress) progress(0, total);
  // The reply to a write carries only the hash; the metadata is read back as a HEAD would.
  Send(request, payload, task, [self = *this, path, total, progress, task](WebRequest& done) mutable {
    std::string message;
    if (const int code = ErrorOf(done, message); code != 0) {
      task.Fault(code, message);
      return;
    }
    if (progress) progress(total, total);
    self.Head(path, task);
  });
}

void S3ObjectStore::Get(const std::string& path, std::int64_t maxBytes, const TransferProgressHandler& progress,
                        const Future<Bytes>& task) {
  auto request = WebRequest::Get(ObjectUrl(path));
  Send(request, "", task, [maxBytes, progress, task](WebRequest& done) {
    std::string message;
    if (const int code = ErrorOf(done, message); code != 0) {
      task.Fault(code, message);
      return;
    }
    const auto size = static_cast<std::int64_t>(done.data().size());
    // A size equal to the limit passes: with a limit of 10, ten bytes are delivered and eleven
    // fault.
    if (size > maxBytes) {
      task.Fault(Storage::kErrorDownloadSizeExceeded, "The object is larger than the download limit.");
      return;
    }
    if (progress) progress(size, size);
    task.Complete(done.data());
  });
}

void S3ObjectStore::Delete(const std::string& path, const Future<bool>& task) {
  Send(WebRequest::Delete(ObjectUrl(path)), "", task, [task](WebRequest& done) {
    std::string message;
    if (const int code = ErrorOf(done, message); code != 0) {
      task.Fault(code, message);
      return;
    }
    task.Complete(true);
  });
}

void S3ObjectStore::Head(const std::string& path, const Future<ObjectMetadata>& task) {
  Send(WebRequest::Head(ObjectUrl(path)), "", task, [path, task](WebRequest& done) {
    std::string message;
    if (const int code = ErrorOf(done, message); code != 0) {
      task.Fault(code, message);
      return;
    }
    task.Complete(MetadataOf(done, path));
  });
}

void S3ObjectStore::UpdateMetadata(const std::string& path, const Metadata& custom,
                                   const Future<ObjectMetadata>& task) {
  // The protocol changes metadata by copying the object onto itself with new metadata; the
  // content type would be lost with it, so it is read first and sent again.
  Future<ObjectMetadata> current;
  // Attached before Head is called, so that a fault raised at once, such as missing credentials,
  // is passed on to `task` as well.
  current.ContinueWith([self = *this, path, custom, task](const Future<ObjectMetadata>& head) mutable {
    if (!head.IsCompleted() || head.IsFaulted()) {
      task.Fault(head.ErrorCode(), head.ErrorMessage());
      return;
    }
    auto request = WebRequest::Put(self.ObjectUrl(path), "", head.Result().ContentType);
    // These headers are set outside Send, so its own try block does not cover a custom key or
    // value that is refused.
    try {
      request->SetRequestHeader("x-amz-copy-source", "/" + self.bucket_ + "/" + EncodeKey(path));
      // Without REPLACE, S3 would keep the source's metadata and ignore the headers sent here. The
      // new set replaces the old one whole, so keys absent from `custom` disappear.
      request->SetRequestHeader("x-amz-metadata-directive", "REPLACE");
      SetCustomHeaders(*request, custom);
    } catch (const std::exception& error) {
      task.Fault(Storage::kErrorUnknown, std::string("The metadata cannot be sent: ") + error.what());
      return;
    }
    // The payload is empty because the bytes are copied inside the store.
    Send(request, "", task, [self, path, task](WebRequest& done) mutable {
      std::string message;
      if (const int code = ErrorOf(done, message); code != 0) {
        task.Fault(code, message);
        return;
      }
      self.Head(path, task);
    });
  });
  Head(path, current);
}

}  // namespace Sdk::MobileBackend
