#include "Framework/Integrator/Facebook/FacebookIntegrator.h"

#include "Framework/Integrator/Facebook/FacebookDebug.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Sdk/SocialNetwork/SocialSdk.h"

namespace Halvex::Framework::Integrator::Facebook {

using ::Sdk::SocialNetwork::SocialSdk;

bool FacebookIntegrator::IsReady() const { return SocialSdk::IsInitialized(); }

void FacebookIntegrator::CallWhenReady(std::function<void()> action) {
  if (IsReady()) {
    action();
    return;
  }
  if (!IsInitialized()) Init();
  Core::GeneralCoroutine::WaitUntilReady([this] { return IsReady(); }, std::move(action));
}

void FacebookIntegrator::InitSDK() {
  // Another part of the application may have started the SDK already; starting it twice
  // would activate the app twice.
  if (SocialSdk::IsInitialized()) return;
  SocialSdk::Init([] {
    SocialSdk::ActivateApp();
    SocialSdk::GetAppLink([](const std::string&) {});
  });
}

void FacebookIntegrator::InitDebug() { FacebookDebug::Init(); }

}  // namespace Halvex::Framework::Integrator::Facebook
