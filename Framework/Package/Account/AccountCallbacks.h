#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Framework/Package/Account/Vendor.h"

namespace Halvex::Framework::Account {

/// What a vendor's login reports beside the account id.
using ExtraInformation = std::map<std::string, std::string>;

/// The result of Login: the vendor, whether it logged in, the account id (empty on failure).
using OnLoggedIn = std::function<void(Vendor vendor, bool isloggedIn, const std::string& accountID,
                                      const std::optional<ExtraInformation>& extraInformation)>;
/// The result of Logout.
using OnLoggedOut = std::function<void(Vendor vendor)>;

}  // namespace Halvex::Framework::Account
