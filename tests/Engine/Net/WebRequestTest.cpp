/*
 * Checks what a WebRequest puts on the wire and what it reports back, using real HTTP exchanges
 * with a server on this machine. Most tests build a request, send it, run frames until it is done
 * and then read its result, code, error, text and headers. For the sending side, handlers copy the
 * incoming request into seen_, which the test reads under its mutex once the reply has arrived.
 * Raw sockets stand in where a proper server would not do: refused connections, silence and the
 * exact bytes of a header.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/MainThreadQueue.h"
#include "Engine/Net/WebRequest.h"
#include "NetFixture.h"
#include "LocalServer.h"

namespace {

using Engine::FormPart;
using Engine::WebRequest;
using Engine::WebRequestResult;

/// What a server handler saw, handed safely to the test thread.
struct Seen {
  // Held by Record() on a server thread and by the tests for as long as they read the fields or
  // keep references into them.
  std::mutex mutex;
  std::string method;
  std::string body;
  // httplib keeps headers in a multimap that ignores case, so count() reveals a header sent twice,
  // even when the two spellings differ.
  httplib::Headers headers;
  httplib::MultipartFormDataMap files;
  bool multipart = false;

  // Overwrites every field, so only the latest recorded request can be examined. Handlers call it
  // before they fill in the reply, which means a completed request has already been recorded.
  void Record(const httplib::Request& request) {
    std::lock_guard lock(mutex);
    method = request.method;
    body = request.body;
    headers = request.headers;
    files = request.files;
    multipart = request.is_multipart_form_data();
  }
};

// Repeatable bytes whose order matters. The i / 251 term breaks the 256-byte cycle that i * 31
// alone would have: byte 0 is 0, byte 256 is 7936 + 1, which gives 1, and byte 65536 is 5. Blocks
// that are swapped, repeated or lost therefore show up in a comparison.
std::vector<std::uint8_t> Pattern(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 31 + i / 251) & 0xFF);
  return bytes;
}

class WebRequests : public Testing::NetFixture {
 protected:
  // At kChunk bytes a piece this makes 32 chunks, enough for progress to be seen between start and
  // end.
  static constexpr std::size_t kDownloadSize = 2 * 1024 * 1024;
  static constexpr std::size_t kChunk = 64 * 1024;

  WebRequests() : download_(Pattern(kDownloadSize)) {
    auto& s = server_.server();
    s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Server-Note", "pyrel");
      res.set_content("hi there", "text/plain");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_header("Date", "Tue, 15 Nov 1994 08:12:31 GMT");
      res.set_content("no such page", "text/plain");
    });
    s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("it broke", "text/plain");
    });
    s.Get("/bad-gzip", [](const httplib::Request&, httplib::Response& res) {
      // The label promises gzip but the body is plain text, so the status and headers arrive
      // intact and only decoding can fail.
      res.set_header("Content-Encoding", "gzip");
      res.set_content("this is not gzip", "application/octet-stream");
    });
    s.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      seen_.Record(req);
      res.status = 201;
      res.set_content("stored", "text/plain");
    });
    s.Put("/object", [this](const httplib::Request& req, httplib::Response& res) {
      seen_.Record(req);
      res.set_content("put", "text/plain");
    });
    s.Delete("/object", [this](const httplib::Request& req, httplib::Response& res) {
      seen_.Record(req);
      res.status = 204;
    });
    // httplib also passes HEAD requests to GET handlers, so this route serves both and records the
    // method that was really used.
    s.Get("/object", [this](const httplib::Request& req, httplib::Response& res) {
      seen_.Record(req);
      res.set_header("X-Amz-Meta-Owner", "pyrel");
      res.set_content("object body", "text/plain");
    });
    // Sent slowly in chunks with a known length, so that progress is seen while it runs.
    s.Get("/big", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(download_.size(), "application/octet-stream",
                               [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                 // httplib calls the provider again until all bytes are sent, with
                                 // `length` as what remains. 2097152 bytes in steps of 65536 take
                                 // 32 calls, and at 10 ms each the download lasts at least 320 ms.
                                 const std::size_t n = std::min(length, kChunk);
                                 sink.write(reinterpret_cast<const char*>(download_.data() + offset), n);
                                 std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                 return true;
                               });
    });
    // /hop/N redirects N times before landing; every redirect carries a header the landing lacks.
    s.Get(R"(/hop/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
      // The number captured from the path is the count of redirects left: /hop/2 leads to /hop/1,
      // then to /hop/0, which answers with the text.
      const int left = std::stoi(req.matches[1]);
      if (left == 0) {
        res.set_content("landed", "text/plain");
        return;
      }
      res.set_header("X-Hop", std::to_string(left));
      res.set_redirect(server_.Url("/hop/" + std::to_string(left - 1)));
    });
    s.Get("/to-file", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
    // Reads ftpTarget_ when the request comes in, so a test can set it after the server has
    // started, provided it does so before sending.
    s.Get("/to-ftp", [this](const httplib::Request&, httplib::Response& res) { res.set_redirect(ftpTarget_); });
    // Last, once the routes and the data they use are in place.
    server_.Start();
  }

  std::vector<std::uint8_t> download_;
  std::string ftpTarget_;
  Seen seen_;
  // Declared last so that it is destroyed first: its thread is joined while the members used by
  // the handlers still exist.
  Testing::LocalServer server_;
};

TEST_F(WebRequests, GetReadsStatusBodyAndHeadersWithoutRegardToCase) {
  auto request = WebRequest::Get(server_.Url("/hello"));
  request->Send();
  ASSERT_TRUE(RunUntilDone(*request));

  EXPECT_EQ(request->result(), WebRequestResult::Success);
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->text(), "hi there");
  EXPECT_EQ(request->data().size(), 8u);
  for (const char* name : {"X-Server-Note", "x-server-note", "X-SERVER-NOTE"}) {
    EXPECT_EQ(request->GetResponseHeader(name), std::optional<std::string>("pyrel")) << name;
  }
  EXPECT_EQ(request->GetResponseHeader("Content-Type"), std::optional<std::string>("text/plain"));
  EXPECT_EQ(request->GetResponseHeader("X-Not-Sent"), std::nullopt);
  // The lower-case name must find the header in the full map as well, not just through
  // GetResponseHeader().
  EXPECT_EQ(request->GetResponseHeaders().count("content-length"), 1u);
  // A GET has no body to upload, yet a finished request reports its upload as complete.
  EXPECT_EQ(request->uploadProgress(), 1.0f);
  EXPECT_EQ(request->downloadProgress(), 1.0f);
}

// Separates three kinds of failure. An error status is a ProtocolError and keeps its code and
// body, a body that cannot be decoded is a DataProcessingError that still shows code 200, and a
// missing reply is a ConnectionError with code 0.
TEST_F(WebRequests, FailuresAreToldApartByKind) {
  // Bound but not listening, so connecting is refused at once, and holding the port keeps other
  // programs from taking it.
  Testing::RawPort refusing(Testing::RawPort::Mode::Refusing);
  // The system completes connections to a listening socket by itself, so the client connects and
  // then waits. Only the timeout can end that request.
  Testing::RawPort silent(Testing::RawPort::Mode::Silent);
  struct Case {
    const char* name;
    std::string url;
    double timeout;
    WebRequestResult result;
    long code;
    // A fragment to look for, not the full message. "onnect" leaves out the first letter so that
    // both "Connect" and "connect" match.
    const char* errorPart;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"not found", server_.Url("/missing"), 0, WebRequestResult::ProtocolError, 404, "404", "no such page"},
      {"server error", server_.Url("/broken"), 0, WebRequestResult::ProtocolError, 500, "500", "it broke"},
      {"undecodable", server_.Url("/bad-gzip"), 0, WebRequestResult::DataProcessingError, 200, "unencoding", ""},
      {"refused", refusing.Url(), 0, WebRequestResult::ConnectionError, 0, "onnect", ""},
      {"no answer", silent.Url(), 1.0, WebRequestResult::ConnectionError, 0, "timed out", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto request = WebRequest::Get(c.url);
    request->SetTimeout(c.timeout);
    const auto started = std::chrono::steady_clock::now();
    request->Send();
    ASSERT_TRUE(RunUntilDone(*request));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(request->result(), c.result) << Engine::WebRequestResultName(request->result());
    EXPECT_EQ(request->responseCode(), c.code);
    EXPECT_NE(request->error().find(c.errorPart), std::string::npos) << request->error();
    EXPECT_EQ(request->text(), c.body) << "an error reply's body stays readable";
    // For the 1.0 second timeout the accepted range is 0.9 up to 3.0 seconds. The lower bound
    // rules out an early failure of another kind, and the upper one stays within the 5 seconds
    // that RunUntilDone() allows.
    if (c.timeout > 0) {
      EXPECT_GE(seconds, c.timeout * 0.9);
      EXPECT_LT(seconds, c.timeout + 2.0);
    }
  }
}

TEST_F(WebRequests, HeadersOfAnErrorReplyStayReadable) {
  // The server clock is read from "Date" whatever the status.
  auto request = WebRequest::Get(server_.Url("/missing"));
  request->Send();
  ASSERT_TRUE(RunUntilDone(*request));
  EXPECT_EQ(request->result(), WebRequestResult::ProtocolError);
  // Sent as "Date" and looked up as "date", so case is ignored on error replies too.
  EXPECT_EQ(request->GetResponseHeader("date"), std::optional<std::string>("Tue, 15 Nov 1994 08:12:31 GMT"));
}

TEST_F(WebRequests, PostSendsBodyAndHeadersAsGiven) {
  // An embedded NUL and high bytes catch any C-string handling of the body.
  const std::string body("{\"gems\":5}\0\xff\xfe tail", 18);
  // The explicit length of 18 covers 10 bytes of JSON, the NUL, two high bytes and the 5 bytes of
  // " tail". Without it the string would end at the NUL after 10 bytes, and the test would prove
  // nothing.
  auto request = WebRequest::Post(server_.Url("/echo"), body, "application/json");
  request->SetRequestHeader("X-Token", "first");
  // Differs from the first name only in case, so it must replace that header instead of adding
  // another.
  request->SetRequestHeader("x-token", "second");
  request->Send();
  ASSERT_TRUE(RunUntilDone(*request));

  EXPECT_EQ(request->result(), WebRequestResult::Success);
  EXPECT_EQ(request->responseCode(), 201);
  EXPECT_EQ(request->text(), "stored");
  EXPECT_EQ(request->uploadProgress(), 1.0f);
  // The handler wrote these fields on a server thread. The lock is held to the end of the test
  // because the iterators below point into seen_.
  std::lock_guard lock(seen_.mutex);
  EXPECT_EQ(seen_.method, "POST");
  EXPECT_EQ(seen_.body, body);
  EXPECT_EQ(seen_.headers.count("X-Token"), 1u) << "setting a header again replaces it";
  auto token = seen_.headers.find("X-Token");
  ASSERT_NE(token, seen_.headers.end());
  EXPECT_EQ(token->second, "second");
  auto type = seen_.headers.find("Content-Type");
  ASSERT_NE(type, seen_.headers.end());
  EXPECT_EQ(type->second, "application/json");
}

TEST_F(WebRequests, PutDeleteAndHeadAreSentSignedWhenAsked) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<WebRequest>(const std::string&)> make;
    const char* method;
    // A plain C string carries no length, so the NUL inside the PUT body would cut it to "a". The
    // comparison below supplies the real length.
    const char* sentBody;
    long status;
    const char* replyBody;
  };
  const std::vector<Case> cases = {
      {"put", [](const std::string& url) { return WebRequest::Put(url, std::string("a\0b", 3), "application/json"); },
       "PUT", "a\0b", 200, "put"},
      {"delete", [](const std::string& url) { return WebRequest::Delete(url); }, "DELETE", "", 204, ""},
      {"head", [](const std::string& url) { return WebRequest::Head(url); }, "HEAD", "", 200, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto request = c.make(server_.Url("/object"));
    EXPECT_STREQ(request->method(), c.method);
    // The region and service are given as one text split by a colon: "eu-west-1:s3" has to come
    // out as "/eu-west-1/s3/" in the Authorization header.
    request->SetAwsSignature("eu-west-1:s3", "KEYID", "secret");
    request->SetRequestHeader("x-amz-content-sha256", "UNSIGNED-PAYLOAD");
    request->Send();
    ASSERT_TRUE(RunUntilDone(*request));
    EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
    EXPECT_EQ(request->responseCode(), c.status);
    EXPECT_EQ(request->text(), c.replyBody);
    std::lock_guard lock(seen_.mutex);
    EXPECT_EQ(seen_.method, c.method);
    // Rebuilds the expected body with its true length, 3 for "a\0b" and 0 for the methods without
    // a body. Wrapping "PUT" in a std::string makes this compare the text and not two pointers.
    EXPECT_EQ(seen_.body, std::string(c.sentBody, c.method == std::string("PUT") ? 3 : 0));
    const auto auth = seen_.headers.find("Authorization");
    ASSERT_NE(auth, seen_.headers.end());
    // The signing date follows the key and changes daily, so the parts before and after it are
    // checked separately.
    EXPECT_TRUE(auth->second.starts_with("AWS4-HMAC-SHA256 Credential=KEYID/")) << auth->second;
    EXPECT_NE(auth->second.find("/eu-west-1/s3/aws4_request"), std::string::npos) << auth->second;
    EXPECT_EQ(auth->second.find("secret"), std::string::npos) << "the secret never travels";
    EXPECT_EQ(seen_.headers.count("X-Amz-Date"), 1u);
  }
  // A HEAD reads the headers a GET would carry.
  auto head = WebRequest::Head(server_.Url("/object"));
  head->Send();
  ASSERT_TRUE(RunUntilDone(*head));
  // Comparing the optional directly also fails when the header is missing.
  EXPECT_EQ(head->GetResponseHeader("x-amz-meta-owner"), "pyrel");
}

// An empty type means that no Content-Type header goes out at all, neither an empty one nor a
// default.
TEST_F(WebRequests, APutWithoutATypeIsNotLabelledAsAForm) {
  auto request = WebRequest::Put(server_.Url("/object"), "raw", "");
  request->Send();
  ASSERT_TRUE(RunUntilDone(*request));
  std::lock_guard lock(seen_.mutex);
  EXPECT_EQ(seen_.body, "raw");
  EXPECT_EQ(seen_.headers.count("Content-Type"), 0u);
}

TEST_F(WebRequests, AHeaderWithAnEmptyValueIsSentAndNotDropped) {
  // Keeps the request head as raw text, where a parsed header map would hide how the empty value
  // was written.
  Testing::RecordingPeer peer;
  auto request = WebRequest::Get(peer.Url("/blank"));
  request->SetRequestHeader("X-Empty", "");
  request->Send();
  ASSERT_TRUE(RunUntilDone(*request));
  EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
  // The leading line break ties the match to the start of a line and the trailing one to the end,
  // so even a space after the colon would fail.
  EXPECT_NE(peer.head().find("\r\nX-Empty:\r\n"), std::string::npos) << peer.head();
}

TEST_F(WebRequests, MultipartFieldsAndFilesArriveAsParts) {
  // These bytes include a NUL at index 0, a carriage return at 83 and a line feed at 182, so the
  // part must be framed and copied as binary data.
  const std::vector<std::uint8_t> save = Pattern(3000);
  auto request = WebRequest::PostMultipart(
      server_.Url("/echo"),
      {FormPart::Field("player", "Ayu"), FormPart::File("save", save, "save.json", "application/json")});
  request->Send();
  ASSERT_TRUE(RunUntilDone(*request));

  EXPECT_EQ(request->result(), WebRequestResult::Success);
  std::lock_guard lock(seen_.mutex);
  EXPECT_TRUE(seen_.multipart);
  ASSERT_EQ(seen_.files.count("player"), 1u);
  ASSERT_EQ(seen_.files.count("save"), 1u);
  const httplib::MultipartFormData& field = seen_.files.find("player")->second;
  EXPECT_EQ(field.content, "Ayu");
  // The empty file name is what tells a plain field from a file part.
  EXPECT_EQ(field.filename, "");
  const httplib::MultipartFormData& file = seen_.files.find("save")->second;
  EXPECT_EQ(file.filename, "save.json");
  EXPECT_EQ(file.content_type, "application/json");
  EXPECT_EQ(file.content, std::string(save.begin(), save.end()));
}

TEST_F(WebRequests, DownloadArrivesIntactWithCoalescedProgress) {
  auto request = WebRequest::Download(server_.Url("/big"));
  request->Send();
  std::vector<float> seen;
  std::optional<std::size_t> queuedAfterPause;
  ASSERT_TRUE(RunFramesUntil(
      [&] {
        // Tested first because RunFramesUntil() evaluates the condition once more after its loop,
        // when the download may already be finished.
        if (request->isDone()) return true;
        const float progress = request->downloadProgress();
        seen.push_back(progress);
        // The optional limits the pause to one time, at the first sign of progress, when most of
        // the download is still to come.
        if (progress > 0.0f && !queuedAfterPause) {
          // Many chunks arrive while no frame runs; they must not pile up as many updates.
          std::this_thread::sleep_for(std::chrono::milliseconds(150));
          // Up to about 15 chunks can arrive during the 150 ms pause. If each one queued its own
          // update, the count would be far above the limit checked below.
          queuedAfterPause = Engine::MainThreadQueue::Pending();
        }
        return false;
      },
      10.0));

  EXPECT_EQ(request->result(), WebRequestResult::Success);
  EXPECT_TRUE(request->data() == download_) << "got " << request->data().size() << " bytes";
  EXPECT_EQ(request->downloadProgress(), 1.0f);
  // Equal neighbours are allowed, since several frames can pass without new progress, but a value
  // must never fall.
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0.0f && p < 1.0f; }))
      << "no progress between 0 and 1 was seen before the end";
  ASSERT_TRUE(queuedAfterPause.has_value());
  EXPECT_LE(*queuedAfterPause, 2u) << "one progress update and at most the completion may wait";
}

TEST_F(WebRequests, RedirectsAreFollowedUpToFiveAndOnlyToTheWeb) {
  struct Case {
    const char* path;
    WebRequestResult result;
    const char* text;
    const char* errorPart;
  };
  const std::vector<Case> cases = {
      {"/hop/5", WebRequestResult::Success, "landed", ""},
      {"/hop/6", WebRequestResult::ConnectionError, "", "redirect"},
      {"/to-file", WebRequestResult::ConnectionError, "", "\"file\" not supported"},
      {"/to-ftp", WebRequestResult::ConnectionError, "", "\"ftp\" not supported"},
  };
  // A live peer behind the address, so that only the protocol rule can refuse it.
  Testing::RawPort ftp(Testing::RawPort::Mode::Silent);
  // Set before the loop, because the /to-ftp handler reads it as soon as that case is sent.
  ftpTarget_ = "ftp://127.0.0.1:" + std::to_string(ftp.port()) + "/save.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto request = WebRequest::Get(server_.Url(c.path));
    request->Send();
    ASSERT_TRUE(RunUntilDone(*request));
    EXPECT_EQ(request->result(), c.result) << Engine::WebRequestResultName(request->result()) << ": " << request->error();
    EXPECT_EQ(request->text(), c.text);
    // An empty errorPart is found in any text, so this line checks nothing for the successful
    // case.
    EXPECT_NE(request->error().find(c.errorPart), std::string::npos) << request->error();
    if (c.result == WebRequestResult::Success) {
      // Every redirect on the way carried X-Hop, so finding it here would mean that headers of
      // earlier replies were mixed in.
      EXPECT_EQ(request->GetResponseHeader("X-Hop"), std::nullopt) << "headers are the landing reply's alone";
    }
  }
}

TEST_F(WebRequests, BadHeadersAndLateChangesAreRefused) {
  auto request = WebRequest::Get(server_.Url("/hello"));
  struct Case {
    const char* name;
    std::string value;
  };
  const std::vector<Case> bad = {
      {"X-Note", "one\r\nX-Injected: 1"}, {"X-Note", "one\nX-Injected: 1"}, {"X Note", "v"},
      {"X-Note:", "v"},                   {"", "v"},                         {"X-Note", std::string("a\0b", 3)},
  };
  for (const Case& c : bad) {
    EXPECT_THROW(request->SetRequestHeader(c.name, c.value), std::invalid_argument) << c.name;
  }
  // The content type becomes a header too, so a line break in it is refused when the request is
  // created, before Send().
  EXPECT_THROW(WebRequest::Post(server_.Url("/echo"), "x", "text/plain\r\nX-Injected: 1"), std::invalid_argument);

  // Sends the same request that refused all the bad headers, so a refusal must leave it usable.
  // From here on changes fail with logic_error, as the moment is wrong and not the value.
  request->Send();
  EXPECT_THROW(request->SetRequestHeader("X-Note", "late"), std::logic_error);
  EXPECT_THROW(request->SetTimeout(3), std::logic_error);
  EXPECT_THROW(request->Send(), std::logic_error);
  // The refused changes and the second Send() must not disturb the transfer already under way.
  ASSERT_TRUE(RunUntilDone(*request));
  EXPECT_EQ(request->result(), WebRequestResult::Success);
}

}  // namespace
