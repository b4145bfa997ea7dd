#pragma once
// A running engine ready for the error service: a settings folder searched before the shipped
// resources (so a test's project copy of the error settings wins), a fresh device and analytics
// stand-in, no mail handler, a fixed device description, and a way to fail inside a frame.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Device/DeviceBridge.h"
#include "Engine/Storage/Resources.h"
#include "Sdk/EngineServices/Analytics.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace Testing {

/// Throws from its first frame step, as game code that breaks would.
class ThrowingBehaviour final : public Engine::Behaviour {
 public:
  std::string message;

 protected:
  void Update() override {
    if (thrown_) return;
    thrown_ = true;
    throw std::runtime_error(message);
  }

 private:
  bool thrown_ = false;
};

struct ErrorTexts {
  std::string popupTitle;
  std::string popupCaption;
  std::string buttonEmailText;
  std::string emailSubject;
  std::string emailBody;
};

inline const ErrorTexts kEnglishTexts{"Oops", "Something broke.", "Mail us", "Crash report", "What happened?"};
inline const ErrorTexts kIndonesianTexts{"Aduh", "Ada yang rusak.", "Kirim surat", "Laporan crash", "Apa yang terjadi?"};

/// Error settings as the project's copy: both framework templates, the given languages.
struct ErrorSettings {
  bool enableAutoDetectError = true;
  bool autoDetectLanguage = false;
  int defaultLanguage = 1;
  std::vector<std::pair<int, ErrorTexts>> strings = {{0, kEnglishTexts}, {1, kIndonesianTexts}};
  std::string landscapePrefab = "_Error_/Prefabs/Error Popup Landscape";
  std::string portraitPrefab = "_Error_/Prefabs/Error Popup Portrait";
};

class ErrorFixture : public EngineFixture {
 protected:
  static constexpr const char* kAddress = "help@pyrel.example";
  static constexpr const char* kPortraitPopup = "Error Popup Portrait";
  static constexpr const char* kLandscapePopup = "Error Popup Landscape";
  static inline const ErrorTexts& kEnglish = kEnglishTexts;
  static inline const ErrorTexts& kIndonesian = kIndonesianTexts;
  static inline const Engine::DeviceInfo kDevice{"TestOS 9", "Bench Phone", "Quad Core 2.0", 3072};

  using Settings = ErrorSettings;

  ErrorFixture() {
    std::vector<std::string> roots = Engine::Resources::Roots();
    roots.insert(roots.begin(), settings_.Path());
    Engine::Resources::SetRoots(roots);
    Sdk::EngineServices::Analytics::Reset();
    Engine::Screen::SetSize(720, 1280);
  }

  void SetUp() override {
    if (const char* handler = getenv(Engine::DeviceBridge::kMailHandlerVariable); handler != nullptr) {
      savedHandler_ = handler;
    }
    unsetenv(Engine::DeviceBridge::kMailHandlerVariable);
    Engine::DeviceBridge::Reset();
    Engine::DeviceBridge::SetInfo(kDevice);
  }

  void TearDown() override {
    Engine::DeviceBridge::WaitForMailHandlers(std::chrono::seconds(10));
    if (savedHandler_) setenv(Engine::DeviceBridge::kMailHandlerVariable, savedHandler_->c_str(), 1);
    EngineFixture::TearDown();
  }

  static nlohmann::json ToJson(const Settings& settings) {
    nlohmann::json strings = nlohmann::json::array();
    for (const auto& [language, texts] : settings.strings) {
      strings.push_back({{"Language", language},
                         {"String",
                          {{"popupTitle", texts.popupTitle},
                           {"popupCaption", texts.popupCaption},
                           {"buttonEmailText", texts.buttonEmailText},
                           {"emailSubject", texts.emailSubject},
                           {"emailBody", texts.emailBody}}}});
    }
    return {{"EnableAutoDetectError", settings.enableAutoDetectError},
            {"_autoDetectLanguage", settings.autoDetectLanguage},
            {"_defaultLanguage", settings.defaultLanguage},
            {"_errorMailAdress", kAddress},
            {"_errorPopupPrefab",
             {{{"Orientation", 0}, {"Prefab", settings.landscapePrefab}},
              {{"Orientation", 1}, {"Prefab", settings.portraitPrefab}}}},
            {"_errorStrings", strings}};
  }

  void WriteErrorSettings(const Settings& settings = {}) { WriteResource("Error/ErrorConfig", ToJson(settings).dump()); }

  /// A resource in the test's settings folder, at `path` + ".json".
  void WriteResource(const std::string& path, const std::string& text) {
    const std::filesystem::path file = settings_.File(path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  /// Runs one frame in which a behaviour throws `message`; returns the first exception entry the
  /// frame loop logged in it, the one for that throw.
  LogEntry ThrowInFrame(const std::string& message) {
    Engine::GameObject::Create("Thrower").AddComponent<ThrowingBehaviour>().message = message;
    const std::size_t before = log_.OfType(Engine::LogType::Exception).size();
    StepFrame();
    const std::vector<LogEntry> exceptions = log_.OfType(Engine::LogType::Exception);
    EXPECT_GT(exceptions.size(), before) << "the frame loop logs the escaped exception";
    return exceptions.size() > before ? exceptions[before] : LogEntry{};
  }

  /// "errorCount" of every "qvr.error" event that reached the analytics stand-in, in order.
  static std::vector<std::int64_t> TrackedErrorCounts() {
    std::vector<std::int64_t> counts;
    for (const auto& event : Sdk::EngineServices::Analytics::EventsNamed("qvr.error")) {
      std::int64_t count = -1;
      if (event.data) {
        for (const auto& [key, value] : *event.data) {
          if (key == "errorCount" && std::holds_alternative<std::int64_t>(value)) count = std::get<std::int64_t>(value);
        }
      }
      counts.push_back(count);
    }
    return counts;
  }

  /// CRC-32 of the text's bytes as 8 upper-case hex digits, computed by zlib.
  static std::string Crc32Hex(const std::string& text) {
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08lX", crc);
    return hex;
  }

  static std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  TempFolder settings_{"error-settings"};

 private:
  std::optional<std::string> savedHandler_;
};

}  // namespace Testing
