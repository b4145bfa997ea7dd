/*
 * Sends real requests to peers that hold prepared replies and checks the log lines the web manager
 * writes about them. Each case queues one request through a lambda, the fixture runs frames until
 * a callback ends it, and the filtered log must then equal exactly two lines: the start, then the
 * outcome.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CannedPeer.h"
#include "Framework/Package/Web/WebManager.h"
#include "WebFixture.h"

namespace {

using Testing::CannedPeer;
using Testing::Outcome;

class WebLog : public Testing::WebFixture {
 protected:
  // Keeps log order and drops messages without the web prefix, so unrelated output cannot upset
  // the exact comparison.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& entry : log_.entries()) {
      if (entry.message.starts_with("QVR Web => ")) lines.push_back(entry.message);
    }
    return lines;
  }
};

TEST_F(WebLog, EachRequestLogsItsStartAndItsOutcome) {
  CannedPeer ok(CannedPeer::Reply("200 OK", "hello"));
  CannedPeer missing(CannedPeer::Reply("404 Not Found", "nothing"));
  CannedPeer silent("");
  struct Case {
    const char* label;
    std::string url;
    std::function<void(const std::string&, Outcome&)> queue;
    std::string outcomeLine;
  };
  const std::vector<Case> cases = {
      {"API success", ok.Url("/a"),
       [&](const std::string& url, Outcome& o) {
         Web().GetAPIContent(url, "", {}, 30.0f, o.TextSuccess(), o.Failure());
       },
       "APICall to URL : " + ok.Url("/a") + " Success, API Result : hello"},
      {"download success", ok.Url("/d"),
       [&](const std::string& url, Outcome& o) {
         // The reply body "hello" is five bytes long, which gives the count in the expected line.
         Web().DownloadFile(url, 30.0f, o.BytesSuccess(), nullptr, o.Failure());
       },
       "Download to URL : " + ok.Url("/d") + " Success, Downloaded Byte : 5"},
      {"upload success", ok.Url("/u"),
       [&](const std::string& url, Outcome& o) {
         // The count is that of the three payload bytes, not of the reply.
         Web().UploadFile(url, "f", {1, 2, 3}, "a.bin", 30.0f, o.Success(), nullptr, o.Failure());
       },
       "Upload to URL : " + ok.Url("/u") + " Success, Uploaded Byte : 3"},
      {"HTTP error", missing.Url("/m"),
       [&](const std::string& url, Outcome& o) {
         Web().GetAPIContent(url, "", {}, 30.0f, o.TextSuccess(), o.Failure());
       },
       "APICall to URL : " + missing.Url("/m") + " Failed, due to HTTP 404 Not Found"},
      {"time-out", silent.Url("/t"),
       [&](const std::string& url, Outcome& o) {
         // The peer has no reply to give, so the one-second limit has to end this request.
         Web().GetAPIContent(url, "", {}, 1.0f, o.TextSuccess(), o.Failure());
       },
       "APICall Failed, due to timeout"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    log_.Clear();
    Outcome outcome;
    c.queue(c.url, outcome);
    ASSERT_TRUE(RunUntilOver(outcome));
    // The first word of the outcome names the kind of request: "Download to URL : ..." gives
    // "Download", which the start line must repeat.
    const std::string mode = c.outcomeLine.substr(0, c.outcomeLine.find(' '));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"QVR Web => Starting Request " + mode + " to URL : " + c.url,
                                                 "QVR Web => " + c.outcomeLine}));
  }
}

}  // namespace
