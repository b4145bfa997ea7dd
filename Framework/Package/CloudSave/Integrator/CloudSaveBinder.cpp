/*
 * Decides whether an account kind can be used now and builds the path of its copy. GetBinder
 * creates the binder for a kind, IsBindAvailable combines the login with a check of the id, and
 * GetFilePath joins folder and id. GetFilePath does not check the id itself, so IsBindAvailable
 * has to be asked first.
 */
#include "Framework/Package/CloudSave/Integrator/CloudSaveBinder.h"

#include "Engine/Core/Log.h"
#include "Engine/Device/DeviceBridge.h"
#include "Framework/Package/Account/AccountManager.h"
#include "Framework/Package/Core/QVR.h"

namespace Halvex::Framework::CloudSave::Integrator {

namespace {

using Account::Vendor;
using Core::QVR;

constexpr std::size_t kMaxAccountIdLength = 128;

}  // namespace

std::string CloudSaveBinder::GetFilePath() { return GetBindTargetName() + "/" + GetBindAccountID() + ".json"; }

std::unique_ptr<CloudSaveBinder> CloudSaveBinder::GetBinder(CloudSaveBind bind) {
  switch (bind) {
    case CloudSaveBind::BindToDevice: return std::make_unique<DeviceBinder>();
    case CloudSaveBind::BindToGooglePlay: return std::make_unique<GooglePlayBinder>();
    case CloudSaveBind::BindToFacebook: return std::make_unique<FacebookBinder>();
    case CloudSaveBind::BindToHalvex: return std::make_unique<HalvexBinder>();
  }
  return nullptr;
}

bool CloudSaveBinder::IsSafeAccountId(std::string_view accountId) {
  if (accountId.empty() || accountId.size() > kMaxAccountIdLength) return false;
  // Both consist of permitted characters and would pass the loop below, so they need their own
  // test.
  if (accountId == "." || accountId == "..") return false;
  for (const char c : accountId) {
    // Explicit ASCII ranges keep the result independent of the locale; "user_01" passes, while
    // "a/b" fails at the slash, which would add a folder to the path.
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && c != '.' && c != '_' && c != '-') return false;
  }
  return true;
}

bool CloudSaveBinder::HasSafeAccountId() {
  const std::string id = GetBindAccountID();
  if (IsSafeAccountId(id)) return true;
  // Availability is asked again and again, so the last refused id is remembered to keep the log
  // short. A new binder starts with an empty refusedId_, so an empty id is then refused without a
  // log line.
  if (id != refusedId_) {
    refusedId_ = id;
    // The id itself is the account's and stays out of the log.
    Engine::Log::Error("Cloud save skips the " + GetBindTargetName() +
                       " account: its account id cannot name a file in the cloud store.");
  }
  return false;
}

std::string DeviceBinder::GetBindAccountID() { return Engine::DeviceBridge::DeviceId(); }

// The login is tested first, so a logged-out account is not asked for its id and logs no refusal.
bool GooglePlayBinder::IsBindAvailable() { return QVR::Account().HasLoggedIn(Vendor::GooglePlay) && HasSafeAccountId(); }
std::string GooglePlayBinder::GetBindAccountID() { return QVR::Account().GetAccountId(Vendor::GooglePlay); }

bool FacebookBinder::IsBindAvailable() { return QVR::Account().HasLoggedIn(Vendor::Facebook) && HasSafeAccountId(); }
std::string FacebookBinder::GetBindAccountID() { return QVR::Account().GetAccountId(Vendor::Facebook); }

bool HalvexBinder::IsBindAvailable() { return QVR::Account().HasLoggedIn(Vendor::Halvex) && HasSafeAccountId(); }
std::string HalvexBinder::GetBindAccountID() { return QVR::Account().GetAccountId(Vendor::Halvex); }

}  // namespace Halvex::Framework::CloudSave::Integrator
