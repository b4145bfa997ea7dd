#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Engine/Render/ArtImage.h"
#include "Framework/Package/Account/AccountProfile.h"
#include "Framework/Package/Account/Vendor.h"

namespace Halvex::Framework::Account {

/// What a vendor's login reports beside the account id.
using ExtraInformation = std::map<std::string, std::string>;

/// The result of Login: the vendor, whether it logged in, the account id (empty on failure).
using OnLoggedIn = std::function<void(Vendor vendor, bool isloggedIn, const std::string& accountID,
                                      const std::optional<ExtraInformation>& extraInformation)>;
/// The result of Logout.
using OnLoggedOut = std::function<void(Vendor vendor)>;
/// The result of GetAccountProfile; an empty profile on failure.
using OnProfileResult = std::function<void(Vendor vendor, bool isSuccess, const AccountProfile& profile)>;
/// The result of GetAccountPicture; no picture on failure, and possibly none on success.
using OnPictureResult =
    std::function<void(Vendor vendor, bool isSuccess, const std::optional<Engine::ArtImage>& picture)>;

}  // namespace Halvex::Framework::Account
