#pragma once
// The debug panel's entry point. Packages register controls into tabs addressed by slash-
// separated paths ("QVR/Package/Time/State"). In the Release build mode every registration does
// nothing and no canvas is ever made (nor in the other shipped modes), so the debug pages cost only their own set-up; in the
// Development mode the registrations are kept in order and each becomes a live control of the panel
// on the debug canvas, which is made on demand whenever an engine runs.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Canvas.h"
#include "Framework/Package/Core/AppConfig.h"
#include "Framework/Package/Core/BaseManager.h"
#include "Framework/Package/Debug/DebugInputType.h"
#include "Framework/Package/Debug/DebugRegistration.h"

namespace Halvex::Framework::Debug {

class DebugPanel;
class DebugProfiler;
class DebugUI;

class DebugManager : public Core::BaseManager<DebugManager> {
 public:
  DebugManager() = default;

  /// Whether this build shows the panel at all.
  static constexpr bool IsLive() { return kLive; }

  /// Idempotent; every debug page calls it before registering. Outside Release it builds the
  /// canvas, the panel, the profiler and the default tabs.
  void Init();
  bool IsInitialized() const { return _isInitialized; }
  /// Shows or hides the whole debug canvas.
  void Enable(bool val);

  /// Registrations made while the returned scope lives belong to `owner`: its destruction
  /// removes their controls, so no callback outlives the object it reaches into.
  class OwnerScope {
   public:
    OwnerScope(DebugManager& manager, Engine::Ref<Engine::Object> owner);
    ~OwnerScope();
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;

   private:
    DebugManager& manager_;
    Engine::Ref<Engine::Object> previous_;
    bool previousSet_;
  };
  [[nodiscard]] OwnerScope OwnedBy(Engine::Ref<Engine::Object> owner) { return OwnerScope(*this, owner); }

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

  void RemoveTab(const std::string& tab);
  void GoToParentTab();
  void GoToHome();

  /// The live panel; null in the Release build mode and while no engine runs.
  DebugPanel* Panel();
  DebugProfiler* Profiler() const { return profiler_.Get(); }
  Engine::Canvas* Canvas() const { return _canvas.Get(); }

  /// What was registered, in order; always empty in the Release build mode.
  const std::deque<DebugRegistration>& Registrations() const { return registrations_; }
  /// The registrations of one tab, in order.
  std::vector<const DebugRegistration*> RegistrationsIn(const std::string& TabName) const;

 private:
  // Only the Development build mode has a panel; the others ship to players or testers.
  static constexpr bool kLive = Core::AppConfig::BUILD_MODE == Core::BuildMode::Development;

  void Register(DebugRegistration registration);
  /// Makes the canvas and the panel when they are missing and an engine runs, and gives the
  /// new panel a control for every registration so far.
  DebugPanel* EnsurePanel();
  void BuildControl(DebugRegistration& registration);

  Engine::Ref<Engine::Canvas> _canvas;
  Engine::Ref<DebugPanel> _panel;
  Engine::Ref<DebugProfiler> profiler_;
  bool _isInitialized = false;
  bool defaultTabsRegistered_ = false;
  bool building_ = false;
  Engine::Ref<Engine::Object> currentOwner_;
  bool ownerSet_ = false;
  // A deque: a row's callback may start a package whose page registers more rows, and rows
  // already handed out must stay where they are.
  std::deque<DebugRegistration> registrations_;
};

}  // namespace Halvex::Framework::Debug
