/*
 * Brings the mobile back end up as a chain: dependency check, anonymous sign-in, then one frame
 * later the ready flag and the message handlers. The SDK's continuations only clear a flag; a
 * coroutine watches that flag and starts the next step. The chain therefore moves on success
 * alone, and the installation id is requested only after the gate has opened.
 */
#include "Framework/Integrator/Firebase/FirebaseIntegrator.h"

#include "Engine/Core/Log.h"
#include "Framework/Integrator/Firebase/FirebaseDebug.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/QVR.h"
#include "Sdk/MobileBackend/DynamicLinks.h"
#include "Sdk/MobileBackend/App.h"
#include "Sdk/MobileBackend/Auth.h"
#include "Sdk/MobileBackend/Installations.h"
#include "Sdk/MobileBackend/Messaging.h"

namespace Halvex::Framework::Integrator::Firebase {

namespace {

namespace Backend = ::Sdk::MobileBackend;
using Core::GeneralCoroutine;

// For the push and link messages; the outcomes of the dependency check and the sign-in go straight
// to Engine::Log.
void FirebaseLog(std::string_view message) { Core::QVR::Log(message); }

}  // namespace

void FirebaseIntegrator::InitSDK() {
  // Set before the check starts, so that the wait below cannot take the flag's initial false for a
  // finished check.
  _isInitializing = true;
  Backend::App::CheckAndFixDependenciesAsync().ContinueWith([this](const Backend::Future<Backend::DependencyStatus>& task) {
    const Backend::DependencyStatus status = task.Result();
    // Only Available clears the flag. Any other outcome falls through to the error line, and the
    // wait below never gets to FinishInitialize.
    if (!task.IsFaulted() && !task.IsCanceled() && status == Backend::DependencyStatus::Available) {
      _isInitializing = false;
      return;
    }
    // Written in every build: without the back end, cloud save, remote configuration and push
    // notifications stay idle for the whole run, and this line is the only trace of why.
    Engine::Log::Error("Could not resolve all Firebase dependencies: " +
                       std::string(Backend::DependencyStatusName(status)));
  });
  GeneralCoroutine::WaitUntilReady([this] { return !_isInitializing; }, [this] { FinishInitialize(); });
}

void FirebaseIntegrator::InitDebug() { FirebaseDebug::Init(); }

void FirebaseIntegrator::FinishInitialize() {
  // Raised before the request for the same reason as in InitSDK: the wait below passes as soon as
  // it finds the flag false.
  _isAnonymousAuthProcess = true;
  Backend::Auth::SignInAnonymouslyAsync().ContinueWith([this](const Backend::Future<Backend::User>& task) {
    // Both early returns leave the flag set, so FinishAnonymousAuth is not reached and IsReady
    // stays false.
    if (task.IsCanceled()) {
      Engine::Log::Error("SignInAnonymouslyAsync was canceled.");
      return;
    }
    if (task.IsFaulted()) {
      Engine::Log::Error("SignInAnonymouslyAsync encountered an error: " + task.ErrorMessage());
      return;
    }
    Engine::Log::Info("User signed in successfully: " + task.Result().DisplayName + " (" + task.Result().UserId + ")");
    _isAnonymousAuthProcess = false;
  });
  GeneralCoroutine::WaitUntilReady([this] { return !_isAnonymousAuthProcess; }, [this] { FinishAnonymousAuth(); });
}

void FirebaseIntegrator::FinishAnonymousAuth() {
  GeneralCoroutine::CallNextFrame([this] {
    // The flag and the four calls below belong to one callback, so code that looks at IsReady in a
    // later frame finds the handlers already added.
    _isReady = true;
    InitToken();
    InitDynamicLink();
    InitMessageReceivedHandler();
    InitInstallations();
  });
}

void FirebaseIntegrator::InitToken() {
  tokenSubscription_ = Backend::Messaging::TokenReceived().Add([this](const std::string& token) {
    // Each new token overwrites the previous one, so a user that keeps a copy has to ask Token()
    // again.
    _token = token;
    // The token identifies the device to the push service, so only its arrival is logged.
    FirebaseLog("Received Registration Token");
  });
}

void FirebaseIntegrator::InitDynamicLink() {
  dynamicLinkSubscription_ = Backend::DynamicLinks::DynamicLinkReceived().Add(
      [](const std::string& link) { FirebaseLog("Received dynamic link " + link); });
}

void FirebaseIntegrator::InitMessageReceivedHandler() {
  messageSubscription_ = Backend::Messaging::MessageReceived().Add([](const Backend::Message& message) {
    FirebaseLog("Cloud Message Accepted");
    // The key-value data is optional; without it only the arrival and the sender are logged.
    if (message.Data) {
      for (const auto& [key, value] : *message.Data) FirebaseLog("Message.Keys : " + key + ", Value : " + value);
    }
    FirebaseLog("e.Message.From " + message.From);
  });
}

void FirebaseIntegrator::InitInstallations() {
  // A failed request leaves the id empty; nothing depends on it but the debug tab.
  Backend::Installations::GetIdAsync().ContinueWith([this](const Backend::Future<std::string>& task) {
    if (task.Status() == Backend::TaskStatus::Completed) _instanceID = task.Result();
  });
}

}  // namespace Halvex::Framework::Integrator::Firebase
