#pragma once
// A local TCP port that takes connections and never answers: requests to it can only end by
// their own time limit.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace Testing {

class SilentServer {
 public:
  SilentServer() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    if (socket_ < 0) throw std::runtime_error("SilentServer: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket_, 8) != 0 || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ::close(socket_);
      throw std::runtime_error("SilentServer: cannot listen");
    }
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { ::close(socket_); }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  std::string Uri() const { return "http://127.0.0.1:" + std::to_string(port_) + "/time"; }

  /// An address on a local port that nothing listens on (connections are refused).
  static std::string RefusingUri() {
    int port = 0;
    {
      SilentServer probe;
      port = probe.port_;
    }
    return "http://127.0.0.1:" + std::to_string(port) + "/time";
  }

 private:
  int socket_;
  int port_ = 0;
};

}  // namespace Testing
