#pragma once
// The news package: fetches the news header from the cloud file store once per launch when the
// device is online, downloads the pictures it has not cached yet (one at a time, in header
// order), keeps them in an on-disk cache, takes each item's picture, drops cached pictures no
// active item uses, and hands the result to the application's handler.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Framework/Package/Core/BaseManager.h"
#include "Framework/Package/News/INewsHandler.h"
#include "Framework/Package/News/NewsData.h"
#include "Framework/Package/News/NewsState.h"

namespace Halvex::Framework::News {

class NewsCache;
class NewsFilter;
class NewsPanel;
namespace Config { struct NewsConfig; }
class NewsPanelStatus;
class NewsStorage;

class NewsManager : public Core::BaseManager<NewsManager> {
 public:
  NewsManager();
  ~NewsManager();
  NewsManager(const NewsManager&) = delete;
  NewsManager& operator=(const NewsManager&) = delete;

  /// Raised on every state set, a repeated one included.
  Engine::Event<NewsState>& OnStateChanged() { return onStateChanged_; }

  /// Once (while NotInitialized): builds the picture cache (its folder included), the file-store
  /// access, the hide-for-today record and the filter, then waits for the network and fetches.
  /// `handler` may be null; it must outlive the manager.
  void Init(INewsHandler* handler = nullptr);
  bool IsInitialized() const { return _state != NewsState::NotInitialized; }
  bool IsReady() const { return _state == NewsState::Ready; }
  NewsState State() const { return _state; }
  /// The header of this launch; its items carry their pictures once Ready.
  const NewsData& Data() const { return _data; }
  /// The player hid news for today.
  bool IsHideToday() const;
  /// Once Ready and while hidden: opens a fresh popup with one page per item active now. A
  /// moment with no active item opens nothing.
  void Show();
  /// Once Ready and while showing: closes the popup. Its close button calls it.
  void Hide();
  bool IsActive() const { return _isActive; }
  /// The popup while it shows; null otherwise.
  NewsPanel* Panel() const;
  /// The show at Ready: when the settings ask for it and news is not hidden for today.
  void AutoShowPopup();
  /// The hide-for-today record; null before Init.
  NewsPanelStatus* PanelStatus() { return _panelStatus.get(); }

  // Read by the debug tab: the header's values in item order, and what processing found.
  std::vector<std::string> imgID, imgPath, imgURL, imgStartDate, imgEndDate;
  std::map<std::string, bool> isNewsActive;

 private:
  void ChangeState(NewsState state);
  void StartProcessData();
  void FetchHeader();
  void ProcessData();
  void DownloadAllImage(std::vector<std::string> imagePaths, std::size_t next);
  void ProcessImage();
  void LoadAllImage();
  void FinishProcessData();

  Engine::Event<NewsState> onStateChanged_;
  NewsState _state = NewsState::NotInitialized;
  bool _isActive = false;
  INewsHandler* _handler = nullptr;
  std::unique_ptr<Config::NewsConfig> _config;
  Engine::Ref<NewsPanel> _panel;
  std::unique_ptr<NewsCache> _cache;
  std::unique_ptr<NewsStorage> _storage;
  std::unique_ptr<NewsPanelStatus> _panelStatus;
  std::unique_ptr<NewsFilter> _filter;
  NewsData _data;
  /// Pictures downloaded in this launch, by image path, in download order.
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> _allByteTexture;
  std::map<std::string, std::vector<std::uint8_t>> _downloadedTex;
};

}  // namespace Halvex::Framework::News
