#pragma once
#include <limits>
#include <string>

#include "Framework/Package/Core/BaseProgress.h"

namespace Halvex::Framework::Error {

/// How many exceptions this player has met, kept in the preferences store and the cloud copy.
class ErrorProgress : public Core::Progress<ErrorProgress> {
 public:
  std::string KEYWORD() const override { return "_ErrorProgress_"; }
  bool SyncWithCloudSave() const override { return true; }

  /// A stored count below 0 (a damaged record) reads as 0.
  int ErrorCount() const { return _errorCount < 0 ? 0 : _errorCount; }
  /// One more, saved and flushed at once; the count stays at the int limit instead of wrapping.
  void AddCount() {
    const int count = ErrorCount();
    _errorCount = count == std::numeric_limits<int>::max() ? count : count + 1;
    Save();
  }

  template <class V>
  void Reflect(V& v) {
    v("_errorCount", _errorCount);
  }

 private:
  int _errorCount = 0;
};

}  // namespace Halvex::Framework::Error
