/*
 * Records debug controls as data and turns them into widgets once a panel can exist. Each Add
 * method packs its callbacks into a registration, and Register stores it and either builds its
 * control at once or leaves it to EnsurePanel, which makes the canvas, panel and profiler and then
 * goes through the stored records. Built controls call back into their records through pointers,
 * so a record must stay at its address while its control lives. When kLive is false, registrations
 * are dropped and no panel is made.
 */
#include "Framework/Package/Debug/DebugManager.h"

#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Framework/Package/Debug/DebugButton.h"
#include "Framework/Package/Debug/DebugDefault.h"
#include "Framework/Package/Debug/DebugDropdown.h"
#include "Framework/Package/Debug/DebugFactory.h"
#include "Framework/Package/Debug/DebugImageViewer.h"
#include "Framework/Package/Debug/DebugInput.h"
#include "Framework/Package/Debug/DebugInspector.h"
#include "Framework/Package/Debug/DebugPanel.h"
#include "Framework/Package/Debug/DebugPluginIntegrator.h"
#include "Framework/Package/Debug/DebugProfiler.h"
#include "Framework/Package/Debug/DebugSlider.h"
#include "Framework/Package/Debug/DebugToggle.h"

namespace Halvex::Framework::Debug {

namespace {

/// A callback that calls through the registration, so the panel's control and the record
/// share one callable (and whatever state it keeps); empty when the record's is.
template <class B, auto Member>
auto Through(const DebugRegistration& registration) {
  using F = std::remove_cvref_t<decltype(std::declval<B&>().*Member)>;
  // B must be the alternative the record holds; std::get throws for any other.
  const F& callback = std::get<B>(registration.binding).*Member;
  // An empty callback stays empty, so the controls' own tests for a missing getter or setter still
  // work. Wrapped, it would look present and throw when called.
  if (!callback) return F();
  // The lambda keeps this pointer, so moving or erasing the record would leave the control calling
  // through a dangling one.
  const DebugRegistration* record = &registration;
  return F([record](auto&&... args) { return (std::get<B>(record->binding).*Member)(std::forward<decltype(args)>(args)...); });
}

std::string VersionText() {
  const Core::AppConfig* config = Core::AppConfig::Instance();
  return config != nullptr ? config->version.buildVersion : std::string();
}

}  // namespace

// Saves the outer owner so that scopes can nest; they must end in reverse order for the right one
// to come back. The flag is separate from the reference, so a scope with an empty owner still
// marks its registrations as owned.
DebugManager::OwnerScope::OwnerScope(DebugManager& manager, Engine::Ref<Engine::Object> owner)
    : manager_(manager), previous_(manager.currentOwner_), previousSet_(manager.ownerSet_) {
  manager.currentOwner_ = owner;
  manager.ownerSet_ = true;
}

DebugManager::OwnerScope::~OwnerScope() {
  manager_.currentOwner_ = previous_;
  manager_.ownerSet_ = previousSet_;
}

void DebugManager::Init() {
  if (!_isInitialized) _isInitialized = true;
  if constexpr (kLive) {
    // May return null when no engine runs. The default tabs are registered regardless, and their
    // controls are built with the first panel.
    EnsurePanel();
    if (!defaultTabsRegistered_) {
      // Set before the two calls, so that an Init entered again from inside them does not register
      // the tabs twice.
      defaultTabsRegistered_ = true;
      DebugDefault::Init();
      DebugPluginIntegrator::Init();
    }
  }
}

void DebugManager::Enable(bool val) {
  // Before a panel has been made there is no canvas, and the call has no effect and is not
  // remembered.
  Engine::Canvas* canvas = _canvas.Get();
  if (canvas == nullptr) return;
  if constexpr (kLive) {
    canvas->gameObject().SetActive(val);
  } else {
    // Without kLive the canvas stays off whatever `val` says.
    canvas->gameObject().SetActive(false);
  }
}

DebugPanel* DebugManager::Panel() {
  // Unlike RemoveTab and the navigation calls, asking for the panel creates it when it can be
  // created.
  if constexpr (!kLive) return nullptr;
  return EnsurePanel();
}

DebugPanel* DebugManager::EnsurePanel() {
  if constexpr (!kLive) return nullptr;
  if (DebugPanel* panel = _panel.Get()) return panel;
  // A registration made from a control's own construction must not build a second panel.
  if (building_ || Engine::Runtime::TryCurrent() == nullptr) return nullptr;
  // Raised before the first object is created and lowered after the last pending control. In
  // between, Register only stores its record, and the loop below picks it up.
  building_ = true;
  Engine::Canvas& canvas = DebugFactory::CreateCanvas();
  _canvas = &canvas;
  DebugPanel& panel = DebugFactory::CreatePanel(&canvas.transform());
  // Set only after CreatePanel has returned. A registration made during that call finds no panel,
  // and the building flag turns it away from making another.
  _panel = &panel;
  // It sits under the same canvas as the panel, so Enable switches both together.
  profiler_ = &DebugFactory::CreateProfiler(&canvas.transform(), VersionText());
  // Registrations made while no engine ran get their controls now.
  // By index: a control's first refresh may start a package whose page registers more.
  for (std::size_t i = 0; i < registrations_.size(); ++i) {
    // The size is read again on each turn: with 3 records pending, a fourth added while the first
    // is being built raises it to 4 and is reached in this same pass. Records whose owner has gone
    // get no control.
    if (!registrations_[i].Orphaned() && !registrations_[i].built) BuildControl(registrations_[i]);
  }
  building_ = false;
  return &panel;
}

void DebugManager::Register(DebugRegistration registration) {
  if constexpr (kLive) {
    // The owner is noted now because the control may be built much later, when the scope has
    // ended.
    if (ownerSet_) {
      registration.owner = currentOwner_;
      registration.owned = true;
    }
    registrations_.push_back(std::move(registration));
    // A panel made now builds every pending registration, this one included; one being made
    // already will reach it in its own pass.
    if (_panel && !building_) {
      // Builds from the stored record, not from the parameter, because the control keeps a pointer
      // to what it is built from.
      BuildControl(registrations_.back());
    } else {
      EnsurePanel();
    }
  } else {
    (void)registration;
  }
}

// The reference is used after the control's Init, whose first read may register more controls.
// Adding a record must therefore not move the existing ones.
void DebugManager::BuildControl(DebugRegistration& registration) {
  DebugPanel* panel = _panel.Get();
  if (panel == nullptr) return;
  // Marked before any widget is made, so a pass that starts during construction does not build
  // this record again.
  registration.built = true;
  Engine::Transform* parent = &panel->transform();
  const std::string& caption = registration.caption;
  DebugUI* control = nullptr;
  // The case numbers are the positions of the binding types in the variant. A new or moved type
  // needs its case changed to match: a wrong pairing makes std::get throw, and an unlisted
  // position reaches the default and gets no control.
  switch (registration.binding.index()) {
    case 0: {
      auto& button = DebugFactory::CreateFromTemplate<DebugButton>(parent);
      button.Init(caption, Through<DebugButtonBinding, &DebugButtonBinding::onClick>(registration));
      control = &button;
      break;
    }
    case 1: {
      auto& inspector = DebugFactory::CreateFromTemplate<DebugInspector>(parent);
      inspector.Init(caption, Through<DebugInspectorBinding, &DebugInspectorBinding::valueGetter>(registration));
      control = &inspector;
      break;
    }
    case 2: {
      auto& toggle = DebugFactory::CreateFromTemplate<DebugToggle>(parent);
      toggle.Init(caption, Through<DebugToggleBinding, &DebugToggleBinding::valueGetter>(registration),
                  Through<DebugToggleBinding, &DebugToggleBinding::valueSetter>(registration));
      control = &toggle;
      break;
    }
    case 3: {
      // The range is copied into the slider now, while the getter and setter keep going through
      // the record.
      const auto& binding = std::get<DebugSliderBinding>(registration.binding);
      auto& slider = DebugFactory::CreateFromTemplate<DebugSlider>(parent);
      slider.Init(caption, Through<DebugSliderBinding, &DebugSliderBinding::valueGetter>(registration),
                  Through<DebugSliderBinding, &DebugSliderBinding::valueSetter>(registration), binding.minValue,
                  binding.maxValue);
      control = &slider;
      break;
    }
    case 4: {
      // The option list is copied and the record keeps its own; only the options getter can change
      // the choices later.
      const auto& binding = std::get<DebugDropdownBinding>(registration.binding);
      auto& dropdown = DebugFactory::CreateFromTemplate<DebugDropdown>(parent);
      dropdown.Init(caption, Through<DebugDropdownBinding, &DebugDropdownBinding::valueGetter>(registration),
                    Through<DebugDropdownBinding, &DebugDropdownBinding::valueSetter>(registration), binding.options,
                    Through<DebugDropdownBinding, &DebugDropdownBinding::optionsGetter>(registration));
      control = &dropdown;
      break;
    }
    case 5: {
      const auto& binding = std::get<DebugInputBinding>(registration.binding);
      auto& input = DebugFactory::CreateFromTemplate<DebugInput>(parent);
      input.Init(caption, Through<DebugInputBinding, &DebugInputBinding::valueGetter>(registration),
                 Through<DebugInputBinding, &DebugInputBinding::valueSetter>(registration), binding.inputType);
      control = &input;
      break;
    }
    case 6: {
      auto& viewer = DebugFactory::CreateFromTemplate<DebugImageViewer>(parent);
      viewer.Init(caption, Through<DebugImageViewerBinding, &DebugImageViewerBinding::valueGetter>(registration));
      control = &viewer;
      break;
    }
    default:
      return;
  }
  // Records made outside an owner scope skip this, so their controls are not tied to the life of
  // another object.
  if (registration.owned) control->SetOwner(registration.owner);
  // The control joins its tab last, once its callbacks and owner are in place.
  panel->AddDebugUI(*control, registration.tabName);
}

// Acts on the panel alone. The records stay, so RegistrationsIn can still list the tab's controls.
void DebugManager::RemoveTab(const std::string& tab) {
  if constexpr (kLive) {
    if (DebugPanel* panel = _panel.Get()) panel->DeleteTab(tab);
  }
}

void DebugManager::GoToParentTab() {
  if constexpr (kLive) {
    if (DebugPanel* panel = _panel.Get()) panel->GoToParentTab();
  }
}

void DebugManager::GoToHome() {
  if constexpr (kLive) {
    if (DebugPanel* panel = _panel.Get()) panel->GoToHome();
  }
}

void DebugManager::AddButton(const std::string& Caption, const std::string& TabName,
                             std::function<void()> OnClickCallback) {
  // Owner fields are not filled in here or in the other Add methods; Register sets them from the
  // active scope.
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

// Gives records in registration order, built or not. The pointers lead into the manager's own
// storage and last only as long as the records do.
std::vector<const DebugRegistration*> DebugManager::RegistrationsIn(const std::string& TabName) const {
  std::vector<const DebugRegistration*> inTab;
  for (const DebugRegistration& registration : registrations_) {
    // The tab name must match in full: asking for "QVR/Core" does not return rows of
    // "QVR/Core/Device".
    if (registration.tabName == TabName && !registration.Orphaned()) inTab.push_back(&registration);
  }
  return inTab;
}

}  // namespace Halvex::Framework::Debug
