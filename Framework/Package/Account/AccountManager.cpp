/*
 * Starts the enabled vendors and passes each request to the integrator that vendorMap holds for
 * the vendor. The integrators' login and logout events are relayed to the manager's own, so a
 * listener such as the tracker subscribes once for all vendors. IsLoggedIn asks the integrator,
 * while HasLoggedIn and GetAccountId read the cache that the integrators write through _progress.
 * Before Init the map is empty, so requests return false.
 */
#include "Framework/Package/Account/AccountManager.h"

#include <utility>

#include "Framework/Package/Account/AccountDebug.h"
#include "Framework/Package/Account/Config/AccountConfig.h"
#include "Framework/Package/Account/Integrator/AccountIntegrator.h"
#include "Framework/Package/Account/AccountTracker.h"
#include "Framework/Package/Account/Integrator/AccountVendor.h"
#include "Framework/Package/Core/StringFormat.h"

namespace Halvex::Framework::Account {

using Core::PackageType;

// Both are defined here because the header only forward-declares AccountIntegrator and
// AccountTracker, and unique_ptr needs the complete types to destroy them.
AccountManager::AccountManager() = default;
AccountManager::~AccountManager() = default;

void AccountManager::Init() {
  if (_isInitialized) return;
  // Set before the work, so a call back into Init from one of the steps below returns at once.
  _isInitialized = true;
  const Config::AccountConfig* asset = Config::AccountConfig::Instance();
  // Without an asset the defaults apply, and there isEnabled is true in every vendor's block.
  const Config::AccountConfig config = asset != nullptr ? *asset : Config::AccountConfig{};
  // Must exist before the loop: every integrator is given a reference to it and keeps its address.
  _progress = std::make_unique<AccountProgress>();
  _progress->Init();
  // Subscribed before anyone else can be, so that the event goes out first.
  _tracker = std::make_unique<AccountTracker>();
  _tracker->Init(*this);
  AccountDebug().Init();
  for (const auto& member : EnumMembers(Vendor{})) {
    const Vendor vendor = member.value;
    const Config::BaseAccountConfig* block = Integrator::AccountVendor::GetVendorConfig(vendor, config);
    // A skipped vendor gets no map entry, and that absence is what later makes its requests return
    // false.
    if (block == nullptr || !block->isEnabled) continue;
    std::unique_ptr<Integrator::AccountIntegrator> integrator = Integrator::AccountVendor::GetVendorIntegrator(vendor);
    integrator->Init(vendor, config, *_progress);
    // The relays capture this; the manager can be neither copied nor moved, so the address does
    // not change under them.
    relays_.push_back(integrator->OnLogin().Add([this](Vendor v) { onLogin_.Invoke(v); }));
    relays_.push_back(integrator->OnLogout().Add([this](Vendor v) { onLogout_.Invoke(v); }));
    // The map takes ownership here, so everything that needs the integrator comes before this
    // line; afterwards the local pointer is null.
    vendorMap.emplace(vendor, std::move(integrator));
    Log(PackageType::Account, "Initialize Account Vendor " + std::string(member.name));
  }
}

// Null for a vendor that is switched off and for all before Init. The map keeps ownership, and no
// method erases an entry, so the pointer holds as long as the manager does.
Integrator::AccountIntegrator* AccountManager::FindIntegrator(Vendor vendor) const {
  const auto found = vendorMap.find(vendor);
  return found != vendorMap.end() ? found->second.get() : nullptr;
}

bool AccountManager::Login(Vendor vendor, OnLoggedIn callback) {
  Integrator::AccountIntegrator* integrator = FindIntegrator(vendor);
  if (integrator == nullptr) return false;
  // A vendor that answers inside this call has its outcome logged before the "Logging in to" line.
  integrator->Login(std::move(callback));
  Log(PackageType::Account, "Logging in to " + Core::StringFormat::ToText(vendor));
  return true;
}

bool AccountManager::Logout(Vendor vendor, OnLoggedOut callback) {
  Integrator::AccountIntegrator* integrator = FindIntegrator(vendor);
  if (integrator == nullptr) return false;
  integrator->Logout(std::move(callback));
  Log(PackageType::Account, "Logging out from " + Core::StringFormat::ToText(vendor));
  return true;
}

bool AccountManager::GetAccountProfile(Vendor vendor, OnProfileResult callback) {
  Integrator::AccountIntegrator* integrator = FindIntegrator(vendor);
  if (integrator == nullptr) return false;
  const std::string name = Core::StringFormat::ToText(vendor);
  if (!integrator->IsLoggedIn()) {
    Log(PackageType::Account, "Failed to get Profile from " + name + " because user is not logged in");
    // Runs before this function returns, so the caller's own state must be ready when it asks.
    if (callback) callback(vendor, false, AccountProfile());
    return false;
  }
  integrator->GetAccountProfile(std::move(callback));
  Log(PackageType::Account, "Getting Account Profile from " + name);
  return true;
}

bool AccountManager::GetAccountPicture(Vendor vendor, int width, int height, OnPictureResult callback) {
  Integrator::AccountIntegrator* integrator = FindIntegrator(vendor);
  if (integrator == nullptr) return false;
  const std::string name = Core::StringFormat::ToText(vendor);
  if (!integrator->IsLoggedIn()) {
    Log(PackageType::Account, "Failed to get Picture from " + name + " because user is not logged in");
    // The receiver gets no picture here and must test for that before using it.
    if (callback) callback(vendor, false, std::nullopt);
    return false;
  }
  integrator->GetAccountPicture(width, height, std::move(callback));
  Log(PackageType::Account, "Getting Account Picture from " + name);
  return true;
}

bool AccountManager::IsLoggedIn(Vendor vendor) const {
  Integrator::AccountIntegrator* integrator = FindIntegrator(vendor);
  return integrator != nullptr && integrator->IsLoggedIn();
}

// Asks the cache rather than the integrator, so it also answers for a vendor that is switched off
// now but was logged in earlier.
bool AccountManager::HasLoggedIn(Vendor vendor) const { return _progress != nullptr && _progress->IsLoggedIn(vendor); }

std::string AccountManager::GetAccountId(Vendor vendor) const {
  return _progress != nullptr ? _progress->GetAccountId(vendor) : std::string();
}

}  // namespace Halvex::Framework::Account
