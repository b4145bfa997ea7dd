/*
 * Carries one HTTP request through a curl easy handle. Prepare translates the TransferSpec into
 * curl options and must succeed before the handle is run. While it runs, curl calls OnHeader,
 * OnBody and OnProgress with the Transfer itself as user pointer, so the object must stay at its
 * address. Finish then turns curl's result code and the gathered reply into a WebResponse; it
 * moves headers and body out, so it is called once.
 */
#include "Engine/Net/Transfer.h"

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

namespace Engine {

namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// A total of 0 means the size is not known; -1 marks that, so OnProgress can tell it from a real
// 0. 50 of 200 bytes gives 0.25.
float Fraction(curl_off_t now, curl_off_t total) {
  if (total <= 0) return -1.0f;
  return std::clamp(static_cast<float>(static_cast<double>(now) / static_cast<double>(total)), 0.0f, 1.0f);
}

// Failures in taking in the reply rather than in reaching the server. A callback that returns 0
// after running out of memory ends up here as CURLE_WRITE_ERROR.
bool IsDataProcessingCode(CURLcode code) {
  return code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_OUT_OF_MEMORY ||
         code == CURLE_FILESIZE_EXCEEDED;
}

}  // namespace

Transfer::Transfer(std::uint64_t id, TransferSpec plan, std::shared_ptr<TransferProgress> progress,
                   std::function<void()> notify)
    : id_(id), plan_(std::move(plan)), progress_(std::move(progress)), notify_(std::move(notify)) {}

Transfer::~Transfer() {
  if (easy_ != nullptr) curl_easy_cleanup(easy_);
  // The form and header list must outlive the easy handle that points at them.
  if (form_ != nullptr) curl_mime_free(form_);
  if (headerList_ != nullptr) curl_slist_free_all(headerList_);
}

bool Transfer::HasRequestHeader(std::string_view name) const {
  return std::any_of(plan_.headers.begin(), plan_.headers.end(),
                     [&](const auto& header) { return HeaderNamesEqual(header.first, name); });
}

