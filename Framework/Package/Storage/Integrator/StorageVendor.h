#pragma once
#include <array>
#include <memory>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Storage::Integrator {

class StorageIntegrator;

/// The cloud store vendors the package can front.
enum class Vendor {
  Firebase = 0,
};

inline constexpr std::array<Core::EnumMember<Vendor>, 1> kVendorMembers = {{{"Firebase", Vendor::Firebase}}};

constexpr std::span<const Core::EnumMember<Vendor>> EnumMembers(Vendor) { return kVendorMembers; }

class StorageVendor {
 public:
  /// A new cloud store back end for Firebase; a new simulated store for any other value.
  static std::unique_ptr<StorageIntegrator> GetVendorIntegrator(Vendor vendor);
};

}  // namespace Halvex::Framework::Storage::Integrator
