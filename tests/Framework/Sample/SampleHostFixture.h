#pragma once
// The sample scene host booted on the headless engine with the monetisation stand-ins fresh,
// and its debug panel driven through the event system: open the panel, walk to a tab, press a
// control, read what a row shows.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIDriver.h"
#include "Framework/Package/Analytic/MonetisationFixture.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugInspector.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Debug/DebugPanel.h"
#include "Framework/Package/Storage/StorageManager.h"
#include "Framework/Sample/Core/SampleHostScene.h"

namespace Testing {

class SampleHostFixture : public MonetisationFixture {
 protected:
  using DebugPanel = Halvex::Framework::Debug::DebugPanel;

  /// Loads the host's scene and runs its first frames, in which every sample registers its tab.
  void LaunchHost() {
    Engine::Screen::SetSize(540, 960);
    Halvex::Framework::Core::Example::SampleHostScene::Register();
    Engine::SceneManager::LoadScene(0);
    StepFrames(3);
  }

  /// Runs frames until `done` holds; false when it still does not after `seconds` of wall time.
  /// The stand-in file store works on threads of its own with a real latency, so each frame
  /// leaves them a moment.
  template <class Predicate>
  bool StepUntil(Predicate done, double seconds = 20.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      StepFrame();
    }
    return true;
  }
  bool StepUntilLogged(const std::string& line, double seconds = 20.0) {
    return StepUntil([&] { return log_.Contains(line); }, seconds);
  }

  /// Puts `bytes` at `path` of the file store (which the host's share sample has started).
  void Store(const std::string& path, std::vector<std::uint8_t> bytes) {
    bool stored = false;
    Halvex::Framework::Core::QVR::Storage().UploadByte(
        std::move(bytes), path, [&](const auto&) { stored = true; }, [](const auto&) {});
    ASSERT_TRUE(StepUntil([&] { return stored; })) << path;
  }
  static std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

  static DebugPanel& Panel() {
    DebugPanel* panel = Halvex::Framework::Core::QVR::Debug().Panel();
    if (panel == nullptr) throw std::logic_error("no debug panel");
    return *panel;
  }

  /// The captions of a tab's controls as the panel holds them, in order.
  static std::vector<std::string> Captions(const std::string& tab) {
    std::vector<std::string> captions;
    if (const auto* controls = Panel().ControlsIn(tab)) {
      for (const auto& control : *controls) {
        if (control && !control->gameObject().IsDestroying()) captions.push_back(control->Caption());
      }
    }
    return captions;
  }

  /// Presses a control of the tab on display (or its widget `child`), then runs a frame.
  void Press(const std::string& tab, const std::string& caption, const char* child = nullptr) {
    auto* control = Panel().FindControl(tab, caption);
    ASSERT_NE(control, nullptr) << caption << " in " << tab;
    Engine::GameObject* target = &control->gameObject();
    if (child != nullptr) {
      Engine::Transform* found = target->transform().Find(child);
      ASSERT_NE(found, nullptr) << child;
      target = &found->gameObject();
    }
    ASSERT_TRUE(Engine::UIDriver::Click(*target)) << caption << " in " << tab;
    StepFrame();
  }

  /// The widget of type W inside a control of `tab`; null when there is none.
  template <class W>
  static W* Widget(const std::string& tab, const std::string& caption) {
    auto* control = Panel().FindControl(tab, caption);
    return control != nullptr ? control->gameObject().template GetComponentInChildren<W>(true) : nullptr;
  }

  /// Whether `lines` appear in the log from entry `from` on, in this order (others may come between).
  bool LoggedInOrder(std::size_t from, const std::vector<std::string>& lines) const {
    std::size_t next = 0;
    for (std::size_t i = from; i < log_.entries().size() && next < lines.size(); ++i) {
      if (log_.entries()[i].message == lines[next]) ++next;
    }
    return next == lines.size();
  }

  /// Opens the panel (a double tap on its show button) and walks down to `tab`.
  void GoTo(const std::string& tab) {
    if (!Panel().IsShown()) {
      ASSERT_TRUE(Engine::UIDriver::Click(*Panel().ShowButton()));
      StepFrame();
      ASSERT_TRUE(Engine::UIDriver::Click(*Panel().ShowButton()));
      StepFrame();
      ASSERT_TRUE(Panel().IsShown());
    }
    Panel().GoToHome();
    StepFrame();
    std::string source = DebugPanel::HOME;
    std::string walked;
    std::size_t start = 0;
    while (true) {
      const std::size_t slash = tab.find('/', start);
      const std::string segment = tab.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      walked = walked.empty() ? segment : walked + "/" + segment;
      Press(source, segment);
      source = walked;
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    ASSERT_EQ(Panel().CurrentTab(), tab);
  }

  /// The value an inspector row of the tab on display shows now.
  static std::string Shown(const std::string& tab, const std::string& caption) {
    auto* inspector = dynamic_cast<Halvex::Framework::Debug::DebugInspector*>(Panel().FindControl(tab, caption));
    if (inspector == nullptr) {
      ADD_FAILURE() << "no inspector " << caption << " in " << tab;
      return {};
    }
    return inspector->ShownValue();
  }

  /// The engine log's messages from entry `from` on.
  std::vector<std::string> LogSince(std::size_t from) const {
    std::vector<std::string> lines;
    for (std::size_t i = from; i < log_.entries().size(); ++i) lines.push_back(log_.entries()[i].message);
    return lines;
  }
};

}  // namespace Testing
