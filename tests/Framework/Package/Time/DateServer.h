#pragma once
// A local HTTP time endpoint for the tests: answers GET /time with the status and "Date"
// header it is told to give, on 127.0.0.1 and a free port, until it is destroyed.
#include <httplib.h>

#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace Testing {

class DateServer {
 public:
  DateServer() {
    server_.Get("/time", [this](const httplib::Request&, httplib::Response& response) {
      std::lock_guard<std::mutex> lock(mutex_);
      ++hits_;
      response.status = status_;
      if (date_) response.set_header("Date", *date_);
      response.set_content("time", "text/plain");
    });
    // One request per connection: a kept-alive client connection would hold up stop().
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("DateServer: no local port");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~DateServer() {
    server_.stop();
    thread_.join();
  }
  DateServer(const DateServer&) = delete;
  DateServer& operator=(const DateServer&) = delete;

  /// The next replies: `status`, with a "Date" header holding `date` unless it is none.
  void Reply(int status, std::optional<std::string> date) {
    std::lock_guard<std::mutex> lock(mutex_);
    status_ = status;
    date_ = std::move(date);
  }
  int Hits() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return hits_;
  }
  std::string Uri() const { return "http://127.0.0.1:" + std::to_string(port_) + "/time"; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  int status_ = 200;
  std::optional<std::string> date_;
  int hits_ = 0;
};

}  // namespace Testing
