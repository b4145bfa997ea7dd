#pragma once
// The popup table: one record per popup id, with the object template it is made from.
#include <string>
#include <string_view>
#include <vector>

namespace Halvex::Vadozu::Pyrel::UI::Popop {

struct UIPopupDatas {
  static constexpr std::string_view PATH = "Data/UIPopup/PopupDatas";

  struct Position {
    float x = 0;
    float y = 0;

    template <class V>
    void Reflect(V& v) {
      v("x", x);
      v("y", y);
    }
  };

  struct PopupData {
    std::string Id;
    /// Resource path of the popup's object template.
    std::string Prefab;
    bool HasCloseButton = false;
    Position closePosition;

    template <class V>
    void Reflect(V& v) {
      v("Id", Id);
      v("Prefab", Prefab);
      v("HasCloseButton", HasCloseButton);
      v("closePosition", closePosition);
    }
  };

  const std::vector<PopupData>& popupData() const { return _popupDatas; }

  template <class V>
  void Reflect(V& v) {
    v("_popupDatas", _popupDatas);
  }

  std::vector<PopupData> _popupDatas;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
