#pragma once
// Holds back the saves of a change made in several steps, so that the progress reaches the store
// whole or not at all: a pack's gems, cards and boost are granted together with the record of
// the purchase, and a process that dies half-way leaves none of them saved.
namespace Halvex::Vadozu::Pyrel::UserData {

class SaveHold {
 public:
  SaveHold() { ++holds_; }
  ~SaveHold() { --holds_; }
  SaveHold(const SaveHold&) = delete;
  SaveHold& operator=(const SaveHold&) = delete;

  /// A hold is in force: saves are skipped (the holder saves once it is done).
  static bool Held() { return holds_ > 0; }

 private:
  inline static int holds_ = 0;
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
