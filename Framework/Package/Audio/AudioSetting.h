#pragma once
#include <string>

#include "Framework/Package/Core/BaseProgress.h"

namespace Halvex::Framework::Audio {

/// The player's mute flags and volumes per channel, kept in the preferences store.
class AudioSetting : public Core::Progress<AudioSetting> {
 public:
  std::string KEYWORD() const override { return "_Audio_Setting_"; }
  bool SyncWithCloudSave() const override { return false; }

  template <class V>
  void Reflect(V& v) {
    v("muteBGM", muteBGM);
    v("muteSFX", muteSFX);
    v("muteVoice", muteVoice);
    v("volumeBGM", volumeBGM);
    v("volumeSFX", volumeSFX);
    v("volumeVoice", volumeVoice);
  }

  bool muteBGM = false;
  bool muteSFX = false;
  bool muteVoice = false;
  float volumeBGM = 1.0f;
  float volumeSFX = 1.0f;
  float volumeVoice = 1.0f;
};

}  // namespace Halvex::Framework::Audio
