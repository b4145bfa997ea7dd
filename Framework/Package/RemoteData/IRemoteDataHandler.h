/*
 * Receives remote-configuration answers, one RemoteDataItem per call, in whatever class implements
 * it.
 */
#pragma once
#include "Framework/Package/RemoteData/RemoteDataItem.h"

namespace Halvex::Framework::RemoteData {

class IRemoteDataHandler {
 public:
  virtual ~IRemoteDataHandler() = default;
  virtual void OnReceiveRemoteData(const RemoteDataItem& data) = 0;
};

}  // namespace Halvex::Framework::RemoteData
