/*
 * Fills the debug tabs for purchasing with inspectors, dropdowns and a purchase button. One shared
 * selection holds the store ids, the chosen index and the item found for it, so the dropdown, the
 * button and the item texts refer to the same product. The entries read their values when their
 * callbacks run, so listings and receipts that arrive after Init still show up.
 */
#include "Framework/Package/Purchasing/PurchasingDebug.h"

#include <cstddef>
#include <functional>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Debug/DebugOptions.h"
#include "Framework/Package/Purchasing/Config/PurchasingConfig.h"
#include "Framework/Package/Purchasing/PurchasingItem.h"
#include "Framework/Package/Purchasing/PurchasingManager.h"
#include "Framework/Package/Purchasing/PurchasingProgress.h"

namespace Halvex::Framework::Purchasing {

void PurchasingDebug::Init(const std::vector<PurchasingItem*>& items, const PurchasingProgress* progress) {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  using Config::PurchasingConfig;
  using Core::StringFormat;
  // The callbacks hold this shared pointer instead of the object's address, so the selection lives
  // as long as they do.
  const std::shared_ptr<Selection> selection = selection_;
  for (const PurchasingItem* item : items) selection->ids.push_back(item->Definition().IapID());
  const auto select = [selection](int index) {
    selection->index = index;
    const auto at = static_cast<std::size_t>(index);
    // With no items, index 0 fails the check and the item becomes null. A negative index turns
    // into a huge unsigned value and fails it too.
    selection->item = at < selection->ids.size() ? Core::QVR::Purchasing().GetPurchasingItem(selection->ids[at]) : nullptr;
  };
  // Sets the first item before any entry reads it. The lookup goes through the purchasing manager,
  // which must therefore know the items by now.
  select(0);

  debug.AddInspector("Purchasing State", STATE_TAB, [] { return StringFormat::ToText(Core::QVR::Purchasing().State()); });
  debug.AddDropdown(
      "Purchasing Item", STATE_TAB, [selection] { return selection->index; },
      [selection, select](int value) {
        // With three ids, a value of 3 or -1 is ignored and the old selection stays; select alone
        // would store the bad index and clear the item.
        if (value >= 0 && value < static_cast<int>(selection->ids.size())) select(value);
      },
      selection->ids);
  debug.AddButton("Purchase", STATE_TAB, [selection] {
    if (selection->item != nullptr) Core::QVR::Purchasing().Purchase(selection->item->Definition().IapID());
  });
  // Only the inner callback outlives Init, and it holds the selection and the reader, not the
  // reference to the debug manager. With no item it shows empty text.
  const auto text = [&debug, selection](const char* caption, std::function<std::string(const PurchasingItem&)> read) {
    debug.AddInspector(caption, STATE_TAB,
                       [selection, read] { return selection->item != nullptr ? read(*selection->item) : std::string(); });
  };
  text("Type", [](const PurchasingItem& item) { return StringFormat::ToText(item.Definition().Type()); });
  text("Title", [](const PurchasingItem& item) { return item.Metadata().Title(); });
  text("Description", [](const PurchasingItem& item) { return item.Metadata().Description(); });
  text("Currency", [](const PurchasingItem& item) { return item.Metadata().Currency(); });
  text("Price String", [](const PurchasingItem& item) { return item.Metadata().PriceString(); });
  // Registered without the helper because it shows "0", not empty text, when no item is selected.
  debug.AddInspector("Price Value", STATE_TAB, [selection] {
    return selection->item != nullptr ? selection->item->Metadata().PriceValue().ToString() : std::string("0");
  });
  text("Transaction ID", [](const PurchasingItem& item) { return item.Transaction().TransactionID(); });
  text("Receipt", [](const PurchasingItem& item) { return item.Transaction().Receipt(); });

  // The index follows the order of the options: 0 is the vendor, 1 the simulation. Reordering them
  // means changing both callbacks.
  debug.AddDropdown(
      "Purchasing Mode", MODE_TAB, [] { return PurchasingConfig::simulation.enableSimulation ? 1 : 0; },
      [](int value) { Core::QVR::Purchasing().EnableSimulationMode(value == 1); }, {"Purchasing Vendor", "Simulation"});
  debug.AddDropdown(
      "Simulation Mode", MODE_TAB, [] { return Debug::DebugIndex(PurchasingConfig::simulation.simulationMode); },
      [](int value) {
        // Changes the shared setting that the simulated store reads; a value that gives no mode
        // leaves it as it was.
        if (const auto picked = Debug::DebugPick<Config::SimulationMode>(value)) PurchasingConfig::simulation.simulationMode = *picked;
      },
      Debug::DebugOptions<Config::SimulationMode>());

  // The pointer is kept by the callback, so the progress object must outlive the inspector; null
  // shows empty text.
  debug.AddInspector("Purchase Count", PROGRESS_TAB,
                     [progress] { return progress != nullptr ? std::to_string(progress->PurchaseCount()) : std::string(); });
}

}  // namespace Halvex::Framework::Purchasing
