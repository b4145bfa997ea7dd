#pragma once
// Sample of the analytics package: starts it, launches, sends sample events and user
// properties, sets a player id and sends each vendor record of the Drelk vendor.
#include <array>
#include <span>

#include "Engine/Core/Behaviour.h"
#include "Framework/Package/Analytic/Item/VendorEvent.h"
#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Analytic {
class AnalyticManager;
}

namespace Halvex::Framework::Analytic::Example {

class AnalyticExample : public Engine::Behaviour {
 public:
  static constexpr const char* TAB = "Example/Analytic";

  enum class TestAnalyic { PANJANG_TEXT_SEKALI_BRO = 0, PENDEK = 1 };

  AnalyticExample() = default;

  void SendTrackEvent();
  void SendUserProperties();
  void SendDefaultEvent();

 protected:
  void Start() override;

 private:
  void InitDebug();

  AnalyticManager* analytic = nullptr;
  Item::VendorEvent defaultEvent = Item::VendorEvent::ScreenViewed;
};

inline constexpr std::array<Core::EnumMember<AnalyticExample::TestAnalyic>, 2> kTestAnalyicMembers = {{
    {"PANJANG_TEXT_SEKALI_BRO", AnalyticExample::TestAnalyic::PANJANG_TEXT_SEKALI_BRO},
    {"PENDEK", AnalyticExample::TestAnalyic::PENDEK},
}};

constexpr std::span<const Core::EnumMember<AnalyticExample::TestAnalyic>> EnumMembers(AnalyticExample::TestAnalyic) {
  return kTestAnalyicMembers;
}

}  // namespace Halvex::Framework::Analytic::Example
