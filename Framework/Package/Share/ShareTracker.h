#pragma once
#include <string>

namespace Halvex::Framework::Share {

namespace Config { struct ShareConfig; }
class ShareProgress;

/// Reports each share as the analytics event "qvr.share", when the settings ask for it.
class ShareTracker {
 public:
  static constexpr const char* TRACK_EVENT = "qvr.share";

  /// Both must outlive the tracker.
  void Init(const Config::ShareConfig& config, const ShareProgress& progress) {
    _config = &config;
    _progress = &progress;
  }
  /// "shareCount" (the count after this share) and, when given, "shareSource".
  void TrackShare(const std::string& shareSource);

 private:
  const Config::ShareConfig* _config = nullptr;
  const ShareProgress* _progress = nullptr;
};

}  // namespace Halvex::Framework::Share
