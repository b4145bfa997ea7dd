/*
 * Runs the news feature as a chain of stages, each of which starts the next by a direct call, a
 * callback or on the next frame. Init builds the helpers; then the header fetch, the picture
 * downloads and the loading of pictures fill `_data` until the state is Ready. A missing, empty or
 * failed header stops the chain in Empty, which nothing here leaves. The callbacks capture `this`,
 * so the manager has to outlive them. Show and Hide work only in Ready and take turns through
 * `_isActive`.
 */
#include "Framework/Package/News/NewsManager.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Log.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Connectivity/ConnectivityManager.h"
#include "Framework/Package/News/Config/NewsConfig.h"
#include "Framework/Package/News/NewsCache.h"
#include "Framework/Package/News/NewsDebug.h"
#include "Framework/Package/News/NewsPanel.h"
#include "Framework/Package/News/NewsPanelTemplate.h"
#include "Framework/Package/News/NewsFilter.h"
#include "Framework/Package/News/NewsPanelStatus.h"
#include "Framework/Package/News/NewsStorage.h"

namespace Halvex::Framework::News {

using Core::PackageType;

// Both are defined here because the header only forward-declares the types its unique_ptr members
// own, and deleting them needs the full types included above.
NewsManager::NewsManager() = default;
NewsManager::~NewsManager() = default;

void NewsManager::ChangeState(NewsState state) {
  Log(PackageType::News, "State changed to " + Core::StringFormat::ToText(state));
  _state = state;
  onStateChanged_.Invoke(state);
}

void NewsManager::Init(INewsHandler* handler) {
  // A second call returns here and its handler is dropped. The next line leaves NotInitialized
  // first, so a listener calling Init again gets no further either.
  if (_state != NewsState::NotInitialized) return;
  ChangeState(NewsState::Initializing);
  NewsDebug().Init();
  _handler = handler;
  _isActive = false;
  const Config::NewsConfig* asset = Config::NewsConfig::Instance();
  // The manager keeps its own copy, with default settings when there is no instance, so `_config`
  // is non-null from here on.
  _config = std::make_unique<Config::NewsConfig>(asset != nullptr ? *asset : Config::NewsConfig{});
  NewsPanelTemplate::Register();
  _cache = std::make_unique<NewsCache>();
  _cache->Init();
  _storage = std::make_unique<NewsStorage>();
  _storage->Init();
  _panelStatus = std::make_unique<NewsPanelStatus>();
  _panelStatus->Init();
  _filter = std::make_unique<NewsFilter>();
  ChangeState(NewsState::Initialized);
  StartProcessData();
}

bool NewsManager::IsHideToday() const { return _panelStatus != nullptr && _panelStatus->IsHideToday(); }

void NewsManager::StartProcessData() {
  Connectivity::ConnectivityManager& connectivity = Core::QVR::Connectivity();
  connectivity.Init();
  Core::GeneralCoroutine::WaitUntilReady([&connectivity] { return connectivity.IsConnected(); },
                                         [this] { FetchHeader(); });
}

void NewsManager::FetchHeader() {
  Log(PackageType::News, "Loading Data");
  ChangeState(NewsState::FetchingHeader);
  _data = NewsData();
  _storage->FetchHeader(
      [this](std::optional<NewsData> header) {
        if (!header) {
          ChangeState(NewsState::Empty);
          Log(PackageType::News, "News data not found, disabling news package");
        } else if (header->items.empty()) {
          ChangeState(NewsState::Empty);
          Log(PackageType::News, "News data is Empty, disabling news package");
        } else {
          _data = std::move(*header);
          ProcessData();
        }
      },
      [this] {
        ChangeState(NewsState::Empty);
        Log(PackageType::News, "Cannot get news from server, disabling news package");
      });
}

void NewsManager::ProcessData() {
  // Paths to download, unique and in header order. Items naming a, a and b, with b cached, leave
  // just a.
  std::vector<std::string> missing;
  for (const NewsItemData& item : _data.items) {
    imgID.push_back(item.id);
    imgPath.push_back(item.imagePath);
    imgURL.push_back(item.url);
    imgStartDate.push_back(item.startDate);
    imgEndDate.push_back(item.endDate);
    // Each image path is one picture, however many items name it.
    if (!item.imagePath.empty() && !_cache->IsImageExist(item.imagePath) &&
        std::find(missing.begin(), missing.end(), item.imagePath) == missing.end()) {
      missing.push_back(item.imagePath);
    }
  }
  if (missing.empty()) {
    ProcessImage();
    return;
  }
  ChangeState(NewsState::DownloadingImage);
  DownloadAllImage(std::move(missing), 0);
}

void NewsManager::DownloadAllImage(std::vector<std::string> imagePaths, std::size_t next) {
  if (next >= imagePaths.size()) {
    // All paths are done, those without bytes included. Processing starts a frame later instead of
    // inside the last download's callback.
    Core::GeneralCoroutine::CallNextFrame([this] { ProcessImage(); });
    return;
  }
  // Copied out because the vector itself moves into the callback in the next statement.
  const std::string path = imagePaths[next];
  _storage->DownloadImage(path, [this, path, imagePaths = std::move(imagePaths), next](std::optional<NewsStorage::Bytes> bytes) mutable {
    // A picture the store does not have leaves its items without one.
    if (bytes) _allByteTexture.emplace_back(path, std::move(*bytes));
    // Each finished download starts the next, so only one runs at a time; two paths give next = 0,
    // 1 and then 2, which ends the chain.
    DownloadAllImage(std::move(imagePaths), next + 1);
  });
}

void NewsManager::ProcessImage() {
  for (const auto& [path, bytes] : _allByteTexture) {
    _downloadedTex[path] = bytes;
    _cache->SaveImage(path, bytes);
  }
  ChangeState(NewsState::ProcessingImage);
  LoadAllImage();
}

void NewsManager::LoadAllImage() {
  for (NewsItemData& item : _data.items) {
    const bool active = _filter->IsNewsActive(item);
    isNewsActive[item.imagePath] = active;
    if (const auto downloaded = _downloadedTex.find(item.imagePath); downloaded != _downloadedTex.end()) {
      if (active) ChangeState(NewsState::LoadFromTemp);
      // The map entry is not moved from, because another item may name the same path.
      item.SetImage(downloaded->second);
    } else if (_cache->IsImageExist(item.imagePath)) {
      if (active) ChangeState(NewsState::LoadingCache);
      // A cached file that cannot be read leaves the item without a picture.
      if (auto bytes = _cache->LoadImage(item.imagePath)) item.SetImage(std::move(*bytes));
    }
  }
  Core::GeneralCoroutine::CallNextFrame([this] { FinishProcessData(); });
}

void NewsManager::FinishProcessData() {
  // Ready comes first because Show refuses any other state. The cache is trimmed only after the
  // items hold their pictures, and the handler is called last, after the automatic show has had
  // its turn.
  ChangeState(NewsState::Ready);
  _cache->ClearUnusedImage(_data);
  AutoShowPopup();
  if (_handler != nullptr) _handler->OnNewsDataReceived(_data);
}

void NewsManager::AutoShowPopup() {
  if (!_config->isAutoShownOnStart) {
    Log(PackageType::News, "AutoShowPopup is disabled, it should be managed by inteface handler");
    return;
  }
  // Must come before a show: SetLastShown moves the last show to today, and an old flag left set
  // would then count as today's choice.
  _panelStatus->RefreshStatus();
  const bool hidden = _panelStatus->IsHideToday();
  Log(PackageType::News, std::string("Hide Today toggle is ") + (hidden ? "on" : "off"));
  if (!hidden) Show();
}

NewsPanel* NewsManager::Panel() const { return _panel ? &*_panel : nullptr; }

void NewsManager::Show() {
  if (_state != NewsState::Ready || _isActive) return;
  const bool anyActive = std::any_of(_data.items.begin(), _data.items.end(),
                                     [this](const NewsItemData& item) { return _filter->IsNewsActive(item); });
  // A popup without a page would show nothing to read and nothing to page through.
  if (!anyActive) {
    Log(PackageType::News, "No news is active now; the popup stays closed");
    return;
  }
  Log(PackageType::News, "Showing News Popup");
  NewsPanel* panel = NewsPanel::Create(_config->GetPrefab(), _panelStatus.get());
  if (panel == nullptr) {
    Engine::Log::Error("The news popup template \"" + _config->GetPrefab() + "\" does not exist.");
    return;
  }
  _panel = Engine::Ref<NewsPanel>(panel);
  panel->SetCloseAction([this] { Hide(); });
  // Pages must exist before ShowPanel, which sizes them and records their positions.
  panel->GenerateNewsData(_data);
  panel->ShowPanel();
  _panelStatus->SetLastShown();
  _isActive = true;
}

void NewsManager::Hide() {
  if (_state != NewsState::Ready || !_isActive) return;
  Log(PackageType::News, "Hiding News Popup");
  if (_panel) {
    _panel->DestroyNewsData();
    _panel->ClosePanel();
  }
  // Reset even when the popup object is already gone; otherwise `_isActive` would block the next
  // Show.
  _panel = nullptr;
  _isActive = false;
}

}  // namespace Halvex::Framework::News
