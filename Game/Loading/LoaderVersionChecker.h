#pragma once
// The version gate of the loading scene: started by the loading animation's event, it asks
// remote configuration once whether the game is under maintenance or needs an update, and
// either shows the matching message, whose button is the only way on, or starts loading. When the
// preferences store cannot be opened it shows that instead and ends the launch with an exit code.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/RemoteData/IRemoteDataHandler.h"
#include "Game/Loading/ForceUpdateType.h"

namespace Halvex::Vadozu::Pyrel::Loading {

class LoaderMain;

class LoaderVersionChecker : public Engine::Behaviour, public Framework::RemoteData::IRemoteDataHandler {
 public:
  /// The clip event of the loading animation that starts the gate.
  static constexpr std::string_view CHECK_EVENT = "Check";
  static constexpr std::string_view SHOW_CLIP = "pop_show";
  static constexpr std::string_view IDLE_CLIP = "pop_idle";
  static constexpr std::string_view CURRENT_MARKER = "[Current]";
  static constexpr std::string_view LATEST_MARKER = "[Latest]";
  static constexpr int MAINTENANCE_CONTENT = 0;
  static constexpr int UPDATE_CONTENT = 1;
  static constexpr int STORE_FAILURE_CONTENT = 2;
  /// The exit code of a launch ended because the store cannot be opened.
  static constexpr int STORE_FAILURE_EXIT_CODE = 3;
  /// Unscaled seconds the store message shows before the launch ends by itself.
  static constexpr double STORE_FAILURE_QUIT_SECONDS = 30.0;

  Engine::Ref<Engine::Text> description;
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Text> buttonInfo;
  /// The message popup's clip player.
  Engine::Ref<Engine::Animation> popUp;
  ForceUpdateType forceUpdateType = ForceUpdateType::Nothing;
  /// Index 0 the maintenance message, 1 the update message with its version markers, 2 the
  /// message of a store that cannot be opened.
  std::vector<std::string> descriptionTexts;
  std::vector<std::string> buttonTexts;

  /// Starts remote configuration with this gate as its handler and shows the bar at 15 %.
  void Check();
  /// Shows message `index` and its button label; an index without texts changes nothing.
  void ChangeContent(int index);
  /// Only the first answer counts.
  void OnReceiveRemoteData(const Framework::RemoteData::RemoteDataItem& remoteData) override;

  bool HasReceivedRemoteData() const { return _receiveRemoteData; }

  /// The launch cannot go on without the store: the message shows instead of the gate, its
  /// button quits with STORE_FAILURE_EXIT_CODE, and so does the launch after a while by itself.
  void ShowStoreFailure(const std::string& reason);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowMessage();
  Engine::GameObject* BarParent() const;

  Engine::Ref<LoaderMain> _manager;
  Engine::Ref<Engine::Animator> _animator;
  bool _startLoopAnim = false;
  bool _receiveRemoteData = false;
  bool _storeFailed = false;
  double _storeFailedAt = 0;
  Engine::Subscription checkEvent_;
  Engine::Subscription buttonClick_;
};

}  // namespace Halvex::Vadozu::Pyrel::Loading
