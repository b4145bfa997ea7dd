#include "Framework/Package/Storage/StorageDebug.h"

#include <string>
#include <vector>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Storage/StorageManager.h"

namespace Halvex::Framework::Storage {

void StorageDebug::Init() {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  const std::shared_ptr<Progress> progress = progress_;
  debug.AddInspector("Storage State", TAB, [] { return Core::StringFormat::ToText(Core::QVR::Storage().State()); });
  debug.AddInspector("Current Byte", TAB, [progress] { return std::to_string(progress->byteProgress.load()); });
  debug.AddInspector("Total Byte", TAB, [progress] { return std::to_string(progress->byteTotal.load()); });
  debug.AddButton("Test Upload", TAB, [] {
    Core::QVR::Storage().UploadByte(std::vector<std::uint8_t>{'T', 'e', 's', 't'}, TESTDATAPATH, nullptr, nullptr);
  });
  debug.AddButton("Test Download", TAB, [] { Core::QVR::Storage().DownloadByte(TESTDATAPATH, nullptr, nullptr); });
}

}  // namespace Halvex::Framework::Storage
