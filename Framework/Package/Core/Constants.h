#pragma once
#include <string_view>

namespace Halvex::Framework::Core {

/// Strings shared by the packages.
struct Constants {
  static constexpr std::string_view DEBUG_TAB_ROOT = "QVR/";
  static constexpr std::string_view DEBUG_PACKAGE_ROOT = "QVR/Package/";
  static constexpr std::string_view DEBUG_INTEGRATOR_ROOT = "QVR/Thirdparty/";
  static constexpr std::string_view DEBUG_EXAMPLE_ROOT = "Example/";
  /// Prefix of the framework's analytics event names.
  static constexpr std::string_view ANALYTIC_HEADER = "qvr.";
  /// Prefix of the framework's analytics user-property names.
  static constexpr std::string_view USER_PROPERTIES_HEADER = "qvr.";
};

}  // namespace Halvex::Framework::Core
