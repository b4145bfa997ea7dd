#include "Framework/Package/Permission/PermissionDebug.h"

namespace Halvex::Framework::Permission {

// The debug panel has no registration operations yet; the tab rows join it when it does.
void PermissionDebug::Init() { initialized_ = true; }

}  // namespace Halvex::Framework::Permission
