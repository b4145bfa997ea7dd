#pragma once
#include "Framework/Package/RemoteData/Implementor/RemoteDataImplementor.h"

namespace Halvex::Framework::RemoteData::Implementor {

/// Remote configuration from the mobile back end, fetched once its gate is open.
class FirebaseRemoteDataImplementor : public RemoteDataImplementor {
 protected:
  void InitSDK() override;
  void FetchRemoteData() override;
  std::map<std::string, std::string> GetRemoteData() override;
};

}  // namespace Halvex::Framework::RemoteData::Implementor
