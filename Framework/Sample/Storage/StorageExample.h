#pragma once
// Sample of the cloud file store: uploads, downloads and deletes one image, one text and a bulk
// of two texts under fixed test paths, shows what came down and the byte progress of the store.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"

namespace Engine {
struct Sprite;
}

namespace Halvex::Framework::Storage {
class StorageManager;
}

namespace Halvex::Framework::Storage::Example {

class StorageExample : public Engine::Behaviour {
 public:
  static constexpr const char* BYTEPATH = "Temp/test_data.json";
  static constexpr const char* BYTEPATH_BULK = "Temp/test_data_bulk.json";
  static constexpr const char* BYTEPATH_BULK2 = "Temp/test_data_bulk2.json";
  static constexpr const char* BYTEPATHIMAGE = "Temp/test_image.png";
  static constexpr const char* DOWNLOAD_IMAGE_PATH = "Temp/download.png";
  static constexpr const char* CUSTOMMETADATA = "test";
  static constexpr const char* CUSTOMMETADATA_VALUE = "this is test metadata";
  static constexpr const char* tabName = "Example/Storage";

  /// The byte counts of the running transfer. The store may report them from its own thread,
  /// so they are atomics, shared with the callbacks (which may outlive the sample).
  struct Progress {
    std::atomic<std::int64_t> byteProgress{0};
    std::atomic<std::int64_t> byteTotal{0};
    std::atomic<float> percentage{0.0f};

    /// A total of 0 leaves the percentage as it was.
    void Set(std::int64_t processed, std::int64_t total) {
      byteProgress = processed;
      byteTotal = total;
      if (total != 0) percentage = static_cast<float>(processed) / static_cast<float>(total);
    }
    void Reset() {
      Set(0, 0);
      percentage = 0.0f;
    }
  };

  StorageExample();
  ~StorageExample() override;

  void SetProgress(std::int64_t processed, std::int64_t total);
  void ResetProgress();

  const std::string& data() const { return data_; }
  const Engine::Sprite* sprite() const { return sprite_.get(); }
  const Progress& progress() const { return *progress_; }

 protected:
  void Start() override;

 private:
  void InitDebug();
  void LoadedDebug();
  void UploadImage();
  void DownloadImage();
  void DeleteImage();
  void UploadByte();
  void DownloadByte();
  void DeleteData();
  void UploadBulk();
  void DownloadBulk();
  void DeleteBulk();
  /// The raw map of a new metadata record of `contentType` with the sample's custom entry.
  static std::map<std::string, std::string> CustomMetadata(const std::string& contentType);

  StorageManager* storage = nullptr;
  bool isLoaded = false;
  std::shared_ptr<Progress> progress_;
  std::shared_ptr<const Engine::Sprite> sprite_;
  std::string data_ = "test string as Byte Data";
  std::vector<std::uint8_t> byteTex;
};

}  // namespace Halvex::Framework::Storage::Example
