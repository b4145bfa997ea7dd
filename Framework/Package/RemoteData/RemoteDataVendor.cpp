/*
 * Creates the remote-configuration back end for a configured vendor; each call returns a new
 * object that the caller owns.
 */
#include "Framework/Package/RemoteData/RemoteDataVendor.h"

#include "Framework/Package/RemoteData/Implementor/FakeRemoteDataImplementor.h"
#include "Framework/Package/RemoteData/Implementor/FirebaseRemoteDataImplementor.h"

namespace Halvex::Framework::RemoteData {

std::unique_ptr<Implementor::RemoteDataImplementor> RemoteDataVendor::GetVendorIntegrator(Vendor vendor) {
  if (vendor == Vendor::Firebase) return std::make_unique<Implementor::FirebaseRemoteDataImplementor>();
  // Also reached by a number outside the enum, such as 1 cast to Vendor.
  return std::make_unique<Implementor::FakeRemoteDataImplementor>();
}

}  // namespace Halvex::Framework::RemoteData
