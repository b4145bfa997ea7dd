/*
 * Lists processor architectures together with the name table that the lookups in EnumMember.h
 * search.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Core {

/// Build architecture; nothing at run time reads it.
enum class DeviceType {
  ARMv7 = 0,
  ARM64 = 1,
  BothARM = 2,
  X86 = 3,
};

inline constexpr std::array<EnumMember<DeviceType>, 4> kDeviceTypeMembers = {{
    {"ARMv7", DeviceType::ARMv7},
    {"ARM64", DeviceType::ARM64},
    {"BothARM", DeviceType::BothARM},
    {"X86", DeviceType::X86},
}};

// Found by argument-dependent lookup; the parameter only selects the overload and its value is
// ignored.
constexpr std::span<const EnumMember<DeviceType>> EnumMembers(DeviceType) { return kDeviceTypeMembers; }

}  // namespace Halvex::Framework::Core
