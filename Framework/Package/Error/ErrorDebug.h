#pragma once

namespace Halvex::Framework::Error {

class ErrorProgress;

/// The error package's page of the debug panel, "QVR/Package/Error".
class ErrorDebug {
 public:
  static constexpr const char* TAB = "QVR/Package/Error";

  /// A toggle for automatic detection, a button that raises an error, and the record's count.
  /// The panel shows nothing in Release builds.
  void Init(const ErrorProgress* progress);
};

}  // namespace Halvex::Framework::Error
