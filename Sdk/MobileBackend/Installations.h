#pragma once
// The mobile back end's installation id: one id per installation of the application.
#include <string>

#include "Sdk/MobileBackend/Future.h"

namespace Sdk::MobileBackend {

class Installations {
 public:
  static Future<std::string> GetIdAsync();

  // Scripting.
  static void SetFails(bool fails);
  /// Back to requests that succeed at once.
  static void Reset();
};

}  // namespace Sdk::MobileBackend
