#pragma once
// A running engine whose debug panel the tests operate as a developer does: open it with a
// double tap, walk to a tab through its open-tab buttons, press, type and choose through the
// event system, and read what each row shows.
#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIDriver.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugButton.h"
#include "Framework/Package/Debug/DebugDropdown.h"
#include "Framework/Package/Debug/DebugImageViewer.h"
#include "Framework/Package/Debug/DebugInput.h"
#include "Framework/Package/Debug/DebugInspector.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Debug/DebugPanel.h"
#include "Framework/Package/Debug/DebugSlider.h"
#include "Framework/Package/Debug/DebugToggle.h"
#include "tests/Engine/Device/DeviceFixture.h"

namespace Testing {

/// One row of a tab as the panel lays it out: its caption and the kind of control.
struct PanelRow {
  std::string caption;
  char kind;  // 'B'utton (open-tab buttons too), 'I'nspector, 'T'oggle, 'S'lider, 'D'ropdown, 'F'ield, 'V'iewer
  friend bool operator==(const PanelRow&, const PanelRow&) = default;
  friend std::ostream& operator<<(std::ostream& out, const PanelRow& row) {
    return out << row.kind << " \"" << row.caption << '"';
  }
};

class SamplePanelFixture : public DeviceFixture {
 protected:
  using DebugPanel = Halvex::Framework::Debug::DebugPanel;

  static DebugPanel& Panel() {
    DebugPanel* panel = Halvex::Framework::Core::QVR::Debug().Panel();
    if (panel == nullptr) throw std::logic_error("no debug panel");
    return *panel;
  }

  static std::vector<PanelRow> Rows(const std::string& tab) {
    using namespace Halvex::Framework::Debug;
    std::vector<PanelRow> rows;
    const auto* controls = Panel().ControlsIn(tab);
    if (controls == nullptr) return rows;
    for (const auto& ref : *controls) {
      DebugUI* control = ref.Get();
      if (control == nullptr || control->gameObject().IsDestroying()) continue;
      char kind = '?';
      if (dynamic_cast<DebugButton*>(control)) kind = 'B';
      if (dynamic_cast<DebugInspector*>(control)) kind = 'I';
      if (dynamic_cast<DebugToggle*>(control)) kind = 'T';
      if (dynamic_cast<DebugSlider*>(control)) kind = 'S';
      if (dynamic_cast<DebugDropdown*>(control)) kind = 'D';
      if (dynamic_cast<DebugInput*>(control)) kind = 'F';
      if (dynamic_cast<DebugImageViewer*>(control)) kind = 'V';
      rows.push_back({control->Caption(), kind});
    }
    return rows;
  }

  /// Opens the panel (or goes back to its home) and walks down to `tab`.
  void GoTo(const std::string& tab) {
    if (!Panel().IsShown()) {
      for (int tap = 0; tap < 2; ++tap) {
        ASSERT_TRUE(Engine::UIDriver::Click(*Panel().ShowButton()));
        StepFrame();
      }
    }
    while (Panel().CurrentTab() != DebugPanel::HOME) {
      ASSERT_TRUE(Engine::UIDriver::Click(*Panel().BackButton()));
      StepFrame();
    }
    std::string walked;
    std::size_t start = 0;
    while (true) {
      const std::size_t slash = tab.find('/', start);
      const std::string segment = tab.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      const std::string source = walked.empty() ? std::string(DebugPanel::HOME) : walked;
      walked = walked.empty() ? segment : walked + "/" + segment;
      Click(source, segment);
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    ASSERT_EQ(Panel().CurrentTab(), tab);
  }

  Engine::GameObject& Control(const std::string& tab, const std::string& caption) {
    Halvex::Framework::Debug::DebugUI* control = Panel().FindControl(tab, caption);
    if (control == nullptr) throw std::logic_error("no row \"" + caption + "\" in " + tab);
    return control->gameObject();
  }

  /// Taps a row of the tab on display (or a named part of it, such as a dropdown's "Next").
  void Click(const std::string& tab, const std::string& caption, const char* part = nullptr) {
    Engine::GameObject* target = &Control(tab, caption);
    if (part != nullptr) {
      Engine::Transform* found = target->transform().Find(part);
      ASSERT_NE(found, nullptr) << part;
      target = &found->gameObject();
    }
    ASSERT_TRUE(Engine::UIDriver::Click(*target)) << caption;
    StepFrame();
  }

  void Type(const std::string& tab, const std::string& caption, const std::string& text) {
    auto* field = Control(tab, caption).GetComponentInChildren<Engine::InputField>();
    ASSERT_NE(field, nullptr) << caption;
    field->SetText("", false);
    Engine::UIDriver::Type(*field, text);
    StepFrame();
  }

  /// Moves a slider's handle as a drag would, to `position` (0 to 1) of its range.
  void Slide(const std::string& tab, const std::string& caption, float position) {
    auto* slider = Control(tab, caption).GetComponentInChildren<Engine::Slider>();
    ASSERT_NE(slider, nullptr) << caption;
    slider->SetValue(position, true);
    StepFrame();
  }

  /// What an inspector of the tab on display shows.
  std::string Shown(const std::string& tab, const std::string& caption) {
    auto* inspector = dynamic_cast<Halvex::Framework::Debug::DebugInspector*>(&*Panel().FindControl(tab, caption));
    if (inspector == nullptr) throw std::logic_error("no inspector \"" + caption + "\" in " + tab);
    return inspector->ShownValue();
  }
  std::string ShownOption(const std::string& tab, const std::string& caption) {
    auto* dropdown = dynamic_cast<Halvex::Framework::Debug::DebugDropdown*>(Panel().FindControl(tab, caption));
    if (dropdown == nullptr) throw std::logic_error("no dropdown \"" + caption + "\" in " + tab);
    return dropdown->ShownOption();
  }
  std::string Caption(const std::string& tab, const std::string& caption) {
    Engine::Text* text = Panel().FindControl(tab, caption)->CaptionText();
    return text != nullptr ? text->text() : std::string();
  }

  /// The plain engine log lines since the last Clear, in order, without the packages' own
  /// framework lines ("QVR <package> => ...").
  std::vector<std::string> SampleLines() const {
    static const std::regex packageLine("^QVR [A-Za-z]+ => ");
    std::vector<std::string> lines;
    for (const LogEntry& entry : log_.entries()) {
      if (entry.type == Engine::LogType::Log && !std::regex_search(entry.message, packageLine)) {
        lines.push_back(entry.message);
      }
    }
    return lines;
  }
};

}  // namespace Testing
