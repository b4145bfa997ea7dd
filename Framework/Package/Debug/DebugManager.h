#pragma once
// The debug panel's entry point. Packages register controls into tabs addressed by slash-
// separated paths ("QVR/Package/Time/State"). In the Release build mode every registration does
// nothing, so the debug pages cost only their own set-up; in the other modes the registrations
// are kept in order for the panel.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Framework/Package/Core/BaseManager.h"
#include "Framework/Package/Debug/DebugInputType.h"
#include "Framework/Package/Debug/DebugRegistration.h"

namespace Halvex::Framework::Debug {

class DebugManager : public Core::BaseManager<DebugManager> {
 public:
  DebugManager() = default;

  /// Idempotent; every debug page calls it before registering.
  void Init();
  bool IsInitialized() const { return _isInitialized; }

  void AddButton(const std::string& Caption, const std::string& TabName, std::function<void()> OnClickCallback);
  /// A read-only row showing the getter's text, refreshed while its tab is on display.
  void AddInspector(const std::string& Caption, const std::string& TabName, std::function<std::string()> ValueGetter);
  void AddToggle(const std::string& Caption, const std::string& TabName, std::function<bool()> ValueGetter,
                 std::function<void(bool)> ValueSetter);
  void AddSlider(const std::string& Caption, const std::string& TabName, std::function<float()> ValueGetter,
                 std::function<void(float)> ValueSetter, float MinValue, float MaxValue);
  /// Fixed `Options`, or an `OptionsGetter` asked while the tab is on display (the other left empty).
  void AddDropdown(const std::string& Caption, const std::string& TabName, std::function<int()> ValueGetter,
                   std::function<void(int)> ValueSetter, std::vector<std::string> Options,
                   std::function<std::vector<std::string>()> OptionsGetter = {});
  void AddInput(const std::string& Caption, const std::string& TabName, std::function<std::string()> ValueGetter,
                std::function<void(const std::string&)> ValueSetter, DebugInputType InputType);
  void AddImageViewer(const std::string& Caption, const std::string& TabName,
                      std::function<const Engine::Sprite*()> ValueGetter);

  /// What was registered, in order; always empty in the Release build mode.
  const std::deque<DebugRegistration>& Registrations() const { return registrations_; }
  /// The registrations of one tab, in order.
  std::vector<const DebugRegistration*> RegistrationsIn(const std::string& TabName) const;

 private:
  void Register(DebugRegistration registration);

  bool _isInitialized = false;
  // A deque: a row's callback may start a package whose page registers more rows, and rows
  // already handed out must stay where they are.
  std::deque<DebugRegistration> registrations_;
};

}  // namespace Halvex::Framework::Debug
