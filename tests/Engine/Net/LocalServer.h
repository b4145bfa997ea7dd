#pragma once
// Real peers for the network tests, all on 127.0.0.1 at ports the system picks.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace Testing {

/// An HTTP server serving on its own thread; add routes through server() before Start().
class LocalServer {
 public:
  LocalServer() {
    // One request per connection, so that stopping never waits on a kept-alive client.
    server_.set_keep_alive_max_count(1);
  }
  ~LocalServer() { Stop(); }
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  httplib::Server& server() { return server_; }

  void Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("LocalServer: no port");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() before the accept loop runs would be lost and the join would hang.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  void Stop() {
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
  }

  std::string Url(std::string_view path) const { return "http://127.0.0.1:" + std::to_string(port_) + std::string(path); }

 private:
  httplib::Server server_;
  int port_ = -1;
  std::thread thread_;
};

/// A bare TCP port: `Silent` takes connections and never answers, `Refusing` turns them away.
class RawPort {
 public:
  enum class Mode { Silent, Refusing };

  explicit RawPort(Mode mode) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        (mode == Mode::Silent && ::listen(fd_, 16) != 0)) {
      throw std::runtime_error("RawPort: socket set-up failed");
    }
    port_ = ntohs(address.sin_port);
  }
  ~RawPort() { ::close(fd_); }
  RawPort(const RawPort&) = delete;
  RawPort& operator=(const RawPort&) = delete;

  std::string Url(std::string_view path = "/") const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
  }
  int fd() const { return fd_; }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

/// Answers one request with an empty 200 and keeps its head (request line and headers) as sent.
class RecordingPeer {
 public:
  RecordingPeer() {
    thread_ = std::thread([this] {
      const int connection = ::accept(port_.fd(), nullptr, nullptr);
      if (connection < 0) return;
      std::string head;
      char buffer[4096];
      while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(connection, buffer, sizeof(buffer), 0);
        if (n <= 0) break;
        head.append(buffer, static_cast<std::size_t>(n));
      }
      const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
      (void)!::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(connection);
      std::lock_guard lock(mutex_);
      head_ = std::move(head);
    });
  }
  ~RecordingPeer() {
    // Wakes a pending accept when no request came.
    ::shutdown(port_.fd(), SHUT_RDWR);
    thread_.join();
  }
  RecordingPeer(const RecordingPeer&) = delete;
  RecordingPeer& operator=(const RecordingPeer&) = delete;

  std::string Url(std::string_view path = "/") const { return port_.Url(path); }
  std::string head() {
    std::lock_guard lock(mutex_);
    return head_;
  }

 private:
  RawPort port_{RawPort::Mode::Silent};
  std::mutex mutex_;
  std::string head_;
  std::thread thread_;
};

/// Holds server handlers until opened (at the latest when it dies), and counts who waited.
class Gate {
 public:
  ~Gate() { Open(); }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  void Wait() {
    std::unique_lock lock(mutex_);
    ++waiting_;
    changed_.notify_all();
    changed_.wait_for(lock, std::chrono::seconds(10), [this] { return open_; });
  }
  /// Waits up to `seconds` until `count` handlers arrived.
  bool AwaitArrivals(int count, double seconds = 5.0) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return waiting_ >= count; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
  int waiting_ = 0;
};

}  // namespace Testing
