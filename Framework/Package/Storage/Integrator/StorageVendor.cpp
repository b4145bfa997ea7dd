/*
 * Turns a vendor value into a newly allocated back end owned by the caller; a value without a back
 * end of its own gets the simulated store, never null.
 */
#include "Framework/Package/Storage/Integrator/StorageVendor.h"

#include "Framework/Package/Storage/Integrator/FakeStorageIntegrator.h"
#include "Framework/Package/Storage/Integrator/FirebaseStorageIntegrator.h"

namespace Halvex::Framework::Storage::Integrator {

std::unique_ptr<StorageIntegrator> StorageVendor::GetVendorIntegrator(Vendor vendor) {
  if (vendor == Vendor::Firebase) return std::make_unique<FirebaseStorageIntegrator>();
  return std::make_unique<FakeStorageIntegrator>();
}

}  // namespace Halvex::Framework::Storage::Integrator
