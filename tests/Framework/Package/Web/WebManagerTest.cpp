/*
 * Drives the web manager's queue against a local HTTP server and checks what the server received,
 * which callbacks ran and at what game time. The fixture registers the routes; a test queues a
 * request, steps frames until its Outcome is over, then compares. Transfers run in real time while
 * polling and time-outs follow the stepped game time, so tests hold replies back with a gate or a
 * turnstile instead of relying on speed. Handlers run on the server's threads, so what they record
 * passes to the test under a lock.
 */
#include "Framework/Package/Web/WebManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Net/WebClient.h"
#include "Engine/Net/WebRequest.h"
#include "Engine/Net/LocalServer.h"
#include "WebFixture.h"

namespace {

using Halvex::Framework::Web::WebManager;
using Halvex::Framework::Web::WebRequestUpdater;
using Halvex::Framework::Web::WebRequestWrapper;
using Testing::Outcome;

// Game seconds, far more than a test steps through, so a request given this limit does not end by
// time-out.
constexpr float kLongTimeout = 600.0f;
constexpr std::size_t kChunk = 100;
// Ten chunks, so each one moves the progress by a tenth.
constexpr std::size_t kChunkedSize = 10 * kChunk;

// Byte i is i * 37 + i / 256, cut to eight bits: 0, 37, 74 and so on. Index 256 gives 9473, which
// is 1 and not 0 again, so neighbouring 256-byte blocks differ and a repeated or swapped block
// shows up in a comparison.
std::vector<std::uint8_t> Pattern(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 37 + i / 256) & 0xFF);
  return bytes;
}

/// What the server's handlers saw, handed safely to the test thread.
struct Seen {
  std::mutex mutex;
  int hits = 0;
  std::string method;
  std::string body;
  std::string contentType;
  std::string token;
  httplib::Params params;
  httplib::MultipartFormDataMap files;

  // Each request overwrites the fields of the one before; only the hit count adds up. A test that
  // looks at the fields must therefore finish one request before it queues the next.
  void Record(const httplib::Request& request) {
    std::lock_guard lock(mutex);
    ++hits;
    method = request.method;
    body = request.body;
    contentType = request.get_header_value("Content-Type");
    token = request.get_header_value("X-Token");
    params = request.params;
    files = request.files;
  }
  // Runs the callback with the lock held, so the callback must not call Record or Read itself: the
  // mutex is not recursive. The plain auto return type hands the result out by value, so no
  // reference to a guarded field leaves through it.
  template <class F>
  auto Read(F read) {
    std::lock_guard lock(mutex);
    return read(*this);
  }
};

