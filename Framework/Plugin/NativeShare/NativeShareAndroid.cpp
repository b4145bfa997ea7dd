/*
 * Opens the platform's share sheet for a text or an image by filling a share intent and passing it
 * to the device bridge, whose answer is returned. An image first goes to a fixed file in the data
 * folder, since the intent carries its path and not its bytes.
 */
#include "Framework/Plugin/NativeShare/NativeShareAndroid.h"

#include <exception>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/Device/DeviceBridge.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/DataFolder.h"

namespace HalvexStudio::Plugin::NativeShare {

// The name is fixed, so each shared image replaces the one before.
std::string NativeShareAndroid::ImagePath() { return Engine::DataFolder::Path() + "/" + IMAGE_FILE; }

bool NativeShareAndroid::ShareText(const std::string& shareText, const std::string& shareSubject,
                                   const std::string& chooserDescription) {
  return Engine::DeviceBridge::Share(Engine::ShareIntent{shareText, shareSubject, chooserDescription, std::nullopt});
}

bool NativeShareAndroid::ShareImage(const std::vector<std::uint8_t>& imageData, const std::string& shareText,
                                    const std::string& shareSubject, const std::string& chooserDescription) {
  std::string path;
  try {
    // Inside the try so that an exception while finding the folder also ends as a logged false.
    path = ImagePath();
    Engine::WriteFileAtomic(
        path, std::string_view(reinterpret_cast<const char*>(imageData.data()), imageData.size()));
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("Share: the image could not be written: ") + error.what());
    return false;
  }
  return Engine::DeviceBridge::Share(Engine::ShareIntent{shareText, shareSubject, chooserDescription, path});
}

}  // namespace HalvexStudio::Plugin::NativeShare
