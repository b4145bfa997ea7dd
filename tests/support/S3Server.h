#pragma once
// An S3-compatible object store on loopback for one test or benchmark: s3rver (installed by
// scripts/setup.sh under .tools/) started on a free port with a fresh folder and one bucket,
// stopped by its process id when this goes away. While it runs, the object-store key pair in
// the environment is the one s3rver accepts; the previous values come back afterwards.
// Header-only and free of the test framework, so that benchmarks can use it too.
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"

namespace Testing {

class S3Server {
 public:
  static constexpr const char* kBucket = "pyrel-test";
  static constexpr const char* kKey = "S3RVER";

  /// `folder` receives the server's objects; it must exist and stay until this goes away.
  explicit S3Server(std::string folder) : folder_(std::move(folder)) {}
  ~S3Server() { Stop(); }
  S3Server(const S3Server&) = delete;
  S3Server& operator=(const S3Server&) = delete;

  /// The server's program, from the source tree named by PYREL_SOURCE_DIR (or the compiled-in one).
  static std::string Program() {
    const char* root = std::getenv("PYREL_SOURCE_DIR");
#ifdef PYREL_SOURCE_DIR
    if (root == nullptr) root = PYREL_SOURCE_DIR;
#endif
    return std::string(root != nullptr ? root : ".") + "/.tools/s3rver/node_modules/.bin/s3rver";
  }

  /// Starts the server and waits until it listens; the empty text then, else why it could not.
  std::string Start() {
    const std::string program = Program();
    if (!std::filesystem::exists(program)) {
      return "the S3 test server is not installed (" + program + "): run scripts/setup.sh";
    }
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> ports(20000, 59999);
    std::string last;
    // A port another process took between the pick and the bind only costs another pick.
    for (int attempt = 0; attempt < 8; ++attempt) {
      const int port = ports(random);
      auto child = std::make_unique<ChildProcess>();
      const std::string errors = folder_ + "/server-errors.txt";
      std::filesystem::remove(errors);
      if (!child->Start({"/usr/bin/env", "node", program, "-d", folder_ + "/objects", "-p", std::to_string(port), "-a",
                         "127.0.0.1", "--configure-bucket", kBucket, "--silent"},
                        Environment({}), errors)) {
        return "the S3 test server could not be started";
      }
      const auto deadline = ChildProcess::Clock::now() + std::chrono::seconds(20);
      if (child->WaitForLine("S3rver listening", deadline)) {
        child_ = std::move(child);
        port_ = port;
        SetKeys();
        return {};
      }
      last = child->output();
      child->Stop();
    }
    return "the S3 test server did not start listening: " + last;
  }

  void Stop() {
    if (child_) child_->Stop();
    child_.reset();
    RestoreKeys();
  }

  int port() const { return port_; }
  std::string Endpoint() const { return "http://127.0.0.1:" + std::to_string(port_); }
  /// The bucket address the cloud file store takes.
  std::string BucketUrl() const { return Endpoint() + "/" + kBucket; }

 private:
  static constexpr const char* kKeyNames[] = {"PYREL_S3_ACCESS_KEY_ID", "PYREL_S3_SECRET_ACCESS_KEY"};

  void SetKeys() {
    for (const char* name : kKeyNames) {
      const char* old = std::getenv(name);
      saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
      setenv(name, kKey, 1);
    }
  }

  void RestoreKeys() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    saved_.clear();
  }

  std::string folder_;
  std::unique_ptr<ChildProcess> child_;
  int port_ = 0;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace Testing
