#pragma once
// Holds back the saves of a change made in several steps, so that the progress reaches the store
// whole or not at all: a pack's gems, cards and boost are granted together with the record of
// the purchase, and a process that dies half-way leaves none of them saved.
namespace Halvex::Vadozu::Pyrel::UserData {

class SaveHold {
 public:
  SaveHold() : skippedAtStart_(skipped_), cloudAtStart_(skippedCloud_) { ++holds_; }
  ~SaveHold() { --holds_; }
  SaveHold(const SaveHold&) = delete;
  SaveHold& operator=(const SaveHold&) = delete;

  /// A hold is in force: saves are skipped (the holder saves once it is done).
  static bool Held() { return holds_ > 0; }
  /// Records a save skipped because a hold is in force.
  static void NoteSkipped(bool alsoSaveToCloudSave) {
    ++skipped_;
    if (alsoSaveToCloudSave) ++skippedCloud_;
  }

  /// A save was skipped while this hold stood, and one of them asked for the cloud copy.
  bool SkippedSave() const { return skipped_ != skippedAtStart_; }
  bool SkippedCloudSave() const { return skippedCloud_ != cloudAtStart_; }

 private:
  inline static int holds_ = 0;
  inline static long skipped_ = 0;
  inline static long skippedCloud_ = 0;
  long skippedAtStart_;
  long cloudAtStart_;
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
