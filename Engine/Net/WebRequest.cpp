/*
 * Builds a transfer plan, hands it to WebClient and takes back one outcome. The factories fill a
 * TransferSpec, and headers, time limit and signature may change it only while the stage is Idle.
 * Send or Abort moves the stage to Running, and Finish stores the response, moves it to Done and
 * raises the completion event. An abort is recorded in a flag that Finish reads, so the outcome
 * comes by the same path whether or not a transfer ever ran.
 */
#include "Engine/Net/WebRequest.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Net/WebClient.h"

namespace Engine {

namespace {

// Explicit ASCII ranges keep the answer independent of the locale. Spaces, colons, control
// characters and bytes from 0x80 up are refused.
bool IsTokenChar(unsigned char c) {
  if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// A line break in a name or value would let a caller's text forge further headers.
void ValidateHeader(std::string_view name, std::string_view value) {
  // The empty check is needed because all_of is true for an empty range.
  if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return IsTokenChar(static_cast<unsigned char>(c)); })) {
    throw std::invalid_argument("WebRequest: invalid header name '" + std::string(name) + "'");
  }
  // The explicit length 3 keeps the NUL in the search set; without it the view would end there and
  // hold only CR and LF.
  if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
    // The value stays out of the message: header values may be credentials.
    throw std::invalid_argument("WebRequest: the value of header '" + std::string(name) + "' holds a line break");
  }
}

}  // namespace

// Members are initialised in declaration order, so plan_ already holds the moved plan when url_
// copies from it; the parameter's own url must not be read here.
WebRequest::WebRequest(TransferSpec plan) : plan_(std::move(plan)), url_(plan_.url) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  TransferSpec plan;
  plan.url = std::move(url);
  // make_shared cannot reach the private constructor. A shared_ptr must own the object from the
  // start, because Send and Abort call shared_from_this.
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(plan)));
}

std::shared_ptr<WebRequest> WebRequest::Download(std::string url) { return Get(std::move(url)); }

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
  if (!contentType.empty()) ValidateHeader("Content-Type", contentType);
  TransferSpec plan;
  plan.method = TransferSpec::Method::Post;
  plan.url = std::move(url);
  plan.body = std::move(body);
  plan.contentType = std::move(contentType);
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(plan)));
}

std::shared_ptr<WebRequest> WebRequest::PostMultipart(std::string url, std::vector<FormPart> parts) {
  for (const FormPart& part : parts) {
    if (!part.contentType.empty()) ValidateHeader("Content-Type", part.contentType);
  }
  TransferSpec plan;
  plan.method = TransferSpec::Method::Post;
  plan.url = std::move(url);
  plan.multipart = true;
  plan.parts = std::move(parts);
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(plan)));
}

// Going through Post gives the content type the same check. Changing the method afterwards is
// fine, as the request is still Idle and nobody else holds it.
std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body, std::string contentType) {
  std::shared_ptr<WebRequest> request = Post(std::move(url), std::move(body), std::move(contentType));
  request->plan_.method = TransferSpec::Method::Put;
  return request;
}

std::shared_ptr<WebRequest> WebRequest::Delete(std::string url) {
  std::shared_ptr<WebRequest> request = Get(std::move(url));
  request->plan_.method = TransferSpec::Method::Delete;
  return request;
}

std::shared_ptr<WebRequest> WebRequest::Head(std::string url) {
  std::shared_ptr<WebRequest> request = Get(std::move(url));
  request->plan_.method = TransferSpec::Method::Head;
  return request;
}

const char* WebRequest::method() const {
  switch (plan_.method) {
    case TransferSpec::Method::Post: return "POST";
    case TransferSpec::Method::Put: return "PUT";
    case TransferSpec::Method::Delete: return "DELETE";
    case TransferSpec::Method::Head: return "HEAD";
    // Get leaves the switch for the final return, which also serves a value outside the enum.
    case TransferSpec::Method::Get: break;
  }
  return "GET";
}

void WebRequest::SetAwsSignature(std::string_view scope, std::string keyId, std::string secret) {
  RequireIdle("SetAwsSignature");
  if (scope.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
    throw std::invalid_argument("WebRequest: the signature scope holds a line break");
  }
  // The prefix names the providers in curl's signing string: scope "eu-west-1:s3" gives
  // "aws:amz:eu-west-1:s3".
  plan_.awsSigV4 = "aws:amz:" + std::string(scope);
  plan_.awsKeyId = std::move(keyId);
  plan_.awsSecret = std::move(secret);
}

void WebRequest::RequireIdle(const char* operation) const {
  if (stage_ != Stage::Idle) {
    throw std::logic_error(std::string("WebRequest::") + operation + ": the request was already sent or aborted");
  }
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
  RequireIdle("SetRequestHeader");
  ValidateHeader(name, value);
  // A repeated name replaces the value in place and keeps the first spelling and position:
  // "accept" followed by "Accept" leaves one entry, named "accept".
  for (auto& [existing, existingValue] : plan_.headers) {
    if (HeaderNamesEqual(existing, name)) {
      existingValue = std::string(value);
      return;
    }
  }
  plan_.headers.emplace_back(std::string(name), std::string(value));
}

void WebRequest::SetTimeout(double seconds) {
  RequireIdle("SetTimeout");
  // Negative values become 0, no limit. NaN does too, since it fails the comparison.
  plan_.timeoutSeconds = seconds > 0.0 ? seconds : 0.0;
}

void WebRequest::Send() {
  RequireIdle("Send");
  // The stage changes before the hand-over, so a second Send throws. shared_from_this gives the
  // client a share in the ownership.
  stage_ = Stage::Running;
  WebClient::Start(shared_from_this());
}

void WebRequest::Abort() {
  if (stage_ == Stage::Done || abortRequested_) return;
  abortRequested_ = true;
  // A request that was never sent has no transfer to cancel, so its outcome is queued directly.
  // Running makes a later Send throw, while isDone stays false until Finish runs.
  if (stage_ == Stage::Idle) {
    stage_ = Stage::Running;
    WebClient::FinishWithoutTransfer(shared_from_this(), WebClient::AbortedResponse());
  } else {
    WebClient::Cancel(id_);
  }
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
  // nullopt means the header is absent; a header present with no value gives an empty string.
  auto it = response_.headers.find(name);
  if (it == response_.headers.end()) return std::nullopt;
  return it->second;
}

std::string WebRequest::text() const { return std::string(response_.body.begin(), response_.body.end()); }

void WebRequest::SetProgress(float upload, float download) {
  // Progress that arrives late is dropped; otherwise a stale 0.8 could overwrite the 1 that Finish
  // has set.
  if (stage_ != Stage::Running || abortRequested_) return;
  uploadProgress_ = upload;
  downloadProgress_ = download;
}

void WebRequest::Finish(WebResponse response) {
  // The first outcome stands, which also keeps the event from being raised twice.
  if (stage_ == Stage::Done) return;
  // An abort decides the outcome even when the transfer finished before the worker saw it:
  // the caller asked to stop before it could have seen any result.
  if (abortRequested_) response = WebClient::AbortedResponse();
  response_ = std::move(response);
  stage_ = Stage::Done;
  uploadProgress_ = 1.0f;
  downloadProgress_ = 1.0f;
  // Raised last, so handlers see the stored response and the Done stage, and an Abort called from
  // a handler returns at once.
  completed_.Invoke(*this);
}

}  // namespace Engine
