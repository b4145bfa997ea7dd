/*
 * Passes a text or image share to the Android plug-in's static calls, adding the subject and
 * chooser strings that the base class stored just before, and hands the plug-in's bool back as the
 * result.
 */
#pragma once
#include "Framework/Package/Share/Native/ShareNative.h"
#include "Framework/Plugin/NativeShare/NativeShareAndroid.h"

namespace Halvex::Framework::Share::Native {

/// The share sheet of the Android plug-in.
class ShareAndroid : public ShareNative {
 protected:
  bool ShareTextNative(const std::string& shareText) override {
    return HalvexStudio::Plugin::NativeShare::NativeShareAndroid::ShareText(shareText, shareSubject, shareChooser);
  }
  bool ShareImageNative(const std::vector<std::uint8_t>& imageData, const std::string& shareText) override {
    return HalvexStudio::Plugin::NativeShare::NativeShareAndroid::ShareImage(imageData, shareText, shareSubject,
                                                                           shareChooser);
  }
};

}  // namespace Halvex::Framework::Share::Native
