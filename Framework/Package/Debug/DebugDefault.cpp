/*
 * Registers the panel's built-in rows with the debug manager, one method per tab. Nearly all rows
 * are getters that the row's control calls again at each refresh, so a value is fetched when
 * displayed and not stored here. The small functions at the top turn engine values into the text
 * those getters return. Init is meant to run once, which DebugManager::Init ensures with a flag,
 * because the manager does not look for duplicates and a second run would register the rows again.
 */
#include "Framework/Package/Debug/DebugDefault.h"

#include <cstdio>

#include "Engine/Core/Application.h"
#include "Engine/Core/Screen.h"
#include "Engine/Device/DeviceBridge.h"
#include "Engine/Input/Input.h"
#include "Framework/Package/Core/AppConfig.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Debug/DebugPluginIntegrator.h"

namespace Halvex::Framework::Debug {

namespace {

using Core::StringFormat;

std::string Decimal(float value) {
  // snprintf stops at the buffer's size, so a very large number is cut short rather than written
  // past the end.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
  return buffer;
}

// Leaving out a default case lets the compiler warn when a new mode has no name here.
std::string BuildModeName(Core::BuildMode mode) {
  switch (mode) {
    case Core::BuildMode::Development: return "Development";
    case Core::BuildMode::Release: return "Release";
    case Core::BuildMode::ReleaseTest: return "ReleaseTest";
    case Core::BuildMode::Showcase: return "Showcase";
  }
  // Reached only for a value outside the four named modes, which then shows as its number.
  return StringFormat::ToText(static_cast<int>(mode));
}

std::string EnvironmentName(Core::Environment environment) {
  // Any environment other than Production reads as "Sandbox".
  return environment == Core::Environment::Production ? "Production" : "Sandbox";
}

/// The language of a lower-case code, as a system reports its language's name.
std::string LanguageName(const std::string& code) {
  // The comparison is case-sensitive: "EN" would give "Unknown".
  if (code == "id") return "Indonesian";
  if (code == "en") return "English";
  return "Unknown";
}

std::string Reachability() {
  const Engine::NetworkStatus network = Engine::DeviceBridge::ActiveNetwork();
  // Either sign of no network is enough, so a connected status whose kind is None also counts as
  // not reachable.
  if (!network.connected || network.kind == Engine::NetworkKind::None) return "NotReachable";
  if (network.kind == Engine::NetworkKind::Mobile) return "ReachableViaCarrierDataNetwork";
  // Every connected kind other than Mobile ends here, not just Wi-Fi.
  return "ReachableViaLocalAreaNetwork";
}

// A width of 1080 and a height of 1920 give "1080 x 1920".
std::string Size(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

}  // namespace

// The call order is the order in which the rows are registered.
void DebugDefault::Init() {
  InitDefault();
  InitAppData();
  InitAppConfig();
  InitDeviceData();
  InitScreenData();
}

void DebugDefault::InitDefault() {
  DebugManager& debug = Core::QVR::Debug();
  debug.AddButton("Show Console", DEFAULT_TAB, [] { DebugPluginIntegrator::ShowConsole(true); });
  // The capture binds to the manager itself, not to the local name, so it stays valid after this
  // method returns, as long as the manager lives. The action deactivates the whole debug canvas,
  // this button included.
  debug.AddButton("Disable Debug", DEFAULT_TAB, [&debug] { debug.Enable(false); });
}

void DebugDefault::InitAppData() {
  DebugManager& debug = Core::QVR::Debug();
  debug.AddInspector("Engine Version", APP_DATA_TAB, [] { return std::string(ENGINE_VERSION); });
  debug.AddInspector("Target Framerate", APP_DATA_TAB,
                     [] { return std::to_string(Engine::Application::TargetFrameRate()); });
  // The toggle keeps no setting of its own: it reads and writes the engine's input flag, so a
  // change made elsewhere shows up too.
  debug.AddToggle(
      "Enable Multitouch", APP_DATA_TAB, [] { return Engine::Input::MultiTouchEnabled(); },
      [](bool value) { Engine::Input::SetMultiTouchEnabled(value); });
}

void DebugDefault::InitAppConfig() {
  DebugManager& debug = Core::QVR::Debug();
  const Core::AppConfig* config = Core::AppConfig::Instance();
  // A pointer into the config, copied into the three getters below, so the config must outlive
  // these rows. It is taken once: if there is no config at this moment, those rows stay empty.
  const Core::GameVersion* version = config != nullptr ? &config->version : nullptr;
  // Build mode and environment are reached through the class, so these two rows work without a
  // config instance.
  debug.AddInspector("Build Mode", APP_CONFIG_TAB, [] { return BuildModeName(Core::AppConfig::BUILD_MODE); });
  debug.AddInspector("Environment", APP_CONFIG_TAB, [] { return EnvironmentName(Core::AppConfig::ENVIRONMENT); });
  debug.AddInspector("Build Version", APP_CONFIG_TAB,
                     [version] { return version != nullptr ? version->buildVersion : std::string(); });
  debug.AddInspector("App Version", APP_CONFIG_TAB,
                     [version] { return version != nullptr ? version->appVersion : std::string(); });
  debug.AddInspector("Version Code", APP_CONFIG_TAB,
                     [version] { return version != nullptr ? std::to_string(version->versionCode) : std::string(); });
}

void DebugDefault::InitDeviceData() {
  DebugManager& debug = Core::QVR::Debug();
  debug.AddInspector("Unique Identifier", DEVICE_TAB, [] { return Engine::DeviceBridge::DeviceId(); });
  debug.AddInspector("Device Model", DEVICE_TAB, [] { return Engine::DeviceBridge::Info().deviceModel; });
  debug.AddInspector("OS version", DEVICE_TAB, [] { return Engine::DeviceBridge::Info().operatingSystem; });
  debug.AddInspector("Processor Type", DEVICE_TAB, [] { return Engine::DeviceBridge::Info().processorType; });
  // The number appears as the bridge reports it, with no unit added.
  debug.AddInspector("RAM Size", DEVICE_TAB,
                     [] { return std::to_string(Engine::DeviceBridge::Info().systemMemorySize); });
  // Only the language part of the locale is used; the region has no influence on the name.
  debug.AddInspector("System Language", DEVICE_TAB,
                     [] { return LanguageName(Engine::DeviceBridge::Locale().language); });
  debug.AddInspector("Network Reachability", DEVICE_TAB, [] { return Reachability(); });
}

void DebugDefault::InitScreenData() {
  DebugManager& debug = Core::QVR::Debug();
  // Width and height are asked for at each read, so the row follows a resize or a rotation.
  debug.AddInspector("Pixel", SCREEN_TAB, [] { return Size(Engine::Screen::Width(), Engine::Screen::Height()); });
  debug.AddInspector("Resolution", SCREEN_TAB,
                     [] { return Size(Engine::Screen::Width(), Engine::Screen::Height()); });
  // The window reports no density and never runs full screen.
  debug.AddInspector("DPI", SCREEN_TAB, [] { return std::string("0"); });
  debug.AddInspector("Is FullScreen", SCREEN_TAB, [] { return std::string("False"); });
  // The whole window counts as the safe area, so this shows the same size as the rows above,
  // formatted from floats.
  debug.AddInspector("Safe Area", SCREEN_TAB, [] {
    return StringFormat::ToText(static_cast<float>(Engine::Screen::Width())) + " x " +
           StringFormat::ToText(static_cast<float>(Engine::Screen::Height()));
  });
  // Captions count from 1 and touch indexes from 0, so "Touch 1" reads index 0.
  debug.AddInspector("Touch 1", SCREEN_TAB, [] { return GetTouchPoint(0); });
  debug.AddInspector("Touch 2", SCREEN_TAB, [] { return GetTouchPoint(1); });
  debug.AddInspector("Touch 3", SCREEN_TAB, [] { return GetTouchPoint(2); });
}

std::string DebugDefault::GetTouchPoint(int index) {
  // The count is checked before the touch is fetched. Index 1 needs two touches: with one down, 1
  // < 2 holds and the row is empty.
  if (index < 0 || Engine::Input::TouchCount() < index + 1) return {};
  const Engine::Vector2 position = Engine::Input::GetTouch(index).position;
  // A touch at x 12 and y 34.5 gives "(12.00, 34.50)".
  return "(" + Decimal(position.x) + ", " + Decimal(position.y) + ")";
}

}  // namespace Halvex::Framework::Debug
