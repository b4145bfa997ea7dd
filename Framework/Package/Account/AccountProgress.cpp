/*
 * Keeps one record per vendor and saves after every change. Entry alone knows which member belongs
 * to which vendor, and the other methods go through it. For a value outside the enumeration the
 * setters do nothing and the getters answer false or empty text.
 */
#include "Framework/Package/Account/AccountProgress.h"

namespace Halvex::Framework::Account {

namespace {

// For the const and the mutable record alike; null outside the enumeration.
template <class P>
auto Entry(P& progress, Vendor vendor) -> decltype(&progress.halvex) {
  // Without a default label the compiler can warn when a new vendor has no case.
  switch (vendor) {
    case Vendor::Halvex: return &progress.halvex;
    case Vendor::Facebook: return &progress.facebook;
    case Vendor::GooglePlay: return &progress.googlePlay;
  }
  return nullptr;
}

}  // namespace

const AccountCache* AccountProgress::GetStatus(Vendor vendor) const { return Entry(*this, vendor); }

void AccountProgress::SetData(Vendor vendor, const std::string& accountID) {
  AccountCache* entry = Entry(*this, vendor);
  if (entry == nullptr) return;
  entry->accountID = accountID;
  entry->isLoggedIn = true;
  Save();
}

void AccountProgress::ClearData(Vendor vendor) {
  AccountCache* entry = Entry(*this, vendor);
  if (entry == nullptr) return;
  // Both fields return to their defaults, so a logged-out vendor reads like one that never logged
  // in.
  entry->isLoggedIn = false;
  entry->accountID.clear();
  Save();
}

bool AccountProgress::IsLoggedIn(Vendor vendor) const {
  const AccountCache* entry = GetStatus(vendor);
  return entry != nullptr && entry->isLoggedIn;
}

std::string AccountProgress::GetAccountId(Vendor vendor) const {
  const AccountCache* entry = GetStatus(vendor);
  return entry != nullptr ? entry->accountID : std::string();
}

}  // namespace Halvex::Framework::Account
