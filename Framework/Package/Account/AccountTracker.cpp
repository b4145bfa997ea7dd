#include "Framework/Package/Account/AccountTracker.h"

#include "Framework/Package/Account/AccountManager.h"
#include "Framework/Package/Analytic/AnalyticManager.h"

namespace Halvex::Framework::Account {

namespace {

// Analytics starts with the first event rather than with the accounts: starting it registers its
// record with cloud save, which the account package's start must not change.
void Track(const std::string& step, Vendor vendor) {
  Analytic::AnalyticManager& analytics = Analytic::AnalyticManager::Instance();
  analytics.Init();
  analytics.TrackEvent(std::string(AccountTracker::TRACK_EVENT) + step + AccountTracker::GetVendorName(vendor));
}

}  // namespace

void AccountTracker::Init(AccountManager& manager) {
  subscriptions_.push_back(manager.OnLogin().Add([](Vendor vendor) { Track("login.", vendor); }));
  subscriptions_.push_back(manager.OnLogout().Add([](Vendor vendor) { Track("logout.", vendor); }));
}

std::string AccountTracker::GetVendorName(Vendor vendor) {
  switch (vendor) {
    case Vendor::Halvex: return "halvex";
    case Vendor::Facebook: return "facebook";
    case Vendor::GooglePlay: return "google";
  }
  return "";
}

}  // namespace Halvex::Framework::Account
