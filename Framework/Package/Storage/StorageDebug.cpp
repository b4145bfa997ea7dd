/*
 * Fills the store's debug tab with live readings and buttons that start test operations on one
 * fixed path. The buttons go through the storage manager like any other caller, and their progress
 * reaches the readings through shared counters.
 */
#include "Framework/Package/Storage/StorageDebug.h"

#include <optional>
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
  // The lambdas capture this shared pointer rather than the StorageDebug object, so the counters
  // outlive it for as long as a button, reading or running transfer still holds them.
  const std::shared_ptr<Progress> progress = progress_;
  debug.AddInspector("Storage State", TAB, [] { return Core::StringFormat::ToText(Core::QVR::Storage().State()); });
  debug.AddInspector("Current Byte", TAB, [progress] { return std::to_string(progress->byteProgress.load()); });
  debug.AddInspector("Total Byte", TAB, [progress] { return std::to_string(progress->byteTotal.load()); });
  // Runs on the store's thread: it only writes the two counters.
  const OnStorageProcess onProcess = [progress](std::int64_t done, std::int64_t total) {
    progress->byteProgress.store(done);
    progress->byteTotal.store(total);
  };
  debug.AddButton("Test Upload", TAB, [onProcess] {
    // The absent callbacks are skipped, so the result shows only in the state, the counters and
    // the log.
    Core::QVR::Storage().UploadByte(std::vector<std::uint8_t>{'T', 'e', 's', 't'}, TESTDATAPATH, std::nullopt, nullptr,
                                    nullptr, onProcess);
  });
  debug.AddButton("Test Download", TAB,
                  [onProcess] { Core::QVR::Storage().DownloadByte(TESTDATAPATH, nullptr, nullptr, onProcess); });
  // A delete reports no progress, so the byte readings keep the numbers of the last transfer.
  debug.AddButton("Test Delete", TAB, [] { Core::QVR::Storage().DeleteFile(TESTDATAPATH, nullptr, nullptr); });
}

}  // namespace Halvex::Framework::Storage
