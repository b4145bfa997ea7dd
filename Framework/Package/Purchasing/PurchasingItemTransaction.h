/*
 * Keeps a transaction id together with its receipt text; setting a new pair overwrites the last
 * one, so no history is held.
 */
#pragma once
#include <string>
#include <utility>

namespace Halvex::Framework::Purchasing {

/// The receipt of a product's latest purchase attempt.
class PurchasingItemTransaction {
 public:
  // Both texts are empty until a transaction is set.
  PurchasingItemTransaction() = default;
  PurchasingItemTransaction(std::string transactionID, std::string receipt)
      : transactionID_(std::move(transactionID)), receipt_(std::move(receipt)) {}

  const std::string& TransactionID() const { return transactionID_; }
  // Leaves the receipt as it is; SetTransaction replaces the two together, so that an id is not
  // left beside an older receipt.
  void SetTransactionID(std::string transactionID) { transactionID_ = std::move(transactionID); }
  const std::string& Receipt() const { return receipt_; }
  void SetReceipt(std::string receipt) { receipt_ = std::move(receipt); }

  void SetTransaction(std::string transactionID, std::string receipt) {
    transactionID_ = std::move(transactionID);
    receipt_ = std::move(receipt);
  }
  void SetTransaction(const PurchasingItemTransaction& transaction) { *this = transaction; }

 private:
  std::string transactionID_;
  std::string receipt_;
};

}  // namespace Halvex::Framework::Purchasing
