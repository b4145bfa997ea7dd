#pragma once
// The remote-configuration package: fetches the game's key-value configuration once per
// process and answers one handler, protected against a slow or absent network by a time limit
// and a per-build cache. The version gate then asks whether the game
// is under maintenance and whether an update is due.
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Package/Core/BaseManager.h"
#include "Framework/Package/RemoteData/IRemoteDataHandler.h"
#include "Framework/Package/RemoteData/RemoteDataItem.h"
#include "Framework/Package/RemoteData/RemoteDataState.h"

namespace Halvex::Framework::RemoteData {

class RemoteDataCache;
class RemoteDataDebug;
class RemoteDataDefault;
namespace Config { struct RemoteDataConfig; }
namespace Implementor { class RemoteDataImplementor; }

class RemoteDataManager : public Core::BaseManager<RemoteDataManager>, private IRemoteDataHandler {
 public:
  RemoteDataManager();
  ~RemoteDataManager() override;
  RemoteDataManager(const RemoteDataManager&) = delete;
  RemoteDataManager& operator=(const RemoteDataManager&) = delete;

  /// Raised on every state the back end sets.
  Engine::Event<RemoteDataState>& OnStateChanged() { return onStateChanged_; }

  /// The first call only (a later handler is never called): keeps `handler` (may be null; it
  /// must outlive the manager) and starts the fetch. `handler` is answered with the fetched
  /// values within `timeoutDuration` seconds of real time, otherwise at that limit with nothing,
  /// or with the cache of this build when the cache is enabled. When the back end only became
  /// ready after the limit, its values follow as a second answer.
  void Init(IRemoteDataHandler* handler);
  bool IsInitialized() const { return _isInitialized; }
  RemoteDataState State() const { return _state; }
  /// The last answer given; none before the first.
  const std::optional<RemoteDataItem>& GetRemoteData() const { return _item; }
  /// Removes the cache; nothing before Init.
  void ClearCache();

  // The status record, from the answer's "GameStatusConfig"; its defaults until then.
  bool IsUnderMaintenance() const;
  /// An update is forced and LatestVersion is above the build's version.
  bool ShouldUpdateGame() const;
  std::string GetLatestVersion() const;
  bool IsNewVersionAvailable() const;

 private:
  void OnReceiveRemoteData(const RemoteDataItem& data) override;
  void ChangeState(RemoteDataState state);

  Engine::Event<RemoteDataState> onStateChanged_;
  RemoteDataState _state = RemoteDataState::NotInitialized;
  std::unique_ptr<Implementor::RemoteDataImplementor> _integrator;
  std::unique_ptr<Config::RemoteDataConfig> _config;
  std::unique_ptr<RemoteDataCache> _cache;
  std::optional<RemoteDataItem> _item;
  std::unique_ptr<RemoteDataDefault> _default;
  std::unique_ptr<RemoteDataDebug> _debug;
  IRemoteDataHandler* _handler = nullptr;
  bool _isInitialized = false;
  Engine::Subscription stateRelay_;
};

}  // namespace Halvex::Framework::RemoteData
