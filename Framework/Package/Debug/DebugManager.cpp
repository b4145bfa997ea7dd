#include "Framework/Package/Debug/DebugManager.h"

#include <utility>

#include "Framework/Package/Core/AppConfig.h"

namespace Halvex::Framework::Debug {

namespace {
// Release builds register nothing at all; the callbacks a page made are simply dropped.
constexpr bool kPanelLive = Core::AppConfig::BUILD_MODE != Core::BuildMode::Release;
}  // namespace

void DebugManager::Init() {
  if (_isInitialized) return;
  _isInitialized = true;
}

void DebugManager::Register(DebugRegistration registration) {
  if constexpr (kPanelLive) {
    registrations_.push_back(std::move(registration));
  } else {
    (void)registration;
  }
}

void DebugManager::AddButton(const std::string& Caption, const std::string& TabName,
                             std::function<void()> OnClickCallback) {
  Register({Caption, TabName, DebugButtonBinding{std::move(OnClickCallback)}});
}

void DebugManager::AddInspector(const std::string& Caption, const std::string& TabName,
                                std::function<std::string()> ValueGetter) {
  Register({Caption, TabName, DebugInspectorBinding{std::move(ValueGetter)}});
}

void DebugManager::AddToggle(const std::string& Caption, const std::string& TabName, std::function<bool()> ValueGetter,
                             std::function<void(bool)> ValueSetter) {
  Register({Caption, TabName, DebugToggleBinding{std::move(ValueGetter), std::move(ValueSetter)}});
}

void DebugManager::AddSlider(const std::string& Caption, const std::string& TabName, std::function<float()> ValueGetter,
                             std::function<void(float)> ValueSetter, float MinValue, float MaxValue) {
  Register({Caption, TabName, DebugSliderBinding{std::move(ValueGetter), std::move(ValueSetter), MinValue, MaxValue}});
}

void DebugManager::AddDropdown(const std::string& Caption, const std::string& TabName, std::function<int()> ValueGetter,
                               std::function<void(int)> ValueSetter, std::vector<std::string> Options,
                               std::function<std::vector<std::string>()> OptionsGetter) {
  // Fixed options win; a getter is kept only when there are none.
  if (!Options.empty()) OptionsGetter = nullptr;
  Register({Caption, TabName,
            DebugDropdownBinding{std::move(ValueGetter), std::move(ValueSetter), std::move(Options),
                                 std::move(OptionsGetter)}});
}

void DebugManager::AddInput(const std::string& Caption, const std::string& TabName,
                            std::function<std::string()> ValueGetter,
                            std::function<void(const std::string&)> ValueSetter, DebugInputType InputType) {
  Register({Caption, TabName, DebugInputBinding{std::move(ValueGetter), std::move(ValueSetter), InputType}});
}

void DebugManager::AddImageViewer(const std::string& Caption, const std::string& TabName,
                                  std::function<const Engine::Sprite*()> ValueGetter) {
  Register({Caption, TabName, DebugImageViewerBinding{std::move(ValueGetter)}});
}

std::vector<const DebugRegistration*> DebugManager::RegistrationsIn(const std::string& TabName) const {
  std::vector<const DebugRegistration*> inTab;
  for (const DebugRegistration& registration : registrations_) {
    if (registration.tabName == TabName) inTab.push_back(&registration);
  }
  return inTab;
}

}  // namespace Halvex::Framework::Debug