// A failure leaves the handle, form and header list in the members, where the destructor frees
// them.
bool Transfer::Prepare(std::string& error) {
  easy_ = curl_easy_init();
  if (easy_ == nullptr) {
    error = "Could not create a transfer";
    return false;
  }
  CURLcode failure = CURLE_OK;
  // Once something has failed, later calls do nothing, so the code below needs no check after each
  // option. curl_easy_setopt is variadic and converts nothing: a value must already have the type
  // curl expects, hence 1L and the cast to curl_off_t.
  auto set = [&](CURLoption option, auto value) {
    if (failure == CURLE_OK) failure = curl_easy_setopt(easy_, option, value);
  };
  auto addHeader = [&](const std::string& line) {
    // On failure curl returns null and leaves the list as it was.
    if (curl_slist* longer = curl_slist_append(headerList_, line.c_str())) {
      headerList_ = longer;
    } else {
      failure = CURLE_OUT_OF_MEMORY;
    }
  };

  set(CURLOPT_ERRORBUFFER, errorText_);
  set(CURLOPT_URL, plan_.url.c_str());
  // Only the web: no file://, no other protocol curl may know, neither asked for nor redirected to.
  set(CURLOPT_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  // curl's signal-based resolver time-outs are unsafe in a threaded process.
  set(CURLOPT_NOSIGNAL, 1L);
  // Every encoding curl can decode is offered; callers always see the decoded body.
  set(CURLOPT_ACCEPT_ENCODING, "");
  if (plan_.timeoutSeconds > 0.0) {
    // To curl 0 means no limit, so a tiny timeout is raised to 1 ms: 0.0004 s is 0.4 ms, which the
    // cast would cut to 0.
    const double ms = std::min(plan_.timeoutSeconds * 1000.0, static_cast<double>(std::numeric_limits<long>::max()));
    set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(ms)));
  }
  set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  set(CURLOPT_WRITEDATA, this);
  set(CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  set(CURLOPT_HEADERDATA, this);
  set(CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
  set(CURLOPT_XFERINFODATA, this);
  set(CURLOPT_NOPROGRESS, 0L);

  const bool sendsBody = plan_.method == TransferSpec::Method::Post || plan_.method == TransferSpec::Method::Put;
  // The body is set up below as for a POST; this replaces just the verb.
  if (plan_.method == TransferSpec::Method::Put) set(CURLOPT_CUSTOMREQUEST, "PUT");
  if (plan_.method == TransferSpec::Method::Delete) set(CURLOPT_CUSTOMREQUEST, "DELETE");
  if (plan_.method == TransferSpec::Method::Head) set(CURLOPT_NOBODY, 1L);
  if (!plan_.awsSigV4.empty()) {
    set(CURLOPT_AWS_SIGV4, plan_.awsSigV4.c_str());
    set(CURLOPT_USERNAME, plan_.awsKeyId.c_str());
    set(CURLOPT_PASSWORD, plan_.awsSecret.c_str());
  }
  if (sendsBody) {
    // The branches differ in ownership: curl copies multipart data, but CURLOPT_POSTFIELDS keeps a
    // pointer into plan_.body, which must stay unchanged until the transfer ends. The size is
    // given explicitly so that a zero byte does not end the body.
    if (plan_.multipart) {
      form_ = curl_mime_init(easy_);
      if (form_ == nullptr) failure = CURLE_OUT_OF_MEMORY;
      for (const FormPart& part : plan_.parts) {
        if (failure != CURLE_OK) break;
        curl_mimepart* mimePart = curl_mime_addpart(form_);
        if (mimePart == nullptr) {
          failure = CURLE_OUT_OF_MEMORY;
          break;
        }
        failure = curl_mime_name(mimePart, part.name.c_str());
        if (failure == CURLE_OK) {
          failure = curl_mime_data(mimePart, reinterpret_cast<const char*>(part.data.data()), part.data.size());
        }
        if (failure == CURLE_OK && !part.fileName.empty()) failure = curl_mime_filename(mimePart, part.fileName.c_str());
        if (failure == CURLE_OK && !part.contentType.empty()) failure = curl_mime_type(mimePart, part.contentType.c_str());
      }
      // curl copied the parts into the form.
      plan_.parts.clear();
      set(CURLOPT_MIMEPOST, form_);
    } else {
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(plan_.body.size()));
      set(CURLOPT_POSTFIELDS, plan_.body.data());
      // A Content-Type among the request's own headers wins over plan_.contentType, so the two are
      // not both sent.
      if (!plan_.contentType.empty() && !HasRequestHeader("Content-Type")) {
        addHeader("Content-Type: " + plan_.contentType);
      } else if (plan_.method == TransferSpec::Method::Put && !HasRequestHeader("Content-Type")) {
        // curl would label the body as a form; a PUT without a type sends none.
        addHeader("Content-Type:");
      }
    }
  }
  for (const auto& [name, value] : plan_.headers) {
    // "Name;" is curl's form for a header sent with an empty value.
    addHeader(value.empty() ? name + ";" : name + ": " + value);
  }
  // Without this curl waits for a "100 Continue" before large bodies, which some servers never send.
  if (!HasRequestHeader("Expect")) addHeader("Expect:");
  set(CURLOPT_HTTPHEADER, headerList_);

  if (failure != CURLE_OK) {
    error = curl_easy_strerror(failure);
    return false;
  }
  return true;
}

std::size_t Transfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  const std::size_t bytes = size * count;
  // An exception must not travel through curl's C code, so running out of memory becomes a short
  // count.
  try {
    transfer.body_.insert(transfer.body_.end(), reinterpret_cast<const std::uint8_t*>(data),
                          reinterpret_cast<const std::uint8_t*>(data) + bytes);
  } catch (const std::bad_alloc&) {
    return 0;  // curl ends the transfer with a write error
  }
  return bytes;
}

