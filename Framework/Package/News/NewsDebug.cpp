/*
 * Fills the debug panel's news tabs with callbacks that read the news manager when they are
 * called, so the rows follow its current state. The dropdown sets one index, and the picture
 * viewer and item rows look up that same position in the manager's parallel lists. The index and
 * the sprites made so far live in a shared Selection.
 */
#include "Framework/Package/News/NewsDebug.h"

#include <cstddef>
#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/News/NewsItem.h"
#include "Framework/Package/News/NewsManager.h"

namespace Halvex::Framework::News {

namespace {

/// The entry of one of the manager's lists at the selected index; empty past its end.
std::string At(const std::vector<std::string>& list, int index) {
  // Returns a copy, since the fallback is a temporary. The sign is tested first because a negative
  // index would turn into a huge size_t.
  const auto at = static_cast<std::size_t>(index);
  return index >= 0 && at < list.size() ? list[at] : std::string();
}

std::string OrNotAssigned(std::string date) { return date.empty() ? NewsDebug::NOT_ASSIGNED : date; }

}  // namespace

void NewsDebug::Init() {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  using Core::StringFormat;
  // The callbacks hold the Selection by shared_ptr and do not capture this, so they stay valid
  // even if the NewsDebug object goes first.
  const std::shared_ptr<Selection> selection = selection_;
  // Looks in the sprite map first and searches the items only on a miss. The returned raw pointer
  // stays valid because the map owns the sprite and no entry is erased here.
  debug.AddImageViewer("News", DATA_TAB, [selection]() -> const Engine::Sprite* {
    const NewsManager& news = Core::QVR::News();
    const std::string path = At(news.imgPath, selection->index);
    if (path.empty()) return nullptr;
    if (auto made = selection->sprites.find(path); made != selection->sprites.end()) return made->second.get();
    for (const NewsItemData& item : news.Data().items) {
      // An item whose bytes have not arrived is passed over without a map entry, so a later call
      // can still find its picture.
      if (item.imagePath != path || !item.image) continue;
      // Remembered even when the bytes are no picture, so they are decoded once.
      return selection->sprites.emplace(path, NewsItem::PictureSprite(*item.image)).first->second.get();
    }
    return nullptr;
  });
  debug.AddDropdown(
      "Select News", DATA_TAB, [selection] { return selection->index; },
      [selection](int value) { selection->index = value; }, {},
      [selection] {
        const std::vector<std::string>& paths = Core::QVR::News().imgPath;
        // The list can shrink between calls: index 4 with three paths left falls back to 0, so the
        // rows show an existing item again.
        if (selection->index >= static_cast<int>(paths.size())) selection->index = 0;
        return paths;
      });
  debug.AddInspector("ID", DATA_TAB, [selection] { return At(Core::QVR::News().imgID, selection->index); });
  debug.AddInspector("Image Path", DATA_TAB, [selection] { return At(Core::QVR::News().imgPath, selection->index); });
  debug.AddInspector("URL", DATA_TAB, [selection] { return At(Core::QVR::News().imgURL, selection->index); });
  debug.AddInspector("Start Date", DATA_TAB, [selection] {
    const NewsManager& news = Core::QVR::News();
    // Tells two empty cases apart: an index past the list shows nothing, while an item with an
    // empty date shows "not assigned".
    return selection->index < static_cast<int>(news.imgStartDate.size()) ? OrNotAssigned(At(news.imgStartDate, selection->index))
                                                                          : std::string();
  });
  debug.AddInspector("End Date", DATA_TAB, [selection] {
    const NewsManager& news = Core::QVR::News();
    return selection->index < static_cast<int>(news.imgEndDate.size()) ? OrNotAssigned(At(news.imgEndDate, selection->index))
                                                                        : std::string();
  });
  debug.AddInspector("News Active", DATA_TAB, [selection]() -> std::string {
    const NewsManager& news = Core::QVR::News();
    // This map is keyed by image path, not by position, so the index is first turned into a path;
    // an unknown path gives an empty text.
    const auto found = news.isNewsActive.find(At(news.imgPath, selection->index));
    return found != news.isNewsActive.end() ? StringFormat::ToText(found->second) : std::string();
  });
  // The status rows do not depend on the selected item.
  debug.AddInspector("State", STATUS_TAB, [] { return StringFormat::ToText(Core::QVR::News().State()); });
  debug.AddInspector("Is Ready", STATUS_TAB, [] { return StringFormat::ToText(Core::QVR::News().IsReady()); });
  debug.AddInspector("Is Active", STATUS_TAB, [] { return StringFormat::ToText(Core::QVR::News().IsActive()); });
}

}  // namespace Halvex::Framework::News
