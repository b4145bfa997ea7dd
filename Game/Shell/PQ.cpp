/*
 * Gives the game one place to reach its managers: each accessor forwards to the static instance()
 * of one class and stores nothing, so the lookup is made again on every call. All but Email return
 * a pointer, and callers such as GameScenes and BackButtonHandler test it for null before use. A
 * new manager needs its header here, a forwarder and a matching declaration in PQ.h.
 */
#include "Game/Shell/PQ.h"

#include "Game/Analytics/AnalyticsMain.h"
#include "Game/Background/BackgroundBaseRealtime.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Camera/CameraRaycaster.h"
#include "Game/Cloudsave/CloudsaveMain.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Email/EmailMain.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Purchase/PurchaseMain.h"
#include "Game/Reward/RewardMain.h"
#include "Game/Shell/BackButtonHandler.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/Tutorial/TutorialSpotlight.h"
#include "Game/Times/TimesMain.h"
#include "Game/UI/Page/UIPageFacilityMain.h"
#include "Game/UI/Page/UIPageMain.h"
#include "Game/UI/Page/UIPageRoomMain.h"
#include "Game/UI/Page/UIPageShopMain.h"
#include "Game/UI/Page/UIPageTenantMain.h"
#include "Game/UI/Popop/Customization/UIPopopCustomizationMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIMain.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornModifier.h"
#include "Game/Vorn/VornValueGetter.h"

namespace Halvex::Vadozu::Pyrel::Shell {

namespace P = ::Halvex::Vadozu::Pyrel;

P::Analytics::AnalyticsMain* PQ::Analytics() { return P::Analytics::AnalyticsMain::instance(); }
P::Cloudsave::CloudsaveMain* PQ::Cloudsave() { return P::Cloudsave::CloudsaveMain::instance(); }
P::Database::DatabaseMain* PQ::Database() { return P::Database::DatabaseMain::instance(); }
P::Mission::MissionManager* PQ::MissionManager() { return P::Mission::MissionManager::instance(); }
P::Reward::RewardMain* PQ::Rewards() { return P::Reward::RewardMain::instance(); }
P::Purchase::PurchaseMain* PQ::Purchase() { return P::Purchase::PurchaseMain::instance(); }
// PQ::Camera shares its name with the namespace of the camera classes. Inside its members a plain
// Camera would mean PQ's own scope, so the P alias starts the lookup from the outer namespace.
P::Camera::CameraPagination* PQ::Camera::Page() { return P::Camera::CameraPagination::instance(); }
P::Camera::CameraRaycaster* PQ::Camera::Cast() { return P::Camera::CameraRaycaster::instance(); }
// IsInteractive reads null here as no cover in the way.
P::Times::TimesMain* PQ::Times() { return P::Times::TimesMain::instance(); }
// BackButtonHandler belongs to Shell itself, so it needs no P prefix.
BackButtonHandler* PQ::Back() { return BackButtonHandler::instance(); }
P::Background::BackgroundBaseRealtime* PQ::Background() { return P::Background::BackgroundBaseRealtime::instance(); }
// Returned by reference, so callers have no null to test, unlike with the pointers around it.
P::Email::EmailMain& PQ::Email() { return P::Email::EmailMain::instance(); }
// IsInteractive takes null here as not ready for play.
P::Vorn::VornMain* PQ::Vorn::Main() { return P::Vorn::VornMain::instance(); }
P::Vorn::VornModifier* PQ::Vorn::Modifier() { return P::Vorn::VornModifier::instance(); }
P::Vorn::VornValueGetter* PQ::Vorn::Value() { return P::Vorn::VornValueGetter::instance(); }
// The back key handler reads null as no tutorial in progress and carries on.
P::Tutorial::TutorialMain* PQ::Tutorial::Main() { return P::Tutorial::TutorialMain::instance(); }
P::Tutorial::TutorialSpotlight* PQ::Tutorial::Spotlight() { return P::Tutorial::TutorialSpotlight::instance(); }
P::UI::UIMain* PQ::UI::Main() { return P::UI::UIMain::instance(); }
// Without a popup manager the back key does nothing, since both closing and the quit dialog go
// through it.
P::UI::Popop::UIPopupMain* PQ::UI::Popop() { return P::UI::Popop::UIPopupMain::instance(); }
P::UI::Popop::Customization::UIPopopCustomizationMain* PQ::UI::Customization() {
  return P::UI::Popop::Customization::UIPopopCustomizationMain::instance();
}
// Page is nested in UI on both sides, so the path from P keeps the namespace apart from PQ's scope
// of the same name.
P::UI::Page::UIPageMain* PQ::UI::Page::Main() { return P::UI::Page::UIPageMain::instance(); }
P::UI::Page::UIPageTenantMain* PQ::UI::Page::Tenant() { return P::UI::Page::UIPageTenantMain::instance(); }
P::UI::Page::UIPageFacilityMain* PQ::UI::Page::Facility() { return P::UI::Page::UIPageFacilityMain::instance(); }
P::UI::Page::UIPageShopMain* PQ::UI::Page::Shop() { return P::UI::Page::UIPageShopMain::instance(); }
P::UI::Page::UIPageRoomMain* PQ::UI::Page::Room() { return P::UI::Page::UIPageRoomMain::instance(); }

}  // namespace Halvex::Vadozu::Pyrel::Shell