std::size_t Transfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
  const std::size_t bytes = size * count;
  try {
    static_cast<Transfer*>(self)->TakeHeaderLine(std::string_view(data, bytes));
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return bytes;
}

// Takes one raw line, line ending included. lastHeader_ links a continuation line to the header
// before it.
void Transfer::TakeHeaderLine(std::string_view line) {
  if (line.starts_with("HTTP/")) {
    // A new reply begins (a redirect or an interim "100 Continue"): only the last one counts.
    headers_.clear();
    lastHeader_.clear();
    reason_.clear();
    // "HTTP/1.1 404 Not Found" has its first two spaces at 8 and 12, so the reason is "Not Found";
    // a status line without a second space leaves it empty.
    const auto codeStart = line.find(' ');
    const auto reasonStart = codeStart == std::string_view::npos ? codeStart : line.find(' ', codeStart + 1);
    if (reasonStart != std::string_view::npos) reason_ = std::string(Trim(line.substr(reasonStart + 1)));
    return;
  }
  // With no header taken yet, lastHeader_ is empty and matches no entry, since empty names are
  // refused below; the continuation is then dropped.
  if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
    // An obsolete folded line continues the previous header.
    if (auto it = headers_.find(lastHeader_); it != headers_.end()) {
      it->second += ' ';
      it->second += Trim(line);
    }
    return;
  }
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return;  // the blank line that ends the headers
  const std::string_view name = Trim(line.substr(0, colon));
  if (name.empty()) return;
  const std::string_view value = Trim(line.substr(colon + 1));
  // "Vary: a" followed by "vary: b" is stored once, under the first spelling, as "a, b".
  auto [it, inserted] = headers_.try_emplace(std::string(name), value);
  if (!inserted) {
    it->second += ", ";
    it->second += value;
  }
  lastHeader_ = it->first;
}

int Transfer::OnProgress(void* self, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t uploadTotal,
                         curl_off_t uploadNow) {
  auto& transfer = *static_cast<Transfer*>(self);
  TransferProgress& progress = *transfer.progress_;
  bool changed = false;
  auto update = [&](std::atomic<float>& slot, float value) {
    // An unknown total keeps the last known fraction.
    if (value >= 0.0f && value != slot.load(std::memory_order_relaxed)) {
      slot.store(value, std::memory_order_relaxed);
      changed = true;
    }
  };
  update(progress.upload, Fraction(uploadNow, uploadTotal));
  update(progress.download, Fraction(downloadNow, downloadTotal));
  // While one notice waits, the slots are updated but notify_ is not called again. `changed` is
  // tested first because exchange sets the flag: set without a notice, it would hold back later
  // ones.
  if (changed && !progress.posted.exchange(true, std::memory_order_acq_rel) && transfer.notify_) transfer.notify_();
  return 0;
}

// Headers and body are handed over whatever the outcome, so a failed response may carry part of a
// reply.
WebResponse Transfer::Finish(CURLcode code) {
  WebResponse response;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response.responseCode);
  response.headers = std::move(headers_);
  response.body = std::move(body_);
  if (code == CURLE_OK) {
    // An HTTP error is still a completed transfer to curl. A code below 400 counts as success, 304
    // included. Code 404 with reason "Not Found" gives "HTTP 404 Not Found"; without a reason,
    // "HTTP 404".
    if (response.responseCode >= 400) {
      response.result = WebRequestResult::ProtocolError;
      response.error = "HTTP " + std::to_string(response.responseCode) + (reason_.empty() ? "" : " " + reason_);
    } else {
      response.result = WebRequestResult::Success;
    }
    return response;
  }
  response.result = IsDataProcessingCode(code) ? WebRequestResult::DataProcessingError : WebRequestResult::ConnectionError;
  // The error buffer holds curl's more specific text when there is one; the general text for the
  // code fills in otherwise.
  response.error = errorText_[0] != '\0' ? std::string(errorText_) : std::string(curl_easy_strerror(code));
  return response;
}

}  // namespace Engine
