/*
 * Runs web requests on one worker thread over a curl multi handle and brings their outcomes back
 * to the main thread. Start registers the request under a new id and queues a Transfer; Run picks
 * up queued starts and cancels, drives curl and posts outcomes through MainThreadQueue, where
 * Deliver removes the registry entry and finishes the request. The worker thus knows requests by
 * id alone, and `mutex` covers just starts, cancels and stopping. Refused requests return the same
 * way, through FinishWithoutTransfer.
 */
#include "Engine/Net/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Net/Transfer.h"
#include "Engine/Net/WebRequest.h"

namespace Engine {

namespace {

constexpr int kIdlePollMilliseconds = 1000;

WebResponse Failure(std::string error) {
  WebResponse response;
  response.result = WebRequestResult::ConnectionError;
  response.error = std::move(error);
  return response;
}

// Refused here rather than left to curl, so that the caller learns why in plain words.
bool IsWebAddress(const std::string& url, std::string& error) {
  CURLU* parsed = curl_url();
  if (parsed == nullptr) {
    error = "Invalid URL: out of memory";
    return false;
  }
  const CURLUcode code = curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME);
  std::string scheme;
  if (code == CURLUE_OK) {
    char* text = nullptr;
    if (curl_url_get(parsed, CURLUPART_SCHEME, &text, 0) == CURLUE_OK && text != nullptr) scheme = text;
    curl_free(text);
  }
  curl_url_cleanup(parsed);
  if (code != CURLUE_OK) {
    error = std::string("Invalid URL: ") + curl_url_strerror(code);
    return false;
  }
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : static_cast<char>(c); });
  if (scheme != "http" && scheme != "https") {
    error = "Unsupported protocol \"" + scheme + "\": only http and https addresses are accepted";
    return false;
  }
  return true;
}

}  // namespace

struct WebClient::Impl {
  struct Entry {
    std::shared_ptr<WebRequest> request;
    /// Null for a request that ends without a transfer.
    std::shared_ptr<TransferProgress> progress;
  };

  // Main thread only.
  std::unordered_map<std::uint64_t, Entry> registry;
  std::uint64_t lastId = 0;
  std::thread worker;
  // Lives as long as the worker: created before the thread starts and cleaned up after it is
  // joined. Null means no worker, which Cancel tests.
  CURLM* multi = nullptr;

  // Shared with the worker.
  std::mutex mutex;
  std::vector<std::unique_ptr<Transfer>> starts;
  std::vector<std::uint64_t> cancels;
  bool stopping = false;
  std::atomic<std::size_t> running{0};

  Impl() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Statics die in reverse order of construction: making the queue first keeps it alive
    // for as long as the worker may post to it.
    MainThreadQueue::Pending();
  }

  ~Impl() {
    // No outcomes are posted here: requests still registered are dropped unfinished.
    StopWorker(false);
    registry.clear();
    curl_global_cleanup();
  }

  static Impl& Instance() {
    static Impl impl;
    return impl;
  }

  bool EnsureWorker() {
    // StopWorker joins the thread, so a request sent after a shutdown gets a fresh worker.
    if (worker.joinable()) return true;
    multi = curl_multi_init();
    if (multi == nullptr) return false;
    worker = std::thread([this] { Run(); });
    return true;
  }

  void StopWorker(bool finishRequests) {
    if (worker.joinable()) {
      {
        std::lock_guard lock(mutex);
        stopping = true;
      }
      // Sent after the flag is set, so the poll in Run returns and its loop sees `stopping`;
      // otherwise the join could wait out a whole idle poll.
      curl_multi_wakeup(multi);
      worker.join();
      {
        std::lock_guard lock(mutex);
        stopping = false;
        // These were counted by Start but not taken by the worker, which subtracts its own active
        // ones as it leaves Run.
        running.fetch_sub(starts.size());
        starts.clear();
        cancels.clear();
      }
      curl_multi_cleanup(multi);
      multi = nullptr;
    }
    if (!finishRequests) return;
    // A request whose real outcome is already queued keeps it: the first delivery wins.
    for (const auto& [id, entry] : registry) {
      // Entries without progress already have their outcome queued. Post leaves the registry
      // alone, which keeps this loop's iterators valid; Deliver erases the entries later.
      if (entry.progress != nullptr) Post(id, Failure("Request aborted: the web client was shut down"));
    }
  }

  void Run() {
    std::vector<std::unique_ptr<Transfer>> active;
    std::vector<std::unique_ptr<Transfer>> newStarts;
    std::vector<std::uint64_t> newCancels;
    for (;;) {
      {
        // Held just for the swaps, so the main thread does not wait on network work. Both local
        // vectors are empty here, which leaves the shared ones empty.
        std::lock_guard lock(mutex);
        if (stopping) break;
        newStarts.swap(starts);
        newCancels.swap(cancels);
      }
      // Starts go before cancels: a request sent and cancelled before this round is then found in
      // `active` and aborted.
      for (auto& transfer : newStarts) {
        std::string error;
        if (!transfer->Prepare(error)) {
          Complete(transfer->id(), Failure(std::move(error)));
        } else if (curl_multi_add_handle(multi, transfer->handle()) != CURLM_OK) {
          Complete(transfer->id(), Failure("Could not start the transfer"));
        } else {
          active.push_back(std::move(transfer));
        }
      }
      newStarts.clear();
      for (const std::uint64_t id : newCancels) {
        auto it = std::find_if(active.begin(), active.end(), [id](const auto& t) { return t->id() == id; });
        if (it == active.end()) continue;  // already finished; the main thread turns it into an abort
        // The easy handle has to leave the multi handle before erase destroys the Transfer, whose
        // destructor cleans it up.
        curl_multi_remove_handle(multi, (*it)->handle());
        Complete(id, AbortedResponse());
        active.erase(it);
      }
      newCancels.clear();

      int stillRunning = 0;
      curl_multi_perform(multi, &stillRunning);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message dies with the handle's removal; keep what it says first.
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(multi, easy);
        auto it = std::find_if(active.begin(), active.end(), [easy](const auto& t) { return t->handle() == easy; });
        if (it == active.end()) continue;
        Complete((*it)->id(), (*it)->Finish(code));
        active.erase(it);
      }
      // Sleeps until a socket is ready, a curl timer is due, curl_multi_wakeup is called or the
      // idle limit is over. A wakeup sent before this call still ends it at once, so a start
      // queued since the swap is not held up.
      curl_multi_poll(multi, nullptr, 0, kIdlePollMilliseconds, nullptr);
    }
    // Dropped without an outcome; StopWorker reports them if asked to.
    for (const auto& transfer : active) curl_multi_remove_handle(multi, transfer->handle());
    running.fetch_sub(active.size());
  }

  // Worker: the count drops only once the outcome is queued, so a count of 0 means every
  // outcome waits for the next frame.
  void Complete(std::uint64_t id, WebResponse response) {
    Post(id, std::move(response));
    running.fetch_sub(1);
  }

  static void Post(std::uint64_t id, WebResponse response) {
    auto shared = std::make_shared<WebResponse>(std::move(response));
    MainThreadQueue::Post([id, shared] { Deliver(id, std::move(*shared)); });
  }

  static void Deliver(std::uint64_t id, WebResponse response) {
    Impl& self = Instance();
    auto it = self.registry.find(id);
    if (it == self.registry.end()) return;
    std::shared_ptr<WebRequest> request = std::move(it->second.request);
    // The entry is erased before Finish runs, so a second outcome for the same id finds nothing,
    // and a change to the registry from inside Finish cannot upset `it`. The local pointer keeps
    // the request alive meanwhile.
    self.registry.erase(it);
    request->Finish(std::move(response));
  }

  static void DeliverProgress(std::uint64_t id) {
    Impl& self = Instance();
    auto it = self.registry.find(id);
    // A progress notice may arrive after the outcome was delivered; it is then ignored.
    if (it == self.registry.end() || it->second.progress == nullptr) return;
    TransferProgress& progress = *it->second.progress;
    // Cleared before reading, so a change made meanwhile posts again.
    progress.posted.store(false, std::memory_order_release);
    it->second.request->SetProgress(progress.upload.load(std::memory_order_relaxed),
                                    progress.download.load(std::memory_order_relaxed));
  }
};

