#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Halvex::Vadozu::Pyrel::UserData {

/// Pack state.
class PurchaseProgress {
 public:
  template <class V>
  void Reflect(V& v) {
    v("specialLevelA", specialLevelA);
    v("specialLevelB", specialLevelB);
    v("purchaseMillis", purchaseMillis);
    v("grantedTransactions", grantedTransactions);
  }

  /// Transactions kept in `grantedTransactions`; older ones fall out, their store long confirmed.
  static constexpr std::size_t GRANTED_LIMIT = 200;

  int specialLevelA = 0;
  int specialLevelB = 0;
  /// Pack id -> synchronised purchase time in epoch milliseconds.
  std::map<std::string, std::int64_t> purchaseMillis;
  /// Store transactions whose pack was granted, oldest first: saved with the grant, so a purchase
  /// the store hands over again (it was not confirmed before the game stopped) is not granted twice.
  std::vector<std::string> grantedTransactions;
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
