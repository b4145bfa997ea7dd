#include "Framework/Package/RemoteData/Implementor/RemoteDataImplementor.h"

#include <utility>

#include "Framework/Package/Core/FrameworkLog.h"
#include "Framework/Package/Core/GeneralCoroutine.h"

namespace Halvex::Framework::RemoteData::Implementor {

void RemoteDataImplementor::Init(IRemoteDataHandler& handler, const Config::RemoteDataConfig& config) {
  _handler = &handler;
  _config = config;
  SetState(RemoteDataState::Initializing);
  InitSDK();
  Core::GeneralCoroutine::WaitForSeconds(_config.timeoutDuration, [this] { Timeout(); }, true);
}

void RemoteDataImplementor::InitializeSuccess() {
  // Also after a time-out while the back end was starting: the values that come then still
  // reach the handler, as a second answer.
  Fetch();
}

void RemoteDataImplementor::InitializeFailed() { SetState(RemoteDataState::InitializeFailed); }

void RemoteDataImplementor::Fetch() {
  SetState(RemoteDataState::FetchingData);
  FetchRemoteData();
}

void RemoteDataImplementor::FetchDataSuccess() {
  // The limit passed while this fetch ran: the handler already has its answer.
  if (_state == RemoteDataState::Timeout) {
    Core::FrameworkLog(Engine::LogType::Log, Core::PackageType::RemoteData,
                       "Remote data arrived after the time limit and is ignored");
    return;
  }
  SetState(RemoteDataState::DataReady);
  SetRemoteData();
}

void RemoteDataImplementor::FetchDataFailed() {
  // The handler hears of it at the time limit.
  SetState(RemoteDataState::FetchDataFailed);
}

void RemoteDataImplementor::SetRemoteData() { Answer(RemoteDataItem(GetRemoteData())); }

void RemoteDataImplementor::Timeout() {
  if (_state == RemoteDataState::DataReady) return;
  SetState(RemoteDataState::Timeout);
  Answer(RemoteDataItem());
}

void RemoteDataImplementor::Answer(RemoteDataItem item) {
  _item = std::move(item);
  _handler->OnReceiveRemoteData(_item);
}

void RemoteDataImplementor::SetState(RemoteDataState state) {
  _state = state;
  onStateChanged_.Invoke(state);
}

}  // namespace Halvex::Framework::RemoteData::Implementor
