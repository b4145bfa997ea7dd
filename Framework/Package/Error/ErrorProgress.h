#pragma once
#include <string>

#include "Framework/Package/Core/BaseProgress.h"

namespace Halvex::Framework::Error {

/// How many exceptions this player has met, kept in the preferences store and the cloud copy.
class ErrorProgress : public Core::Progress<ErrorProgress> {
 public:
  std::string KEYWORD() const override { return "_ErrorProgress_"; }
  bool SyncWithCloudSave() const override { return true; }

  int ErrorCount() const { return _errorCount; }
  /// One more, saved and flushed at once.
  void AddCount() {
    ++_errorCount;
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
