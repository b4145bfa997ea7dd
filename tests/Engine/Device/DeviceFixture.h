/*
 * Gives device tests a clean bridge and puts the environment back afterwards. A mail handler set
 * on the developer's machine is saved and unset so that tests do not start it. TearDown waits for
 * handlers still running before it resets the bridge and stops the engine.
 */
#pragma once
// A running engine with a fresh device bridge: no overrides, an empty record, no mail handler.
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "Engine/Device/DeviceBridge.h"
#include "Engine/Storage/DataFolder.h"
#include "tests/support/EngineFixture.h"

namespace Testing {

class DeviceFixture : public EngineFixture {
 protected:
  void SetUp() override {
    if (const char* handler = getenv(Engine::DeviceBridge::kMailHandlerVariable); handler != nullptr) {
      savedHandler_ = handler;
    }
    unsetenv(Engine::DeviceBridge::kMailHandlerVariable);
    Engine::DeviceBridge::Reset();
  }
  void TearDown() override {
    Engine::DeviceBridge::WaitForMailHandlers(std::chrono::seconds(10));
    Engine::DeviceBridge::Reset();
    if (savedHandler_) setenv(Engine::DeviceBridge::kMailHandlerVariable, savedHandler_->c_str(), 1);
    EngineFixture::TearDown();
  }

  static std::string DataFile(const std::string& relative) { return Engine::DataFolder::Path() + "/" + relative; }

  // Reads in binary so that line ends stay as written. A file that cannot be opened gives an empty
  // string.
  static std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::optional<std::string> savedHandler_;
};

}  // namespace Testing