/// Lets the chunks of a reply through one at a time.
class Turnstile {
 public:
  // Adds one permit that stays, so it also counts when no handler is waiting yet.
  void Allow() {
    std::lock_guard lock(mutex_);
    ++allowed_;
    changed_.notify_all();
  }
  // Lets every later passage through at once. It is meant as the last call, since the counter then
  // stands at its maximum and cannot be raised again.
  void OpenAll() {
    std::lock_guard lock(mutex_);
    allowed_ = INT_MAX;
    changed_.notify_all();
  }
  /// Waits until `passage` (1 for the first chunk) is allowed; false after 10 seconds.
  bool Wait(int passage) {
    std::unique_lock lock(mutex_);
    // Waiting uses up no permit: passage 3 goes through whenever at least three have been allowed.
    // The predicate is tested before sleeping and after each wake-up, so an early Allow is not
    // missed and a spurious wake-up does no harm.
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return allowed_ >= passage; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int allowed_ = 0;
};

// Holds the server, its routes and the data they serve. The handlers use the fixture's members
// through this, so those members have to outlive the running server.
class WebQueue : public Testing::WebFixture {
 protected:
  // All routes are registered before Start, so no request can meet a half-built table of handlers.
  WebQueue() : file_(Pattern(256 * 1024)), chunked_(Pattern(kChunkedSize)) {
    auto& s = server_.server();
    auto api = [this](const httplib::Request& req, httplib::Response& res) {
      seen_.Record(req);
      res.set_content("got:" + req.method, "text/plain");
    };
    s.Get("/api", api);
    s.Post("/api", api);
    s.Get("/json", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"name":"Alpha","count":3,"unknown":true})", "application/json");
    });
    // This route and the next three answer with status 200, but with bodies that do not fit
    // Profile: markup, an array, nothing at all, and a number where text belongs. They separate a
    // failed reading from a failed transfer.
    s.Get("/html", [](const httplib::Request&, httplib::Response& res) { res.set_content("<p>oops</p>", "text/html"); });
    s.Get("/array", [](const httplib::Request&, httplib::Response& res) { res.set_content("[1]", "application/json"); });
    s.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.set_content("", "application/json"); });
    s.Get("/wrong-type", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"name":5})", "application/json");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    s.Post("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    s.Post("/upload", [this](const httplib::Request& req, httplib::Response& res) {
      seen_.Record(req);
      res.set_content("stored", "text/plain");
    });
    s.Get("/file", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(file_.begin(), file_.end()), "application/octet-stream");
    });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Holds the server thread here until the test opens the gate, which keeps the request
      // pending for as long as a test needs.
      gate_.Wait();
      res.set_content("slow", "text/plain");
    });
    // A known length sent in chunks of kChunk bytes, each only once the turnstile lets it.
    s.Get("/chunks", [this](const httplib::Request&, httplib::Response& res) {
      // The total length is announced up front, which is what lets the client turn received bytes
      // into a fraction.
      res.set_content_provider(chunked_.size(), "application/octet-stream",
                               [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                 // Passages count from 1: offset 0 waits for passage 1 and offset
                                 // 300 for passage 4. Returning false after the ten-second wait
                                 // breaks the reply off, so a forgotten permit does not hold the
                                 // handler forever.
                                 if (!turnstile_.Wait(static_cast<int>(offset / kChunk) + 1)) return false;
                                 const std::size_t n = std::min(length, kChunk);
                                 return sink.write(reinterpret_cast<const char*>(chunked_.data() + offset), n);
                               });
    });
    server_.Start();
  }

  ~WebQueue() override {
    // Handlers held at the gate or the turnstile must end before the server can stop.
    gate_.Open();
    turnstile_.OpenAll();
    // Stopping here, in the destructor body, ends the handlers while the members they refer to
    // still exist.
    server_.Stop();
  }

  std::string Url(const std::string& path) const { return server_.Url(path); }

  std::vector<std::uint8_t> file_;
  std::vector<std::uint8_t> chunked_;
  Seen seen_;
  Testing::Gate gate_;
  Turnstile turnstile_;
  Testing::LocalServer server_;
};

