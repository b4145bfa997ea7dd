/*
 * Feeds the debug panel with the package's state, the status decisions and the received values.
 * Init adds rows that ask the manager on each read, while ShowData fills a shared record that its
 * own rows read, so later answers change those rows without adding new ones.
 */
#include "Framework/Package/RemoteData/RemoteDataDebug.h"

#include <string>
#include <vector>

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

void RemoteDataDebug::ShowData(const RemoteDataItem& item) {
  if (item.IsEmpty()) return;
  // Must be taken before the item is stored, since a filled item is the sign that the rows exist.
  const bool first = !shown_->item;
  shown_->item = item;
  shown_->keys = item.GetKeys();
  // The choice is kept by position, not by key: position 4 falls back to 0 when the new answer has
  // 3 keys, while position 1 stays and may name another key.
  if (shown_->selected >= static_cast<int>(shown_->keys.size())) shown_->selected = 0;
  if (!first) return;
  Debug::DebugManager& debug = Core::QVR::Debug();
  // The callbacks hold their own share of the record, so it lives as long as they do.
  const std::shared_ptr<Shown> shown = shown_;
  // Read on refresh: an answer that brought other keys replaces the list.
  debug.AddDropdown(
      "Key", DATA_TAB, [shown] { return shown->selected; },
      [shown](int value) {
        if (value >= 0 && value < static_cast<int>(shown->keys.size())) shown->selected = value;
      },
      {}, [shown] { return shown->keys; });
  debug.AddInspector("Value", DATA_TAB, [shown] {
    const auto at = static_cast<std::size_t>(shown->selected);
    return at < shown->keys.size() ? shown->item->GetValue(shown->keys[at]) : std::string();
  });
}

}  // namespace Halvex::Framework::RemoteData
