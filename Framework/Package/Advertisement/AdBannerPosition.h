#pragma once

namespace Halvex::Framework::Advertisement {

enum class AdBannerPosition { Bottom = 0, Center = 1, Top = 2 };

}  // namespace Halvex::Framework::Advertisement
