#include "Framework/Package/Purchasing/PurchasingDebug.h"

#include <string>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Purchasing/PurchasingManager.h"
#include "Framework/Package/Purchasing/PurchasingProgress.h"

namespace Halvex::Framework::Purchasing {

void PurchasingDebug::Init(const PurchasingProgress* progress) {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  debug.AddInspector("Purchasing State", STATE_TAB,
                     [] { return Core::StringFormat::ToText(Core::QVR::Purchasing().State()); });
  debug.AddInspector("Purchase Count", PROGRESS_TAB,
                     [progress] { return progress != nullptr ? std::to_string(progress->PurchaseCount()) : std::string(); });
}

}  // namespace Halvex::Framework::Purchasing
