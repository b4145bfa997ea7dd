#pragma once
// Reading a tab's rows back through the debug panel's registrations, and working them as the
// panel's controls do: through the callbacks each row was registered with.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"

namespace Testing {

inline std::vector<std::string> DebugCaptions(const std::string& tab) {
  std::vector<std::string> captions;
  for (const auto* row : Halvex::Framework::Core::QVR::Debug().RegistrationsIn(tab)) captions.push_back(row->caption);
  return captions;
}

/// The text an inspector shows now.
inline std::string DebugInspect(const std::string& tab, const std::string& caption) {
  for (const auto* row : Halvex::Framework::Core::QVR::Debug().RegistrationsIn(tab)) {
    if (row->caption == caption) return std::get<Halvex::Framework::Debug::DebugInspectorBinding>(row->binding).valueGetter();
  }
  ADD_FAILURE() << "no inspector " << caption << " in " << tab;
  return {};
}

enum class Kind { Button, Inspector, Toggle, Slider, Dropdown, Input, ImageViewer };

struct Row {
  std::string caption;
  Kind kind;
  friend bool operator==(const Row&, const Row&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << '"' << row.caption << "\" kind " << static_cast<int>(row.kind);
  }
};

inline Kind KindOf(const Halvex::Framework::Debug::DebugRegistration& registration) {
  using namespace Halvex::Framework::Debug;
  return std::visit(
      [](const auto& binding) {
        using B = std::decay_t<decltype(binding)>;
        if constexpr (std::is_same_v<B, DebugButtonBinding>) return Kind::Button;
        if constexpr (std::is_same_v<B, DebugInspectorBinding>) return Kind::Inspector;
        if constexpr (std::is_same_v<B, DebugToggleBinding>) return Kind::Toggle;
        if constexpr (std::is_same_v<B, DebugSliderBinding>) return Kind::Slider;
        if constexpr (std::is_same_v<B, DebugDropdownBinding>) return Kind::Dropdown;
        if constexpr (std::is_same_v<B, DebugInputBinding>) return Kind::Input;
        if constexpr (std::is_same_v<B, DebugImageViewerBinding>) return Kind::ImageViewer;
      },
      registration.binding);
}

/// A tab's rows in registration order.
inline std::vector<Row> DebugLayout(const std::string& tab) {
  std::vector<Row> rows;
  for (const auto* registration : Halvex::Framework::Core::QVR::Debug().RegistrationsIn(tab)) {
    rows.push_back({registration->caption, KindOf(*registration)});
  }
  return rows;
}

/// A copy: a row's callback may register another page, which moves the rows. The copy's
/// callbacks share the page's state with the registered ones.
template <class B>
B DebugBinding(const std::string& tab, const std::string& caption) {
  for (const auto* registration : Halvex::Framework::Core::QVR::Debug().RegistrationsIn(tab)) {
    if (registration->caption == caption) return std::get<B>(registration->binding);
  }
  throw std::logic_error("no row \"" + caption + "\" in " + tab);
}

inline void DebugPress(const std::string& tab, const std::string& caption) {
  DebugBinding<Halvex::Framework::Debug::DebugButtonBinding>(tab, caption).onClick();
}

/// The row's choice as a dropdown would make it: the index given to its setter.
inline void DebugChoose(const std::string& tab, const std::string& caption, int index) {
  DebugBinding<Halvex::Framework::Debug::DebugDropdownBinding>(tab, caption).valueSetter(index);
}

/// The options a dropdown shows: its fixed ones, else what its options getter gives.
inline std::vector<std::string> DebugOptions(const std::string& tab, const std::string& caption) {
  const auto binding = DebugBinding<Halvex::Framework::Debug::DebugDropdownBinding>(tab, caption);
  return binding.optionsGetter ? binding.optionsGetter() : binding.options;
}

inline void DebugType(const std::string& tab, const std::string& caption, const std::string& text) {
  DebugBinding<Halvex::Framework::Debug::DebugInputBinding>(tab, caption).valueSetter(text);
}

inline void DebugSwitch(const std::string& tab, const std::string& caption, bool on) {
  DebugBinding<Halvex::Framework::Debug::DebugToggleBinding>(tab, caption).valueSetter(on);
}

}  // namespace Testing
