#pragma once
// One transfer on the worker thread: a curl easy handle built from a request's TransferSpec,
// with the reply gathered as it arrives. Only the worker touches it.
#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Net/TransferSpec.h"
#include "Engine/Net/WebResponse.h"

namespace Engine {

/// Latest progress of a transfer, shared by the worker (writer) and the main thread (reader).
struct TransferProgress {
  std::atomic<float> upload{0.0f};
  std::atomic<float> download{0.0f};
  /// Set while an update is posted and not yet read, so at most one waits per transfer.
  std::atomic<bool> posted{false};
};

class Transfer {
 public:
  /// `notify` is called on the worker when progress changed and no update waits.
  Transfer(std::uint64_t id, TransferSpec plan, std::shared_ptr<TransferProgress> progress, std::function<void()> notify);
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  /// Builds the curl handle; false, with `error` set, when curl refuses it.
  bool Prepare(std::string& error);
  /// The outcome, once curl reported the transfer done with `code`.
  WebResponse Finish(CURLcode code);

  std::uint64_t id() const { return id_; }
  CURL* handle() const { return easy_; }

 private:
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
  static int OnProgress(void* self, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t uploadTotal,
                        curl_off_t uploadNow);
  void TakeHeaderLine(std::string_view line);
  bool HasRequestHeader(std::string_view name) const;

  std::uint64_t id_;
  TransferSpec plan_;
  std::shared_ptr<TransferProgress> progress_;
  std::function<void()> notify_;

  CURL* easy_ = nullptr;
  curl_slist* headerList_ = nullptr;
  curl_mime* form_ = nullptr;
  char errorText_[CURL_ERROR_SIZE] = {};

  HeaderMap headers_;
  std::string lastHeader_;
  std::string reason_;
  std::vector<std::uint8_t> body_;
};

}  // namespace Engine
