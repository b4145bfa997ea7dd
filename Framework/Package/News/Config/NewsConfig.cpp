/*
 * Picks the news popup's template by the orientation at the time of the call; any orientation but
 * Portrait gets the landscape one.
 */
#include "Framework/Package/News/Config/NewsConfig.h"

#include "Framework/Package/Core/GeneralUtility.h"

namespace Halvex::Framework::News::Config {

const std::string& NewsConfig::GetPrefab() const {
  return Core::GeneralUtility::GetDeviceCurrentOrientation() == Core::Orientation::Portrait ? newsPanelPortrait
                                                                                            : newsPanelLandscape;
}

}  // namespace Halvex::Framework::News::Config
