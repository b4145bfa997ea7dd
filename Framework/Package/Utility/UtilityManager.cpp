/*
 * Builds the address of the application's store page from the package name in the app
 * configuration and has the engine open it. The name is percent-encoded byte by byte before it
 * joins the query.
 */
#include "Framework/Package/Utility/UtilityManager.h"

#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Framework/Package/Core/AppConfig.h"

namespace Halvex::Framework::Utility {

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// The id comes from an asset; escaping keeps a stray character from changing the address.
std::string EncodeQueryValue(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(value.size());
  for (const char ch : value) {
    // Plain char may be signed; without the cast a byte above 0x7F could shift to a negative index
    // into kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      encoded += ch;
    } else {
      encoded += '%';
      // High four bits first, then the low four: '/' is 0x2F, so the digits are 2 and F and the
      // output is "%2F".
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0x0F];
    }
  }
  return encoded;
}

}  // namespace

void UtilityManager::VisitAppStore() {
  const Core::AppConfig* config = Core::AppConfig::Instance();
  if (config == nullptr || config->android.packageName.empty()) {
    Engine::Log::Error("UtilityManager: cannot open the store page, the application id (AppConfig android.packageName) is not set");
    return;
  }
  Engine::Application::OpenURL(std::string(STORE_DETAILS_ADDRESS) + "?id=" + EncodeQueryValue(config->android.packageName));
}

}  // namespace Halvex::Framework::Utility
