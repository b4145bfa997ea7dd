/*
 * Connects the mobile back end's remote configuration to the steps of the base class. The base
 * calls InitSDK, and the readiness wait reports through InitializeSuccess, which makes the base
 * call FetchRemoteData. Once the fetch settles, the outcome goes back to the base, which on
 * success reads the values through GetRemoteData unless the time limit has passed.
 */
#include "Framework/Package/RemoteData/Implementor/FirebaseRemoteDataImplementor.h"

#include "Framework/Integrator/Firebase/FirebaseIntegrator.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Sdk/MobileBackend/RemoteConfig.h"

namespace Halvex::Framework::RemoteData::Implementor {

namespace {

using ::Halvex::Framework::Integrator::Firebase::FirebaseIntegrator;
using ::Sdk::MobileBackend::LastFetchStatus;
using ::Sdk::MobileBackend::RemoteConfig;

}  // namespace

void FirebaseRemoteDataImplementor::InitSDK() {
  // The condition may be tested after this function has returned; the captured reference stays
  // valid because it names the integrator itself, not a local variable.
  FirebaseIntegrator& backend = FirebaseIntegrator::Instance();
  backend.Init();
  // No failure path: while the gate stays shut only the time limit answers.
  Core::GeneralCoroutine::WaitUntilReady([&backend] { return backend.IsReady(); }, [this] { InitializeSuccess(); });
}

void FirebaseRemoteDataImplementor::FetchRemoteData() {
  RemoteConfig::FetchAsync();
  Core::GeneralCoroutine::WaitUntilReady([] { return RemoteConfig::GetLastFetchStatus() != LastFetchStatus::Pending; },
                                         [this] {
                                           // A settled status other than Success takes the failure
                                           // path.
                                           if (RemoteConfig::GetLastFetchStatus() == LastFetchStatus::Success) {
                                             RemoteConfig::ActivateAsync();
                                             FetchDataSuccess();
                                           } else {
                                             FetchDataFailed();
                                           }
                                         });
}

std::map<std::string, std::string> FirebaseRemoteDataImplementor::GetRemoteData() { return RemoteConfig::AllValues(); }

}  // namespace Halvex::Framework::RemoteData::Implementor
