#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

namespace Halvex::Framework::Storage {

/// The file store's tab of the debug panel: its state, the bytes of the last test transfer and
/// test transfers of a small file.
class StorageDebug {
 public:
  static constexpr const char* TAB = "QVR/Package/Storage";
  static constexpr const char* TESTDATAPATH = "debug/test_data.txt";

  /// What the last test transfer reported; written from the store's thread, read by the panel.
  struct Progress {
    std::atomic<std::int64_t> byteProgress{0};
    std::atomic<std::int64_t> byteTotal{0};
  };

  void Init();
  const Progress& TransferProgress() const { return *progress_; }

 private:
  std::shared_ptr<Progress> progress_ = std::make_shared<Progress>();
};

}  // namespace Halvex::Framework::Storage
