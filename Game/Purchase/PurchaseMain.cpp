/*
 * Runs the pack shop around one map of views, managers, keyed by pack id. Start builds the views
 * and then either begins the service's initialization, whose callback fills in the prices later,
 * or fills them in at once when the service is ready. A click goes through StartPurchase to the
 * service and comes back as OnPurchaseSuccess or OnPurchaseFailed. Success advances the chain,
 * grants the rewards, saves, and confirms once the save succeeded. Chain levels, purchase times
 * and granted transactions are shared through UserDataManager::data.purchase, and DayCheck
 * refreshes the limited packs when the day changes.
 */
#include "Game/Purchase/PurchaseMain.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Purchasing/PurchasingManager.h"
#include "Framework/Package/Time/TimeManager.h"
#include "Framework/Package/Time/TimeUtil.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/ShopDB.h"
#include "Game/Purchase/PurchaseGeneralUI.h"
#include "Game/Purchase/PurchaseHandler.h"
#include "Game/Purchase/PurchaseSpecialUI.h"
#include "Game/Purchase/PurchaseWindow.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PrefabFactory.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/SaveHold.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"

namespace Halvex::Vadozu::Pyrel::Purchase {

namespace {

using Database::PurchaseDB;
using Database::PurchaseSpawnType;
using Framework::Core::QVR;
using Framework::Purchasing::PurchasingFailureReason;
using Framework::Purchasing::PurchasingItem;
using Framework::Purchasing::PurchasingState;
using Shell::PQ;
using UserData::UserDataManager;

constexpr const char* PURCHASING_DIALOG = "Purchasing Dialog";

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// True when a view under `parent` is shown.
bool AnyShown(const Engine::Transform* parent) {
  if (parent == nullptr) return false;
  for (std::size_t i = 0; i < parent->childCount(); ++i) {
    const Engine::GameObject& child = parent->GetChild(i).gameObject();
    // Reads the view's own flag, so a view that is switched on counts even while its section is
    // hidden; otherwise CheckLimitedPack could not bring a hidden section back. Children without a
    // pack view are ignored.
    if (child.activeSelf() && child.GetComponent<PurchaseBaseUI>() != nullptr) return true;
  }
  return false;
}

// Switches the group's parent rather than the group, so whatever stands beside the group in that
// section goes with it.
void ShowSection(const Engine::Ref<Engine::Transform>& group, bool show) {
  if (Engine::Transform* content = group.Get()) {
    if (Engine::Transform* section = content->parent()) section->gameObject().SetActive(show);
  }
}

}  // namespace

std::optional<std::string> PurchaseMain::PackId(const std::string& storeId) {
  std::size_t begin = 0;
  // Each pass moves begin past one more dot, so after three passes it stands at the fourth
  // segment: "a.b.c.special1a.d" gives "special1a". "a.b.c" has no third dot and gives none, and
  // "a.b.c." gives none because its fourth segment is empty.
  for (std::size_t segment = 0; segment < PACK_SEGMENT; ++segment) {
    const std::size_t dot = storeId.find('.', begin);
    if (dot == std::string::npos) return std::nullopt;
    begin = dot + 1;
  }
  const std::size_t end = storeId.find('.', begin);
  std::string id = storeId.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
  if (id.empty()) return std::nullopt;
  return id;
}

void PurchaseMain::Start() {
  // Has to come before AddPurchaseList: the popups hand over the group transforms that the new
  // views are placed under.
  if (UI::Popop::UIPopupMain* popups = PQ::UI::Popop()) popups->SetPurchaseComponent();
  AddPurchaseList();
  Framework::Purchasing::PurchasingManager& purchasing = QVR::Purchasing();
  // The service outlives the scene, so it can be initialized already when a new shop starts. Init
  // is then skipped, and the prices are set here instead of in OnInitializeSuccess.
  if (!purchasing.IsInitialized()) {
    purchasing.Init(PurchaseHandler::Instance());
    SetPurchaseAvailability(false);
    return;
  }
  // Relies on the order of the states: ReadyToPurchase and whatever follows it count as ready.
  if (purchasing.State() >= PurchasingState::ReadyToPurchase) {
    if (Engine::Transform* basic = basicContent.Get()) basic->SetLocalScale(Engine::Vector3::One());
    SetPurchaseData();
    SetPurchaseAvailability(true);
  } else {
    SetPurchaseAvailability(false);
  }
}

void PurchaseMain::AddPurchaseList() {
  const Database::DatabaseMain* database = PQ::Database();
  // The views are made once; a second call would clone every pack again and replace the references
  // in managers.
  if (database == nullptr || managers.size() > 0) return;
  const Vorn::VornMain* complex = PQ::Vorn::Main();
  const std::string basicTemplate =
      complex != nullptr && !complex->purchaseUIPrefab.empty() ? complex->purchaseUIPrefab : BASIC_TEMPLATE;
  const std::string specialTemplate = complex != nullptr && !complex->purchaseSpecialUIPrefab.empty()
                                          ? complex->purchaseSpecialUIPrefab
                                          : SPECIAL_TEMPLATE;
  for (const auto& [id, pack] : database->purchases()) {
    PurchaseBaseUI* view = nullptr;
    if (pack.spawnType == PurchaseSpawnType::Always) {
      view = Shell::PrefabFactory::GetClone<PurchaseGeneralUI>(basicTemplate, basicContent.Get());
    } else {
      // A pack that is neither always on sale nor one-time is sorted by its id alone: "monthly" in
      // the id puts it in the monthly group, and without that word it goes to the weekly one.
      Engine::Transform* parent = pack.spawnType == PurchaseSpawnType::OneTime ? specialContent.Get()
                                  : Contains(id, "monthly")                     ? monthlyContent.Get()
                                                                                : weeklyContent.Get();
      view = Shell::PrefabFactory::GetClone<PurchaseSpecialUI>(specialTemplate, parent);
    }
    if (view == nullptr) {
      Shell::PyrelDebug::LogError("The view of pack " + id + " could not be made");
      continue;
    }
    view->gameObject().SetName(id);
    view->gameObject().SetActive(pack.spawnType == PurchaseSpawnType::Always);
    view->SetContent(pack);
    managers[id] = view;
  }
  // Shows the one-time packs that the saved levels call for. Limited packs stay hidden for now,
  // because _lastCheck is still -1 until DayCheck has read a time.
  CheckSpecialPack(std::nullopt);
}

void PurchaseMain::SetPurchaseAvailability(bool available) {
  for (auto& [id, ref] : managers) {
    PurchaseBaseUI* view = ref.Get();
    if (view == nullptr) continue;
    if (Engine::Button* button = view->button.Get()) button->SetInteractable(available);
    view->UpdateButtonAsset(available);
  }
}

void PurchaseMain::SetPurchaseData() {
  Framework::Purchasing::PurchasingManager& purchasing = QVR::Purchasing();
  for (auto& [id, ref] : managers) {
    PurchaseBaseUI* view = ref.Get();
    if (view == nullptr || !view->database()) continue;
    const PurchaseDB& pack = *view->database();
    PurchasingItem* item = purchasing.GetPurchasingItem(pack.storeId);
    if (item == nullptr) {
      Shell::PyrelDebug::LogError("Pack " + id + " names the store item " + pack.storeId + ", which is not registered");
      continue;
    }
    const auto& listing = item->Metadata();
    if (auto* special = dynamic_cast<PurchaseSpecialUI*>(view)) {
      if (Engine::Text* struck = special->discountPrice.Get()) {
        // The struck price is twice the store's price, doubled in micros to avoid floating-point
        // rounding: 1.99 is 1,990,000 micros and becomes 3,980,000, which is 3.98.
        const Framework::Purchasing::Decimal doubled =
            Framework::Purchasing::Decimal::FromMicros(listing.PriceValue().Micros() * 2);
        struck->SetText(listing.Currency() + " " + doubled.ToString());
      }
    }
    if (Engine::Text* price = view->price.Get()) price->SetText(listing.PriceString());
    // The handler owns a copy of the pack but keeps plain pointers to the item and to this shop,
    // so both must outlive the button's handler.
    view->SetClick([this, pack, item] { StartPurchase(pack, *item); });
  }
}

void PurchaseMain::StartPurchase(const PurchaseDB& pack, PurchasingItem& item) {
  UI::Popop::UIPopupMain* popups = PQ::UI::Popop();
  // Without the popups the purchase is not started at all, as its progress and outcome could not
  // be shown.
  if (popups == nullptr) return;
  popups->ShowPopUp(false, true, false, std::nullopt);
  popups->purchase = pack;
  // The dialog must not be closed while the store is working; OnPurchaseFailed allows closing
  // again after a cancel.
  popups->isCloseable = false;
  popups->descriptionIndex = PurchaseDialog::UNDER_WAY;
  if (PurchaseDialog* body = dialog.Get()) body->RefreshDescription();
  popups->ShowPopUp(true, true, true, std::string(PURCHASING_DIALOG));
  // Comes last so that the pack, the text index and the dialog are in place even if the result
  // arrives during this call.
  QVR::Purchasing().Purchase(item);
}

void PurchaseMain::ShowView(const std::string& packId) {
  // An id without a view is ignored. A chain line ends this way: after its last pack, the next
  // level names a view that does not exist.
  const auto found = managers.find(packId);
  if (found == managers.end() || found->second.Get() == nullptr) return;
  found->second->gameObject().SetActive(true);
}

void PurchaseMain::CheckSpecialPack(const std::optional<std::string>& packLetter) {
  const UserData::PurchaseProgress& progress = UserDataManager::data.purchase;
  // Level 0 means the starter pack has not been bought, so neither line is shown yet.
  if (progress.specialLevelA == 0) {
    ShowView("starterpack1");
    return;
  }
  // With levels A = 2 and B = 1, no letter shows "special2a" and "special1b", while "a" shows
  // "special2a" alone.
  if (!packLetter || *packLetter == "a") ShowView("special" + std::to_string(progress.specialLevelA) + "a");
  if (!packLetter || *packLetter == "b") ShowView("special" + std::to_string(progress.specialLevelB) + "b");
  // With no one-time pack left to show, the whole section goes.
  if (!AnyShown(specialContent.Get())) ShowSection(specialContent, false);
  // A chain purchase can bring both lines to level 4 and so open the limited packs, hence the
  // check here. While _lastCheck is -1 there is no usable time, and DayCheck makes the first check
  // later.
  if (_lastCheck != -1) CheckLimitedPack();
}

void PurchaseMain::CheckLimitedPack() {
  const UserData::PurchaseProgress& progress = UserDataManager::data.purchase;
  // Both lines have to reach level 4: A = 5 with B = 3 still hides both sections.
  if (progress.specialLevelA < 4 || progress.specialLevelB < 4) {
    ShowSection(monthlyContent, false);
    ShowSection(weeklyContent, false);
    return;
  }
  const std::int64_t now = QVR::Time().Now();
  for (auto& [id, ref] : managers) {
    auto* view = dynamic_cast<PurchaseSpecialUI*>(ref.Get());
    if (view == nullptr || !view->database() || view->database()->spawnType != PurchaseSpawnType::SpecialDay) continue;
    const PurchaseDB& pack = *view->database();
    const PurchaseWindow::Spawn spawn = PurchaseWindow::Parse(pack.spawnTime);
    // A pack whose spawn time cannot be parsed is left as it is, which means hidden since its
    // creation.
    if (spawn.kind == PurchaseWindow::Kind::Other) continue;
    const std::optional<std::int64_t> start = PurchaseWindow::WindowStart(spawn, pack.spawnDuration, now);
    if (!start) {
      view->gameObject().SetActive(false);
      continue;
    }
    // Must run before the comparison below, which reads startMilli and endMilli from the view.
    view->SetTimeMillis(*start, pack.spawnDuration);
    const auto bought = progress.purchaseMillis.find(id);
    // Only a purchase inside the current window hides the pack, both ends included. A window that
    // starts at 864,000,000 and lasts 3 days ends at 1,123,200,000: a purchase at 1,000,000,000
    // hides the pack, one at 800,000,000 belongs to an earlier window and leaves it on sale.
    const bool boughtHere = bought != progress.purchaseMillis.end() && view->startMilli() <= bought->second &&
                            bought->second <= view->endMilli();
    view->gameObject().SetActive(!boughtHere);
  }
  // The sections are set after all views have been decided, so each one shows exactly when it has
  // a pack on sale.
  ShowSection(monthlyContent, AnyShown(monthlyContent.Get()));
  ShowSection(weeklyContent, AnyShown(weeklyContent.Get()));
}

void PurchaseMain::OnInitializeSuccess(const std::vector<PurchasingItem*>&) {
  // Prices and click handlers are set before the buttons are enabled. The item list is not needed,
  // since SetPurchaseData looks each item up by its store id.
  SetPurchaseData();
  SetPurchaseAvailability(true);
}

void PurchaseMain::OnInitializeFailed(const std::string& reason) {
  SetPurchaseAvailability(false);
  Shell::PyrelDebug::LogError("Purchase Init Failed: " + reason);
}

void PurchaseMain::OnPurchaseSuccess(PurchasingItem& item) {
  Framework::Purchasing::PurchasingManager& purchasing = QVR::Purchasing();
  UserData::PurchaseProgress& progress = UserDataManager::data.purchase;
  const std::string transaction = item.Transaction().TransactionID();
  // An empty transaction id cannot be matched, so it skips this check and is not recorded below
  // either.
  if (!transaction.empty() && std::ranges::find(progress.grantedTransactions, transaction) !=
                                  progress.grantedTransactions.end()) {
    // Granted and saved before the game stopped; only the store was never told.
    Shell::PyrelDebug::Log("Purchase " + transaction + " was granted already; confirmed only");
    purchasing.ConfirmPendingPurchase(item);
    return;
  }
  const std::optional<std::string> packId = PackId(item.Definition().IapID());
  const Database::DatabaseMain* database = PQ::Database();
  const PurchaseDB* pack = packId && database != nullptr ? database->purchases().Find(*packId) : nullptr;
  if (pack == nullptr) {
    // Left unconfirmed: the store keeps it, so a build that knows the pack can still deliver it.
    Shell::PyrelDebug::LogError("Store item " + item.Definition().IapID() + " names no pack; nothing is granted");
    purchasing.RejectPendingPurchase(item);
    ShowOutcome(PurchaseDialog::UNKNOWN_PACK);
    return;
  }
  const PurchaseDB bought = *pack;
  {
    // The chain step, the rewards and the transaction record all change inside this block, and
    // SaveToStore runs after it, so a single save carries all three. Saving the rewards without
    // the transaction would let a purchase that is handed over again be granted twice.
    UserData::SaveHold hold;
    AdvanceChain(bought.id);
    Grant(bought);
    if (!transaction.empty()) {
      progress.grantedTransactions.push_back(transaction);
      // New transactions go to the back, so the one dropped over the limit is the oldest.
      if (progress.grantedTransactions.size() > UserData::PurchaseProgress::GRANTED_LIMIT) {
        progress.grantedTransactions.erase(progress.grantedTransactions.begin());
      }
    }
  }
  // Confirming before the save succeeded could lose a paid pack if the game stopped in between. An
  // unconfirmed purchase is handed over again: if its transaction was recorded it is just
  // confirmed, and if the save never held it, it is granted anew.
  if (UserDataManager::SaveToStore(true, true)) {
    purchasing.ConfirmPendingPurchase(item);
  } else {
    Shell::PyrelDebug::LogError("The grant of " + transaction + " is not saved yet; the store is told once it is");
  }
  if (UI::Popop::UIPopupMain* popups = PQ::UI::Popop()) {
    popups->purchase = bought;
    popups->ShowGemPopUp(true, 1);
  }
  ShowOutcome(PurchaseDialog::BOUGHT);
}

void PurchaseMain::AdvanceChain(const std::string& packId) {
  UserData::PurchaseProgress& progress = UserDataManager::data.purchase;
  if (Contains(packId, "starterpack") || Contains(packId, "special")) {
    // The bought view is hidden before CheckSpecialPack runs, because AnyShown would otherwise
    // still count it and keep an empty section open.
    if (const auto found = managers.find(packId); found != managers.end() && found->second.Get() != nullptr) {
      found->second->gameObject().SetActive(false);
    }
    // The first chain purchase lifts both lines from 0 to 1, which shows "special1a" and
    // "special1b". After that the id's last letter picks the line: buying "special1a" makes level
    // A 2 and shows "special2a", leaving line B alone.
    if (progress.specialLevelA == 0) {
      progress.specialLevelA = 1;
      progress.specialLevelB = 1;
      CheckSpecialPack(std::nullopt);
    } else if (packId.back() == 'a') {
      ++progress.specialLevelA;
      CheckSpecialPack("a");
    } else if (packId.back() == 'b') {
      ++progress.specialLevelB;
      CheckSpecialPack("b");
    }
  }
  if (Contains(packId, "monthly") || Contains(packId, "weekly")) {
    std::int64_t when = QVR::Time().Now();
    if (const auto found = managers.find(packId); found != managers.end()) {
      if (const auto* view = dynamic_cast<const PurchaseSpecialUI*>(found->second.Get()); view && view->endMilli() > 0) {
        // A purchase begun inside the window may finish after it has closed. Capping the time at
        // the window's end keeps it counted for that window and not for a later one. An end of 0
        // means no window was set on the view, and the current time stands.
        when = std::min(when, view->endMilli());
      }
    }
    // Written before CheckLimitedPack, which reads it to hide the pack just bought.
    progress.purchaseMillis[packId] = when;
    CheckLimitedPack();
  }
}

void PurchaseMain::Grant(const PurchaseDB& pack) {
  UI::Popop::UIPopupMain* popups = PQ::UI::Popop();
  // The three rewards are independent, so one pack may grant several. Their popups are queued here
  // and shown later.
  if (pack.gem > 0) {
    UserDataManager::AddGem(pack.gem, UserData::GemSourceType::Purchase);
    if (popups != nullptr) popups->EnqueuePopUp("Periodic", 3, pack);
  }
  if (pack.facility > 0) {
    if (Vorn::VornMain* complex = PQ::Vorn::Main()) complex->AddRandomFacilityByRarity(false, true, pack.facility, {0, 1, 2});
    if (popups != nullptr) popups->EnqueuePopUp("New Packs", 4, std::monostate{});
  }
  if (pack.boost > 0) {
    Database::ShopDB boost;
    boost.id = PurchaseDB::BOOST_SHOP_ID;
    boost.displayedText = "{" + std::to_string(pack.boost) + "}Hari";
    boost.iconId = 1;
    boost.effectType = Database::RewardType::IncomeMultiplier;
    boost.value = 2;
    // The pack counts the boost in days and the effect runs in seconds: 7 days become 604,800.
    boost.duration = static_cast<float>(pack.boost) * 86400.0f;
    UserDataManager::AddEffect(boost);
    if (popups != nullptr) popups->EnqueuePopUp("Periodic", 2, boost);
  }
}

void PurchaseMain::ShowOutcome(int descriptionIndex) {
  UI::Popop::UIPopupMain* popups = PQ::UI::Popop();
  if (popups == nullptr) return;
  popups->descriptionIndex = descriptionIndex;
  // If the purchase dialog is still up, its text changes in place. Otherwise a finished purchase
  // shows the queued rewards, provided no other popup is open, and any other outcome opens the
  // dialog anew.
  if (popups->lastPopop == PURCHASING_DIALOG) {
    if (PurchaseDialog* body = dialog.Get()) body->RefreshDescription();
    return;
  }
  if (descriptionIndex == PurchaseDialog::BOUGHT) {
    // Handed over again at a start, with no dialog up: the rewards show by themselves.
    if (!popups->lastPopop) popups->ShowQueuedPopUp();
    return;
  }
  popups->isCloseable = false;
  popups->ShowPopUp(true, true, true, std::string(PURCHASING_DIALOG));
}

void PurchaseMain::OnPurchaseFailed(PurchasingItem&, PurchasingFailureReason reason) {
  UI::Popop::UIPopupMain* popups = PQ::UI::Popop();
  if (popups == nullptr) return;
  // A cancel shows no outcome text. The dialog is closed only when it is the popup on screen, so
  // that another popup is not closed in its place.
  if (reason == PurchasingFailureReason::UserCancelled) {
    popups->isCloseable = true;
    if (popups->lastPopop == PURCHASING_DIALOG) popups->ShowPopUp(false, false, true, std::nullopt);
    return;
  }
  ShowOutcome(PurchaseDialog::FAILED);
}

void PurchaseMain::Update() {
  DayCheck();
  UI::Popop::UIPopupMain* popups = PQ::UI::Popop();
  // Holds the list at its origin while the popup's opening animation plays, so a scroll position
  // from an earlier visit does not remain.
  if (popups != nullptr && popups->lastPopop == "Purchasing" && popups->IsPopupPlayingAnimation("Purchasing", "pop_show")) {
    if (Engine::RectTransform* list = content.Get()) list->SetAnchoredPosition({0, 0});
  }
}

void PurchaseMain::DayCheck() {
  const Framework::Time::TimeManager& time = QVR::Time();
  const std::int64_t now = time.Now();
  // The first usable time is only stored. As _needToUpdate starts out true, the next frame runs
  // the full check once; from then on a new day sets the flag in one frame and the check follows
  // in the next.
  if (_lastCheck == -1) {
    if (time.IsInitialized() && now != 0) _lastCheck = now;
    return;
  }
  if (!_needToUpdate) {
    _needToUpdate = !Framework::Time::TimeUtil::IsSameDay(now, _lastCheck);
    return;
  }
  CheckLimitedPack();
  UserData::VornProgress& data = UserDataManager::data;
  // Compares with the saved day, not with _lastCheck, so a restart on the same day keeps the
  // counters, while a restart on a later day still resets them.
  if (!Framework::Time::TimeUtil::IsSameDay(now, data.rewardCountDay)) {
    data.rewardFreeDayCount = 0;
    data.rewardAdsDayCount = 0;
    data.rewardCountDay = now;
  }
  _lastCheck = now;
  _needToUpdate = false;
}

}  // namespace Halvex::Vadozu::Pyrel::Purchase
