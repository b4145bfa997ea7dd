/*
 * Imitates a remote-configuration store: start-up and each fetch wait a fixed time, then report
 * success.
 */
#include "Framework/Package/RemoteData/Implementor/FakeRemoteDataImplementor.h"

#include "Framework/Package/Core/GeneralCoroutine.h"

namespace Halvex::Framework::RemoteData::Implementor {

void FakeRemoteDataImplementor::InitSDK() {
  // The callback captures this object's address, so the object must outlive the wait.
  Core::GeneralCoroutine::WaitForSeconds(INIT_SECONDS, [this] { InitializeSuccess(); }, true);
}

void FakeRemoteDataImplementor::FetchRemoteData() {
  Core::GeneralCoroutine::WaitForSeconds(FETCH_SECONDS, [this] { FetchDataSuccess(); }, true);
}

}  // namespace Halvex::Framework::RemoteData::Implementor
