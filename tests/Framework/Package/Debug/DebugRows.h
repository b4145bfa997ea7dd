#pragma once
// Reading a tab's rows back through the debug panel's registrations.
#include <gtest/gtest.h>

#include <string>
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

}  // namespace Testing