// Method and content type follow from the arguments: an empty body gives a GET, any other body a
// POST, and a content type among the caller's headers replaces the default one.
TEST_F(WebQueue, ApiCallsSendTheirMethodBodyAndHeaders) {
  struct Case {
    const char* label;
    std::string postData;
    WebManager::Headers headers;
    std::string method;
    std::string contentType;
  };
  const std::vector<Case> cases = {
      {"GET with a header", "", {{"X-Token", "abc"}}, "GET", ""},
      {"POST of raw UTF-8 bytes", "{\"name\":\"caf\xC3\xA9\"}", {{"X-Token", "t2"}}, "POST", "application/octet-stream"},
      {"POST with the caller's content type", "{}", {{"Content-Type", "application/json"}}, "POST", "application/json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Outcome outcome;
    Web().GetAPIContent(Url("/api"), c.postData, c.headers, kLongTimeout, outcome.TextSuccess(), outcome.Failure());
    ASSERT_TRUE(RunUntilOver(outcome));
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(outcome.failures, 0);
    EXPECT_EQ(outcome.text, "got:" + c.method);
    seen_.Read([&](Seen& seen) {
      EXPECT_EQ(seen.method, c.method);
      EXPECT_EQ(seen.body, c.postData);
      // A header that was not sent reads as an empty string at the server, so a case without the
      // token expects an empty one.
      EXPECT_EQ(seen.token, c.headers.contains("X-Token") ? c.headers.at("X-Token") : "");
      // An empty expectation means the case makes no claim about the content type, as with the
      // GET.
      if (!c.contentType.empty()) {
        EXPECT_EQ(seen.contentType, c.contentType);
      }
      // The cache argument is left at its default here, so nothing may be added to the query.
      EXPECT_TRUE(seen.params.empty());
      return 0;
    });
  }
}

// The last argument of both calls turns the cache off. The query already in the address must
// survive beside the added number.
TEST_F(WebQueue, DisabledCacheAddsARandomNumberToTheQuery) {
  Outcome api;
  Web().GetAPIContent(Url("/api?lang=id"), "", {}, kLongTimeout, api.TextSuccess(), api.Failure(), true);
  ASSERT_TRUE(RunUntilOver(api));
  EXPECT_EQ(api.successes, 1);
  seen_.Read([](Seen& seen) {
    EXPECT_EQ(seen.params.count("lang"), 1u);
    EXPECT_EQ(seen.params.count("rand"), 1u);
    // Guards the lookup below: without a "rand" entry, find would return the end iterator, which
    // must not be dereferenced.
    if (seen.params.count("rand") == 1) {
      EXPECT_TRUE(std::regex_match(seen.params.find("rand")->second, std::regex("[0-9]{1,6}")));
    }
    return 0;
  });
  Outcome download;
  Web().DownloadFile(Url("/file"), kLongTimeout, download.BytesSuccess(), nullptr, download.Failure(), true);
  ASSERT_TRUE(RunUntilOver(download));
  // The added query does not change which route answers, so the file still arrives whole.
  EXPECT_EQ(download.bytes, file_);
}

// The number is joined with "?" when the address has no query and with "&" when it has one.
TEST(WebManagerCacheUrl, AppendsRandToTheQuery) {
  const std::regex withoutQuery(R"(http://host/path\?rand=([0-9]{1,6}))");
  const std::regex withQuery(R"(http://host/path\?a=1&rand=([0-9]{1,6}))");
  bool varied = false;
  std::string first;
  // Two draws can be equal by chance, so the test asks only that one of fifty differs from the
  // first.
  for (int i = 0; i < 50; ++i) {
    const std::string plain = WebManager::GetDisableCacheURL("http://host/path");
    const std::string queried = WebManager::GetDisableCacheURL("http://host/path?a=1");
    EXPECT_TRUE(std::regex_match(plain, withoutQuery)) << plain;
    EXPECT_TRUE(std::regex_match(queried, withQuery)) << queried;
    if (i == 0) first = plain;
    varied = varied || plain != first;
  }
  EXPECT_TRUE(varied);
}

TEST_F(WebQueue, UploadPostsOneFileFieldAndReportsProgress) {
  std::vector<std::uint8_t> data = Pattern(100000);
  // A zero byte and a carriage return at the front would expose code that treats the payload as a
  // C string or as lines of text.
  data[0] = 0;
  data[1] = '\r';
  Outcome outcome;
  Web().UploadFile(Url("/upload"), "save", data, "slot 1.bin", kLongTimeout, outcome.Success(), outcome.Progress(),
                   outcome.Failure());
  ASSERT_TRUE(RunUntilOver(outcome));
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(outcome.failures, 0);
  seen_.Read([&](Seen& seen) {
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.files.size(), 1u);
    const auto file = seen.files.find("save");
    // An ASSERT cannot be used here because it returns nothing from a lambda that returns int. The
    // expectation is therefore followed by an if that keeps the end iterator from being
    // dereferenced.
    EXPECT_NE(file, seen.files.end());
    if (file != seen.files.end()) {
      EXPECT_EQ(file->second.filename, "slot 1.bin");
      EXPECT_EQ(file->second.content, std::string(data.begin(), data.end()));
      EXPECT_EQ(file->second.content_type, "application/octet-stream");
    }
    return 0;
  });
  ASSERT_FALSE(outcome.progress.empty());
  // Sorted allows equal neighbours, so a value may be reported again but may not go back.
  EXPECT_TRUE(std::is_sorted(outcome.progress.begin(), outcome.progress.end()));
  EXPECT_EQ(outcome.progress.back(), 1.0f);
}

// The same bytes the route serves must come back in order and in full, with a last progress report
// of exactly 1.
TEST_F(WebQueue, DownloadHandsOverTheWholeBody) {
  Outcome outcome;
  Web().DownloadFile(Url("/file"), kLongTimeout, outcome.BytesSuccess(), outcome.Progress(), outcome.Failure());
  ASSERT_TRUE(RunUntilOver(outcome));
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(outcome.failures, 0);
  EXPECT_EQ(outcome.bytes, file_);
  ASSERT_FALSE(outcome.progress.empty());
  EXPECT_TRUE(std::is_sorted(outcome.progress.begin(), outcome.progress.end()));
  EXPECT_EQ(outcome.progress.back(), 1.0f);
}