void WebClient::Start(std::shared_ptr<WebRequest> request) {
  Impl& self = Impl::Instance();
  request->id_ = ++self.lastId;
  std::string error;
  if (!IsWebAddress(request->url_, error)) {
    FinishWithoutTransfer(std::move(request), Failure(std::move(error)));
    return;
  }
  if (!self.EnsureWorker()) {
    FinishWithoutTransfer(std::move(request), Failure("Could not start the web client"));
    return;
  }

  // The bulky parts move to the worker; the request keeps what its accessors show.
  TransferSpec& held = request->plan_;
  // Filled field by field: a field added to TransferSpec must be added here too, or the worker
  // sees its default. What is moved is gone from the request, the key pair included.
  TransferSpec plan;
  plan.method = held.method;
  plan.url = held.url;
  plan.headers = held.headers;
  plan.contentType = held.contentType;
  plan.multipart = held.multipart;
  plan.timeoutSeconds = held.timeoutSeconds;
  plan.awsSigV4 = held.awsSigV4;
  plan.awsKeyId = std::move(held.awsKeyId);
  plan.awsSecret = std::move(held.awsSecret);
  plan.body = std::move(held.body);
  plan.parts = std::move(held.parts);

  const std::uint64_t id = request->id_;
  auto progress = std::make_shared<TransferProgress>();
  // Called on the worker, so it captures the id and not the request, which belongs to the main
  // thread.
  auto notify = [id] { MainThreadQueue::Post([id] { Impl::DeliverProgress(id); }); };
  auto transfer = std::make_unique<Transfer>(id, std::move(plan), progress, std::move(notify));
  self.registry.emplace(id, Impl::Entry{std::move(request), std::move(progress)});
  // Counted before the transfer is queued: the worker could otherwise complete it first and take
  // the unsigned count below zero.
  self.running.fetch_add(1);
  {
    std::lock_guard lock(self.mutex);
    self.starts.push_back(std::move(transfer));
  }
  curl_multi_wakeup(self.multi);
}

void WebClient::FinishWithoutTransfer(std::shared_ptr<WebRequest> request, WebResponse response) {
  Impl& self = Impl::Instance();
  if (request->id_ == 0) request->id_ = ++self.lastId;
  const std::uint64_t id = request->id_;
  self.registry.emplace(id, Impl::Entry{std::move(request), nullptr});
  Impl::Post(id, std::move(response));
}

// Asks without waiting: the aborted response arrives through the queue. An id the worker does not
// hold is skipped there.
void WebClient::Cancel(std::uint64_t id) {
  Impl& self = Impl::Instance();
  if (self.multi == nullptr) return;
  {
    std::lock_guard lock(self.mutex);
    self.cancels.push_back(id);
  }
  curl_multi_wakeup(self.multi);
}

WebResponse WebClient::AbortedResponse() { return Failure("Request aborted"); }

void WebClient::Shutdown() { Impl::Instance().StopWorker(true); }

// Zero means the outcomes are queued, not that they have been delivered.
std::size_t WebClient::RunningTransfers() { return Impl::Instance().running.load(); }

}  // namespace Engine
