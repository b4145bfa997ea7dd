#pragma once
#include <memory>

#include "Framework/Package/RemoteData/Implementor/RemoteDataImplementor.h"
#include "Framework/Package/RemoteData/Vendor.h"

namespace Halvex::Framework::RemoteData {

class RemoteDataVendor {
 public:
  RemoteDataVendor() = delete;

  /// The mobile back end for Firebase, the simulated back end for any other value.
  static std::unique_ptr<Implementor::RemoteDataImplementor> GetVendorIntegrator(Vendor vendor);
};

}  // namespace Halvex::Framework::RemoteData