TEST_F(WebQueue, ErrorsReportFailureAndNeverSuccess) {
  // Declared before the cases, whose lambdas refer to it, and kept in scope so the refusing port
  // lasts through the loop.
  Testing::RawPort refusing(Testing::RawPort::Mode::Refusing);
  struct Case {
    const char* label;
    std::function<void(Outcome&)> queue;
  };
  const std::vector<Case> cases = {
      {"API call answered 404",
       [&](Outcome& o) { Web().GetAPIContent(Url("/missing"), "", {}, kLongTimeout, o.TextSuccess(), o.Failure()); }},
      {"download answered 404",
       [&](Outcome& o) { Web().DownloadFile(Url("/missing"), kLongTimeout, o.BytesSuccess(), nullptr, o.Failure()); }},
      {"upload answered 404",
       [&](Outcome& o) {
         Web().UploadFile(Url("/missing"), "f", {1, 2, 3}, "a.bin", kLongTimeout, o.Success(), nullptr, o.Failure());
       }},
      {"connection refused",
       [&](Outcome& o) { Web().GetAPIContent(refusing.Url(), "", {}, kLongTimeout, o.TextSuccess(), o.Failure()); }},
      {"not an http address",
       [&](Outcome& o) { Web().GetAPIContent("ftp://127.0.0.1/x", "", {}, kLongTimeout, o.TextSuccess(), o.Failure()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Outcome outcome;
    c.queue(outcome);
    ASSERT_TRUE(RunUntilOver(outcome));
    // Further frames after the end give a second callback time to show up; the counts below would
    // then be off.
    StepSeconds(0.5);
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.successes, 0);
  }
}

// The first value holds a line break, which would end the header and begin another; the second
// name holds a space, which HTTP does not allow in a header name. Both must arrive as a failure
// callback and not as an exception from the call.
TEST_F(WebQueue, RefusedHeaderFailsTheRequestWithoutSendingIt) {
  for (const WebManager::Headers& headers : {WebManager::Headers{{"X-Token", "a\r\nX-Admin: 1"}},
                                            WebManager::Headers{{"Bad Name", "x"}}}) {
    Outcome outcome;
    EXPECT_NO_THROW(
        Web().GetAPIContent(Url("/api"), "", headers, kLongTimeout, outcome.TextSuccess(), outcome.Failure()));
    ASSERT_TRUE(RunUntilOver(outcome));
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.successes, 0);
  }
  // The count is zero only if neither request reached the handler, so the refusal happened before
  // sending.
  EXPECT_EQ(seen_.Read([](Seen& seen) { return seen.hits; }), 0);
}

TEST_F(WebQueue, ApiTimeoutCountsGameTimeFromTheStart) {
  Outcome outcome;
  const double start = GameTime();
  Web().GetAPIContent(Url("/slow"), "", {}, 5.0f, outcome.TextSuccess(), outcome.Failure());
  // Stops just short of the limit of five seconds, so a time-out that fires early is caught.
  StepSeconds(4.9);
  EXPECT_FALSE(outcome.Over());
  ASSERT_TRUE(RunUntilOver(outcome));
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(outcome.successes, 0);
  // At the first poll at or after five seconds.
  EXPECT_GE(outcome.at - start, 5.0);
  // The limit is only looked at when the queue polls, so the end may come up to one poll interval
  // late; two frames are allowed on top for the stepping.
  EXPECT_LE(outcome.at - start, 5.0 + WebManager::POLL_INTERVAL + 2 * kFrameSeconds);
  // The answer that comes afterwards changes nothing.
  gate_.Open();
  StepSeconds(1.0);
  EXPECT_EQ(outcome.successes, 0);
  EXPECT_EQ(outcome.failures, 1);
}

// For a download the limit is a limit on standing still: each gain in progress starts the two
// seconds anew.
TEST_F(WebQueue, TransferTimeoutCountsFromTheLastProgress) {
  Outcome outcome;
  Web().DownloadFile(Url("/chunks"), 2.0f, outcome.BytesSuccess(), outcome.Progress(), outcome.Failure());
  StepSeconds(1.5);
  EXPECT_FALSE(outcome.Over());
  // Reported on every poll, also while nothing changes.
  EXPECT_GE(outcome.progress.size(), 13u);
  // The turnstile has let nothing through yet, so each report must be exactly zero.
  EXPECT_TRUE(std::all_of(outcome.progress.begin(), outcome.progress.end(), [](float p) { return p == 0.0f; }));

  // The first tenth arrives, then the server stalls. Small frames keep game time nearly still
  // while the bytes travel.
  turnstile_.Allow();
  // The first chunk is 100 of 1000 bytes, a progress of 0.1. The step of a thousandth of a second
  // replaces the normal frame length.
  ASSERT_TRUE(RunFramesUntil([&] { return !outcome.progress.empty() && outcome.progress.back() >= 0.1f; }, 0.001));
  const double progressAt = GameTime();

  // Counted from the start, the time-out would have struck at 2 seconds.
  StepSeconds(1.9);
  EXPECT_FALSE(outcome.Over());
  ASSERT_TRUE(RunUntilOver(outcome));
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(outcome.successes, 0);
  EXPECT_GE(outcome.at - progressAt, 2.0);
  EXPECT_LE(outcome.at - progressAt, 2.0 + WebManager::POLL_INTERVAL + 2 * kFrameSeconds);
}

TEST_F(WebQueue, TransferThatKeepsProgressingNeverTimesOut) {
  Outcome outcome;
  const double start = GameTime();
  Web().DownloadFile(Url("/chunks"), 1.0f, outcome.BytesSuccess(), outcome.Progress(), outcome.Failure());
  for (std::size_t chunk = 1; chunk <= kChunkedSize / kChunk; ++chunk) {
    SCOPED_TRACE(chunk);
    turnstile_.Allow();
    // The small margin absorbs float rounding: for the third chunk the wait is for 0.2999 instead
    // of 0.3.
    const float expected = static_cast<float>(chunk * kChunk) / static_cast<float>(kChunkedSize) - 1e-4f;
    ASSERT_TRUE(RunFramesUntil(
        [&] { return outcome.Over() || (!outcome.progress.empty() && outcome.progress.back() >= expected); }, 0.001));
    ASSERT_EQ(outcome.failures, 0);
    // Short of the time-out each time, many times over in all.
    if (!outcome.Over()) StepSeconds(0.5);
  }
  ASSERT_TRUE(RunUntilOver(outcome));
  EXPECT_EQ(outcome.failures, 0);
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(outcome.bytes, chunked_);
  // Nine pauses of half a second come before the last chunk, 4.5 seconds in all and more than four
  // times the limit.
  EXPECT_GT(GameTime() - start, 4.0);
}

// Reflect pairs each key with its member and leaves the direction to the visitor it is given. The
// reply also carries a key named "unknown" that has no pair here, and reading must still succeed.
struct Profile {
  std::string name;
  int count = 0;
  template <class V>
  void Reflect(V& v) {
    v("name", name);
    v("count", count);
  }
};

TEST_F(WebQueue, TypedApiContentReadsTheReplyOrFails) {
  // A slower request alongside: the queue goes on polling it after the others fail.
  Outcome other;
  Web().GetAPIContent(Url("/slow"), "", {}, kLongTimeout, other.TextSuccess(), other.Failure());
  struct Case {
    const char* path;
    bool success;
  };
  const std::vector<Case> cases = {
      {"/json", true}, {"/html", false}, {"/array", false}, {"/empty", false}, {"/wrong-type", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Outcome outcome;
    Profile received;
    // The typed form reads the body into a Profile before it calls back. A body that does not fit
    // goes to the failure callback, although the transfer itself went well.
    Web().GetAPIContent<Profile>(
        Url(c.path), "", {}, kLongTimeout,
        [&](const Profile& profile) {
          received = profile;
          ++outcome.successes;
        },
        outcome.Failure());
    ASSERT_TRUE(RunUntilOver(outcome));
    // Frames beyond the end reveal a request that reports twice, such as a failure after a
    // success.
    StepSeconds(0.3);
    EXPECT_EQ(outcome.successes, c.success ? 1 : 0);
    EXPECT_EQ(outcome.failures, c.success ? 0 : 1);
    if (c.success) {
      EXPECT_EQ(received.name, "Alpha");
      EXPECT_EQ(received.count, 3);
    }
  }
  // The slow request was queued first and is still waiting, so the failed readings have not
  // removed it from the queue.
  EXPECT_FALSE(other.Over());
  gate_.Open();
  ASSERT_TRUE(RunUntilOver(other));
  EXPECT_EQ(other.text, "slow");
}

TEST_F(WebQueue, RequestsRunSideBySide) {
  Outcome slow1, slow2, fast;
  Web().GetAPIContent(Url("/slow"), "", {}, kLongTimeout, slow1.TextSuccess(), slow1.Failure());
  Web().DownloadFile(Url("/slow"), kLongTimeout, slow2.BytesSuccess(), nullptr, slow2.Failure());
  Web().GetAPIContent(Url("/api"), "", {}, kLongTimeout, fast.TextSuccess(), fast.Failure());
  EXPECT_EQ(Web().Requests().size(), 3u);
  // Both slow requests are at the server at once, and the last one queued finishes first.
  EXPECT_TRUE(gate_.AwaitArrivals(2));
  ASSERT_TRUE(RunUntilOver(fast));
  EXPECT_EQ(fast.text, "got:GET");
  EXPECT_FALSE(slow1.Over());
  EXPECT_FALSE(slow2.Over());
  gate_.Open();
  // Both requests end on their own polls, so the wait is for the pair and not for one of them.
  ASSERT_TRUE(RunFramesUntil([&] { return slow1.Over() && slow2.Over(); }));
  EXPECT_EQ(slow1.text, "slow");
  EXPECT_EQ(std::string(slow2.bytes.begin(), slow2.bytes.end()), "slow");
}

TEST_F(WebQueue, RequestsDoneInOnePollReportLastQueuedFirst) {
  std::vector<std::string> order;
  // Each callback copies the id pointer, since the loop variable changes, but refers to the shared
  // order list.
  for (const char* id : {"a", "b", "c"}) {
    Web().GetAPIContent(
        Url(std::string("/api?id=") + id), "", {}, kLongTimeout,
        [&order, id](const std::string&) { order.push_back(id); }, [&order] { order.push_back("failure"); });
  }
  // Every transfer over before the next poll, so one poll finds all three done.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // No frame runs in this loop, so the queue cannot poll. The deadline in real time keeps a stuck
  // transfer from hanging the test.
  while (Engine::WebClient::RunningTransfers() != 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(Engine::WebClient::RunningTransfers(), 0u);
  // A single frame of 0.2 seconds brings the one poll that finds all three finished. The expected
  // order c, b, a shows that this poll goes through the queue from its end.
  StepFrame(0.2);
  EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a"}));
}

// The updater is made by the first request, not with the manager, and it stays when the queue runs
// empty so that the next request can use it again.
TEST_F(WebQueue, PollingRunsOnAHiddenKeptUpdaterWhileRequestsRemain) {
  EXPECT_EQ(Web().Updater(), nullptr);
  EXPECT_FALSE(Web().IsProcessing());

  Outcome first;
  Web().GetAPIContent(Url("/api"), "", {}, kLongTimeout, first.TextSuccess(), first.Failure());
  WebRequestUpdater* updater = Web().Updater();
  ASSERT_NE(updater, nullptr);
  EXPECT_EQ(updater->gameObject().Name(), "Web Request Updater");
  EXPECT_TRUE(updater->hideInHierarchy);
  // Belonging to the persistent scene keeps the updater apart from the scenes that come and go.
  EXPECT_EQ(&updater->gameObject().scene(), &runtime().persistentScene());
  EXPECT_TRUE(Web().IsProcessing());

  ASSERT_TRUE(RunUntilOver(first));
  // Processing may stop a little after the last callback, so this waits for the flag instead of
  // reading it at once.
  ASSERT_TRUE(RunFramesUntil([] { return !Web().IsProcessing(); }));
  EXPECT_TRUE(Web().Requests().empty());

  Outcome second;
  Web().GetAPIContent(Url("/api"), "", {}, kLongTimeout, second.TextSuccess(), second.Failure());
  // The same pointer as before: the idle updater was taken up again and no second one was made.
  EXPECT_EQ(Web().Updater(), updater);
  EXPECT_TRUE(Web().IsProcessing());
  ASSERT_TRUE(RunUntilOver(second));
  EXPECT_EQ(second.successes, 1);
}

TEST_F(WebQueue, LostUpdaterIsReplacedAndPollingResumes) {
  Outcome waiting;
  Web().GetAPIContent(Url("/slow"), "", {}, kLongTimeout, waiting.TextSuccess(), waiting.Failure());
  // The object goes away at the frame that follows, which is why a step comes before the check for
  // null.
  Engine::Object::Destroy(Web().Updater()->gameObject());
  StepFrame();
  EXPECT_EQ(Web().Updater(), nullptr);

  Outcome next;
  // Queueing makes the new updater, and with it the older request, still in the manager's list, is
  // polled again.
  Web().GetAPIContent(Url("/api"), "", {}, kLongTimeout, next.TextSuccess(), next.Failure());
  ASSERT_NE(Web().Updater(), nullptr);
  ASSERT_TRUE(RunUntilOver(next));
  gate_.Open();
  ASSERT_TRUE(RunUntilOver(waiting));
  EXPECT_EQ(waiting.text, "slow");
  EXPECT_EQ(next.successes, 1);
}

// Callbacks run inside the poll. One that throws must not stop the others, and one that queues a
// request changes the list while the poll is at work on it.
TEST_F(WebQueue, CallbacksMayThrowOrQueueMoreRequests) {
  Outcome thrower, chained, queuedFromCallback;
  Web().GetAPIContent(
      Url("/api"), "", {}, kLongTimeout,
      [&](const std::string&) {
        ++thrower.successes;
        // The exception ends up in the log once and does not turn the success into a failure, as
        // the counts below require.
        throw std::runtime_error("callback broke");
      },
      thrower.Failure());
  Web().GetAPIContent(
      Url("/api"), "", {}, kLongTimeout,
      [&](const std::string&) {
        ++chained.successes;
        Web().DownloadFile(Url("/file"), kLongTimeout, queuedFromCallback.BytesSuccess(), nullptr,
                           queuedFromCallback.Failure());
      },
      chained.Failure());
  ASSERT_TRUE(RunFramesUntil([&] { return thrower.Over() && chained.Over() && queuedFromCallback.Over(); }));
  EXPECT_EQ(thrower.successes, 1);
  EXPECT_EQ(thrower.failures, 0);
  EXPECT_EQ(chained.successes, 1);
  EXPECT_EQ(queuedFromCallback.bytes, file_);
  EXPECT_EQ(log_.OfType(Engine::LogType::Exception).size(), 1u);
  EXPECT_TRUE(log_.Contains("callback broke"));
  // The queue must still run empty, which it would not do if the request whose callback threw
  // stayed in it.
  ASSERT_TRUE(RunFramesUntil([] { return !Web().IsProcessing(); }));
}

// The queue must accept a request in whatever state the caller left it: one is already on its way,
// the other was aborted before it was sent.
TEST_F(WebQueue, QueueRequestTakesWrappersBuiltByHand) {
  Outcome sentByCaller, abortedByCaller;
  auto sent = Engine::WebRequest::Get(Url("/api"));
  sent->Send();
  Web().QueueRequest(WebRequestWrapper::CallAPI(sent, kLongTimeout, sentByCaller.TextSuccess(), sentByCaller.Failure()));
  auto aborted = Engine::WebRequest::Get(Url("/api"));
  aborted->Abort();
  Web().QueueRequest(
      WebRequestWrapper::CallAPI(aborted, kLongTimeout, abortedByCaller.TextSuccess(), abortedByCaller.Failure()));
  ASSERT_TRUE(RunFramesUntil([&] { return sentByCaller.Over() && abortedByCaller.Over(); }));
  EXPECT_EQ(sentByCaller.text, "got:GET");
  // The aborted request reports failure once and is not sent after all.
  EXPECT_EQ(abortedByCaller.failures, 1);
  EXPECT_EQ(abortedByCaller.successes, 0);
  // A null wrapper is refused at the call itself, before it can reach a poll.
  EXPECT_THROW(Web().QueueRequest(nullptr), std::invalid_argument);
}

}  // namespace
