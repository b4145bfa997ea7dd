#pragma once
// Sample of the remote-configuration package: fetches the configuration once, reads its own
// record from the key "TestConfig" and follows the maintenance and update flags.
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Framework/Package/RemoteData/IRemoteDataHandler.h"

namespace Halvex::Framework::RemoteData {
class RemoteDataManager;
}

namespace Halvex::Framework::RemoteData::Example {

class RemoteDataExample : public Engine::Behaviour, public IRemoteDataHandler {
 public:
  static constexpr const char* TAB = "Example/RemoteData";
  static constexpr const char* CONFIG_KEY = "TestConfig";

  struct TestConfig {
    bool boolValue = false;
    std::string stringValue = "test";
    int intValue = 10;

    template <class V>
    void Reflect(V& v) {
      v("boolValue", boolValue);
      v("stringValue", stringValue);
      v("intValue", intValue);
    }
  };

  RemoteDataExample() = default;

  void OnReceiveRemoteData(const RemoteDataItem& data) override;
  const TestConfig& config() const { return config_; }

 protected:
  void Start() override;

 private:
  void InitDebug();
  void ProcessConfig(const RemoteDataItem& data);
  void CheckVersionUpdate();

  RemoteDataManager* remote = nullptr;
  TestConfig config_;
};

}  // namespace Halvex::Framework::RemoteData::Example
