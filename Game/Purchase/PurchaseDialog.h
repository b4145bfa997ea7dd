#pragma once
// The body of "Purchasing Dialog": what the purchase under way has come to, and the button
// that closes the dialog once there is an outcome.
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Halvex::Vadozu::Pyrel::Purchase {

class PurchaseDialog : public Engine::Behaviour {
 public:
  /// The description indexes: a purchase under way, bought, failed, and a pack this game does
  /// not know (nothing was granted).
  static constexpr int UNDER_WAY = 0;
  static constexpr int BOUGHT = 1;
  static constexpr int FAILED = 2;
  static constexpr int UNKNOWN_PACK = 3;
  /// Seconds of real time after which the button is offered even while the store has not
  /// answered, so that the dialog can never hold the player.
  static constexpr float ANSWER_LIMIT_SECONDS = 30.0f;

  Engine::Ref<Engine::Button> confirmButton;
  Engine::Ref<Engine::Text> description;
  std::vector<std::string> descriptionTexts;

  /// The text of the popup context's description index; the button is offered for an outcome.
  void RefreshDescription();
  /// Makes the popup closeable and closes it with sound.
  void OnConfirm();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Offer(bool offer);

  Engine::Subscription _confirmClick;
  float _waited = 0;
};

}  // namespace Halvex::Vadozu::Pyrel::Purchase
