#include "Framework/Package/RemoteData/RemoteDataDebug.h"

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/RemoteData/RemoteDataManager.h"

namespace Halvex::Framework::RemoteData {

void RemoteDataDebug::Init() {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  using Core::StringFormat;
  debug.AddInspector("RemoteData State", DATA_TAB, [] { return StringFormat::ToText(Core::QVR::RemoteData().State()); });
  debug.AddInspector("Should Update Game", STATUS_TAB,
                     [] { return StringFormat::ToText(Core::QVR::RemoteData().ShouldUpdateGame()); });
  debug.AddInspector("New Version Available", STATUS_TAB,
                     [] { return StringFormat::ToText(Core::QVR::RemoteData().IsNewVersionAvailable()); });
  debug.AddInspector("Is Maintenance", STATUS_TAB,
                     [] { return StringFormat::ToText(Core::QVR::RemoteData().IsUnderMaintenance()); });
}

}  // namespace Halvex::Framework::RemoteData
