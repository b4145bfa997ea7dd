#pragma once
// A one-time or limited pack: what it holds (gems, facility cards, days of doubled income),
// the struck price beside the real one and, for a limited pack, the time its window has left.
#include <array>
#include <cstdint>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Game/Purchase/PurchaseBaseUI.h"

namespace Halvex::Vadozu::Pyrel::Purchase {

class PurchaseSpecialUI : public PurchaseBaseUI {
 public:
  Engine::Ref<Engine::Text> discountPrice;
  Engine::Ref<Engine::Text> timer;
  /// Gems, facility cards, boost days; each shows inside a parent row that starts hidden.
  std::array<Engine::Ref<Engine::Text>, 3> values;

  std::int64_t startMilli() const { return _startMilli; }
  std::int64_t endMilli() const { return _endMilli; }

  void SetContent(const Database::PurchaseDB& pack) override;
  void SetTimeMillis(std::int64_t startMillis, int days);

 protected:
  void Update() override;

 private:
  std::int64_t _startMilli = 0;
  std::int64_t _endMilli = 0;
  /// The seconds last written, so the label is rewritten once a second, not every frame.
  std::int64_t _shownSeconds = -1;
};

}  // namespace Halvex::Vadozu::Pyrel::Purchase
