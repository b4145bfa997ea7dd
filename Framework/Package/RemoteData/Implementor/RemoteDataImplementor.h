#pragma once
// Base of the remote-configuration back ends. From Init it answers its handler with the fetched
// values when they arrive within the time limit (seconds of real time), otherwise with an empty
// item at the limit. A fetch that was running at the limit is dropped; a back end that only
// became ready after the limit still fetches, and its values are a second answer.
#include <map>
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Package/RemoteData/Config/RemoteDataConfig.h"
#include "Framework/Package/RemoteData/IRemoteDataHandler.h"
#include "Framework/Package/RemoteData/RemoteDataItem.h"
#include "Framework/Package/RemoteData/RemoteDataState.h"

namespace Halvex::Framework::RemoteData::Implementor {

class RemoteDataImplementor {
 public:
  virtual ~RemoteDataImplementor() = default;

  /// Raised on every state set, a repeated one included.
  Engine::Event<RemoteDataState>& OnStateChanged() { return onStateChanged_; }
  RemoteDataState State() const { return _state; }

  /// Keeps both, starts the back end and arms the time limit. `handler` must outlive it.
  void Init(IRemoteDataHandler& handler, const Config::RemoteDataConfig& config);
  /// The last item handed over.
  const RemoteDataItem& GetRemoteDataItem() const { return _item; }

 protected:
  /// The back end is ready: fetch.
  void InitializeSuccess();
  void InitializeFailed();
  void FetchDataSuccess();
  void FetchDataFailed();

  virtual void InitSDK() = 0;
  virtual void FetchRemoteData() = 0;
  virtual std::map<std::string, std::string> GetRemoteData() = 0;

 private:
  void Fetch();
  void SetRemoteData();
  void SetState(RemoteDataState state);
  void Timeout();
  void Answer(RemoteDataItem item);

  Engine::Event<RemoteDataState> onStateChanged_;
  RemoteDataState _state = RemoteDataState::NotInitialized;
  IRemoteDataHandler* _handler = nullptr;
  Config::RemoteDataConfig _config;
  RemoteDataItem _item;
};

}  // namespace Halvex::Framework::RemoteData::Implementor
