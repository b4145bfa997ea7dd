#pragma once
#include "Framework/Package/Pattern/PersistentSingletonBehaviour.h"

namespace Halvex::Framework::UI {

/// The UI toolkit's stack component: one process-wide instance, kept across scene loads.
class UIStack : public Pattern::PersistentSingletonBehaviour<UIStack> {};

}  // namespace Halvex::Framework::UI
