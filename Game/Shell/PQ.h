/*
 * Lets game code reach the running scene's managers through static calls, without pulling in their
 * headers: the manager types are just forward declared, so a caller that uses a returned pointer
 * includes that manager's own header as well. The nested structs hold no data and exist to group
 * related accessors into a path such as PQ::UI::Page::Tenant(). Callers ask again at the moment of
 * use and test the pointer, since a scene change can end the object behind a pointer kept from
 * earlier.
 */
#pragma once
// The game's locator: one accessor per scene manager, each the manager's lazily found scene
// singleton, null while the current scene has none.

namespace Halvex::Vadozu::Pyrel {
namespace Analytics { class AnalyticsMain; }
namespace Cloudsave { class CloudsaveMain; }
namespace Camera { class CameraPagination; class CameraRaycaster; }
namespace Times { class TimesMain; }
namespace Background { class BackgroundBaseRealtime; }
namespace Database { class DatabaseMain; }
namespace Email { class EmailMain; }
namespace Mission { class MissionManager; }
namespace Purchase { class PurchaseMain; }
namespace Reward { class RewardMain; }
namespace Tutorial { class TutorialMain; class TutorialSpotlight; }
namespace Vorn { class VornMain; class VornModifier; class VornValueGetter; }
namespace UI { class UIMain; }
namespace UI::Popop { class UIPopupMain; }
namespace UI::Popop::Customization { class UIPopopCustomizationMain; }
namespace UI::Page { class UIPageMain; class UIPageTenantMain; class UIPageFacilityMain; class UIPageShopMain; class UIPageRoomMain; }
}  // namespace Halvex::Vadozu::Pyrel

namespace Halvex::Vadozu::Pyrel::Shell {

class BackButtonHandler;

class PQ {
 public:
  // Return types are spelled from the global namespace because the nested structs Camera, Vorn,
  // Tutorial and UI would otherwise hide the namespaces of the same names inside this class.
  static ::Halvex::Vadozu::Pyrel::Analytics::AnalyticsMain* Analytics();
  static ::Halvex::Vadozu::Pyrel::Cloudsave::CloudsaveMain* Cloudsave();
  static ::Halvex::Vadozu::Pyrel::Database::DatabaseMain* Database();
  static ::Halvex::Vadozu::Pyrel::Mission::MissionManager* MissionManager();
  static ::Halvex::Vadozu::Pyrel::Reward::RewardMain* Rewards();
  static ::Halvex::Vadozu::Pyrel::Purchase::PurchaseMain* Purchase();
  static ::Halvex::Vadozu::Pyrel::Times::TimesMain* Times();
  // BackButtonHandler needs no qualification: it belongs to this namespace and no member of PQ
  // shares its name.
  static BackButtonHandler* Back();
  static ::Halvex::Vadozu::Pyrel::Background::BackgroundBaseRealtime* Background();
  /// A plain object, not a scene manager: there in every scene.
  static ::Halvex::Vadozu::Pyrel::Email::EmailMain& Email();

  struct Camera {
    static ::Halvex::Vadozu::Pyrel::Camera::CameraPagination* Page();
    static ::Halvex::Vadozu::Pyrel::Camera::CameraRaycaster* Cast();
  };

  struct Vorn {
    static ::Halvex::Vadozu::Pyrel::Vorn::VornMain* Main();
    static ::Halvex::Vadozu::Pyrel::Vorn::VornModifier* Modifier();
    static ::Halvex::Vadozu::Pyrel::Vorn::VornValueGetter* Value();
  };

  struct Tutorial {
    static ::Halvex::Vadozu::Pyrel::Tutorial::TutorialMain* Main();
    static ::Halvex::Vadozu::Pyrel::Tutorial::TutorialSpotlight* Spotlight();
  };

  struct UI {
    static ::Halvex::Vadozu::Pyrel::UI::UIMain* Main();
    static ::Halvex::Vadozu::Pyrel::UI::Popop::UIPopupMain* Popop();
    static ::Halvex::Vadozu::Pyrel::UI::Popop::Customization::UIPopopCustomizationMain* Customization();

    struct Page {
      static ::Halvex::Vadozu::Pyrel::UI::Page::UIPageMain* Main();
      static ::Halvex::Vadozu::Pyrel::UI::Page::UIPageTenantMain* Tenant();
      static ::Halvex::Vadozu::Pyrel::UI::Page::UIPageFacilityMain* Facility();
      static ::Halvex::Vadozu::Pyrel::UI::Page::UIPageShopMain* Shop();
      static ::Halvex::Vadozu::Pyrel::UI::Page::UIPageRoomMain* Room();
    };
  };
};

}  // namespace Halvex::Vadozu::Pyrel::Shell
