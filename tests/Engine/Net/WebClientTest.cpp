/*
 * Checks how WebClient carries a request from Send() through its worker to the frame that
 * publishes the outcome, against a server on this machine. The handlers count their calls in
 * hits_, which tells a test that a transfer has reached the server. WaitForWorker() lets the
 * worker finish without running a frame, while StepFrame() and RunFramesUntil() deliver what it
 * queued, so the order of these calls decides which state a test observes. The same tools then
 * cover aborts, refused addresses, requests nobody holds, shutdown and process exit.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Net/WebClient.h"
#include "Engine/Net/WebRequest.h"
#include "LocalServer.h"
#include "NetFixture.h"

namespace {

using Engine::WebClient;
using Engine::WebRequest;
using Engine::WebRequestResult;

class WebClients : public Testing::NetFixture {
 protected:
  WebClients() {
    auto& s = server_.server();
    s.Get("/quick", [this](const httplib::Request&, httplib::Response& res) {
      ++hits_;
      res.set_content("quick", "text/plain");
    });
    s.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
      // Counted before the wait, so a test that sees hits_ reach 1 knows the reply has not been
      // sent and the transfer is still open.
      ++hits_;
      gate_.Wait();
      res.set_content("held", "text/plain");
    });
    server_.Start();
  }

  /// Counts completion events of `request` into `count`.
  static Engine::Subscription Count(WebRequest& request, int& count) {
    // The callback keeps a reference to `count`, so the counter must outlive every completion of
    // the request.
    return request.completed().Add([&count](WebRequest&) { ++count; });
  }

  // Atomic because handlers raise it on server threads while the test thread polls it. It stands
  // before server_ so that it is destroyed only after the server thread has been joined.
  std::atomic<int> hits_{0};
  Testing::LocalServer server_;
  // Declared after the server so that it opens, releasing held handlers, before the server stops.
  Testing::Gate gate_;
};

TEST_F(WebClients, ResultsBecomeVisibleOnlyWhenAFrameRuns) {
  auto request = WebRequest::Get(server_.Url("/quick"));
  int completions = 0;
  auto subscription = Count(*request, completions);
  request->Send();
  // Runs no frame, which leaves the outcome queued. Using RunUntilDone() here would deliver it and
  // defeat the checks below.
  ASSERT_TRUE(WaitForWorker());
  ASSERT_EQ(hits_.load(), 1);

  // The worker is finished, but nothing changed on the main thread yet.
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(request->result(), WebRequestResult::InProgress);
  EXPECT_EQ(request->responseCode(), 0);
  EXPECT_TRUE(request->data().empty());
  EXPECT_EQ(completions, 0);

  // One frame must publish the result, the body and the event together.
  StepFrame();
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->result(), WebRequestResult::Success);
  EXPECT_EQ(request->text(), "quick");
  EXPECT_EQ(completions, 1);
}

// Aborts at four moments of a request's life. Until a frame has delivered the outcome, the abort
// wins, even over a reply already received; after that it changes nothing. In each case the event
// fires exactly once.
TEST_F(WebClients, AbortEndsTheRequestOnceAsAnAbortedConnectionError) {
  enum class When { BeforeSend, InFlight, AfterWorkerFinished, AfterDone };
  struct Case {
    const char* name;
    When when;
    const char* path;
    WebRequestResult result;
    int hits;
  };
  const std::vector<Case> cases = {
      {"before send", When::BeforeSend, "/quick", WebRequestResult::ConnectionError, 0},
      {"in flight", When::InFlight, "/hold", WebRequestResult::ConnectionError, 1},
      // The caller never saw the outcome, so its abort still decides it.
      {"after the worker finished", When::AfterWorkerFinished, "/quick", WebRequestResult::ConnectionError, 1},
      {"after done", When::AfterDone, "/quick", WebRequestResult::Success, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture is shared by all cases of the loop, so the count has to start again for `c.hits`
    // to hold per case.
    hits_ = 0;
    auto request = WebRequest::Get(server_.Url(c.path));
    int completions = 0;
    auto subscription = Count(*request, completions);
    switch (c.when) {
      case When::BeforeSend:
        // Aborting an unsent request uses it up: it still completes at a later frame, and sending
        // it afterwards is a logic error. The expected 0 hits show that the server was never
        // contacted.
        request->Abort();
        EXPECT_THROW(request->Send(), std::logic_error);
        break;
      case When::InFlight:
        request->Send();
        // Waits for the handler to be entered, as an abort right after Send() might come before
        // the connection exists and test a different moment.
        ASSERT_TRUE(RunFramesUntil([&] { return hits_ == 1; }));
        request->Abort();
        break;
      case When::AfterWorkerFinished:
        request->Send();
        ASSERT_TRUE(WaitForWorker());
        request->Abort();
        break;
      case When::AfterDone:
        request->Send();
        ASSERT_TRUE(RunUntilDone(*request));
        request->Abort();
        break;
    }
    if (c.when != When::AfterDone) {
      EXPECT_FALSE(request->isDone()) << "an abort lands at the next frame";
    }
    ASSERT_TRUE(RunUntilDone(*request, 2.0));
    // A second abort on a finished request, followed by spare frames, would expose a repeated
    // event or a changed result.
    request->Abort();
    StepFrames(5);

    EXPECT_EQ(request->result(), c.result) << Engine::WebRequestResultName(request->result());
    if (c.result == WebRequestResult::ConnectionError) {
      EXPECT_EQ(request->error(), "Request aborted");
      EXPECT_EQ(request->responseCode(), 0);
      EXPECT_TRUE(request->data().empty());
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(hits_.load(), c.hits);
    // The gate is still closed in the in-flight case, so the transfer can leave the worker only
    // through the abort, not through a reply.
    EXPECT_TRUE(WaitForWorker()) << "an aborted transfer leaves the worker";
  }
}

TEST_F(WebClients, OnlyWebAddressesAreSent) {
  const std::vector<std::string> refused = {
      "file:///etc/passwd", "FILE:///etc/hosts", "ftp://127.0.0.1/save.json", "gopher://127.0.0.1/",
      "dict://127.0.0.1/", "not an address", "",
  };
  for (const std::string& url : refused) {
    SCOPED_TRACE(url);
    auto request = WebRequest::Get(url);
    int completions = 0;
    auto subscription = Count(*request, completions);
    request->Send();
    // Checked straight after Send() with no wait, so a transfer that started and failed quickly
    // would probably still be counted.
    EXPECT_EQ(WebClient::RunningTransfers(), 0u) << "nothing reaches the worker";
    EXPECT_FALSE(request->isDone());
    // A refusal follows the same path as other failures: Send() does not throw, and the error
    // arrives with the next frame. One frame is enough because no worker takes part.
    StepFrame();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_FALSE(request->error().empty());
    EXPECT_EQ(completions, 1);
  }
  auto file = WebRequest::Get("file:///etc/passwd");
  file->Send();
  StepFrame();
  // The wording shows that the address was turned down for its scheme, not because a transfer was
  // tried and failed.
  EXPECT_NE(file->error().find("only http and https"), std::string::npos) << file->error();

  // The scheme is matched without regard to case.
  std::string upper = server_.Url("/quick");
  upper.replace(0, 4, "HTTP");
  auto request = WebRequest::Get(upper);
  request->Send();
  ASSERT_TRUE(RunUntilDone(*request));
  EXPECT_EQ(request->result(), WebRequestResult::Success);
}

TEST_F(WebClients, ADroppedRequestStillCompletesAndIsThenReleased) {
  int completions = 0;
  std::string text;
  std::weak_ptr<WebRequest> watch;
  Engine::Subscription subscription;
  {
    auto request = WebRequest::Get(server_.Url("/quick"));
    subscription = request->completed().Add([&](WebRequest& done) {
      ++completions;
      // Copied inside the callback, since the request may be gone once the event has been
      // delivered.
      text = done.text();
    });
    // A weak pointer observes the lifetime without extending it. After this scope the test owns no
    // reference, so whatever keeps the request alive is the client.
    watch = request;
    request->Send();
  }
  EXPECT_FALSE(watch.expired()) << "the client keeps a sent request alive";
  ASSERT_TRUE(RunFramesUntil([&] { return completions > 0; }));
  EXPECT_EQ(text, "quick");
  EXPECT_TRUE(watch.expired()) << "a finished request is released";
}

TEST_F(WebClients, ShutdownEndsTransfersInFlightAndALaterSendStartsAgain) {
  int completions = 0;
  // Starts as InProgress so that a callback that never ran cannot pass for a result.
  WebRequestResult result = WebRequestResult::InProgress;
  std::string error;
  std::weak_ptr<WebRequest> watch;
  Engine::Subscription subscription;
  {
    auto request = WebRequest::Get(server_.Url("/hold"));
    subscription = request->completed().Add([&](WebRequest& done) {
      ++completions;
      result = done.result();
      error = done.error();
    });
    watch = request;
    request->Send();
  }
  ASSERT_TRUE(RunFramesUntil([&] { return hits_ == 1; }));

  // The handler is still held, so no reply can end the transfer. Shutdown() has to end it before
  // returning, yet the outcome waits for a frame like any other.
  WebClient::Shutdown();
  EXPECT_EQ(WebClient::RunningTransfers(), 0u);
  EXPECT_EQ(completions, 0);
  StepFrame();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(result, WebRequestResult::ConnectionError);
  EXPECT_NE(error.find("shut down"), std::string::npos) << error;
  EXPECT_TRUE(watch.expired());
  // Extra frames show that the ended transfer does not report a second time.
  StepFrames(3);
  EXPECT_EQ(completions, 1);

  auto again = WebRequest::Get(server_.Url("/quick"));
  again->Send();
  ASSERT_TRUE(RunUntilDone(*again));
  EXPECT_EQ(again->result(), WebRequestResult::Success);
}

TEST_F(WebClients, ARequestLeftInFlightAtExitIsStoppedCleanly) {
  // The process exits with this transfer still waiting on a peer that outlives the client:
  // the worker must be joined and every handle freed without a crash or a leak report, either
  // of which fails this test's process.
  static Testing::RawPort silent(Testing::RawPort::Mode::Silent);
  // The only shared pointer is dropped at the end of this statement, leaving the request to the
  // client. The peer listens but never answers, so the transfer stays open.
  WebRequest::Get(silent.Url())->Send();
  StepFrames(3);
  // Real time for the worker to connect and settle into waiting, so that the exit meets a transfer
  // in progress and not one about to start.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(WebClient::RunningTransfers(), 1u);
}

}  // namespace
