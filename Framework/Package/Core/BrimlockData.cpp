/*
 * Builds the framework's version text from its release fields.
 */
#include "Framework/Package/Core/BrimlockData.h"

#include "Framework/Package/Core/StringFormat.h"

namespace Halvex::Framework::Core {

std::string BrimlockData::GetBrimlockVersion() const {
  std::string version = StringFormat::Format("{0}.{1}.{2}", majorVersion, minorVersion, patchVersion);
  // An empty progressVersion drops the iteration too. With all parts on, 1, 2, 3, "beta", 4, 57
  // and "x" give "1.2.3-beta.4+Build57.x".
  if (showProgress && !progressVersion.empty()) {
    version += StringFormat::Format("-{0}.{1}", progressVersion, progressIteration);
  }
  if (showMetadata) {
    version += StringFormat::Format("+Build{0}", buildID);
    if (!extraMetadata.empty()) version += StringFormat::Format(".{0}", extraMetadata);
  }
  return version;
}

}  // namespace Halvex::Framework::Core
