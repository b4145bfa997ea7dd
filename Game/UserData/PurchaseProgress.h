#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace Halvex::Vadozu::Pyrel::UserData {

/// Pack state.
class PurchaseProgress {
 public:
  template <class V>
  void Reflect(V& v) {
    v("specialLevelA", specialLevelA);
    v("specialLevelB", specialLevelB);
    v("purchaseMillis", purchaseMillis);
  }

  int specialLevelA = 0;
  int specialLevelB = 0;
  /// Pack id -> synchronised purchase time in epoch milliseconds.
  std::map<std::string, std::int64_t> purchaseMillis;
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
