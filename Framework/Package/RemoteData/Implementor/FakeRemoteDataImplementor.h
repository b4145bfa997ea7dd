#pragma once
#include "Framework/Package/RemoteData/Implementor/RemoteDataImplementor.h"

namespace Halvex::Framework::RemoteData::Implementor {

/// A back end without a service: ready after 0.2 s, it fetches for 0.3 s (real time) and finds
/// no values, so the handler's answer is empty (and the cache stands in when enabled).
class FakeRemoteDataImplementor : public RemoteDataImplementor {
 public:
  static constexpr float INIT_SECONDS = 0.2f;
  static constexpr float FETCH_SECONDS = 0.3f;

 protected:
  void InitSDK() override;
  void FetchRemoteData() override;
  std::map<std::string, std::string> GetRemoteData() override { return {}; }
};

}  // namespace Halvex::Framework::RemoteData::Implementor
