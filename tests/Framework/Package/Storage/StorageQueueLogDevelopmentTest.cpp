// The file store queue's log lines, as a Development build writes them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Storage/StorageManager.h"
#include "tests/Framework/Integrator/OnlineFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::Storage::DownloadTask;
using Halvex::Framework::Storage::StorageException;
using Halvex::Framework::Storage::StorageMetadata;

// Compares the complete sequence of log lines, so a changed wording, an extra line or another
// order in the queue makes the test fail.
class StorageQueueLogTest : public Testing::OnlineFixture {
 protected:
  void SetUp() override { WriteSettings("Storage/StorageConfig", R"({"useSimulatedStore":true})"); }

  // The callbacks do nothing and progress is null, because the result is read from the log alone.
  static std::shared_ptr<DownloadTask> Download(const std::string& path) {
    return std::make_shared<DownloadTask>(
        path, [](const StorageMetadata&, const std::vector<std::uint8_t>&) {}, [](const StorageException&) {}, nullptr);
  }

  /// The framework lines of the log, in order, without their "QVR Storage => " head.
  std::vector<std::string> StorageLines() const {
    std::vector<std::string> lines;
    const std::string head = "QVR Storage => ";
    for (const auto& entry : log_.entries()) {
      // Searching backwards from position 0 can match only at the very start, so this is a prefix
      // test. Lines from other parts of the program are dropped.
      if (entry.message.rfind(head, 0) == 0) lines.push_back(entry.message.substr(head.size()));
    }
    return lines;
  }
};

TEST_F(StorageQueueLogTest, ARunOfSingleTasksAndABulkTaskLogTheirStepsAndCounts) {
  WriteFile(dataFolder_.File("fake_storage/have/1"), "1");
  WriteFile(dataFolder_.File("fake_storage/have/2"), "2");
  QVR::Storage().Init();
  ASSERT_TRUE(StepUntil([] { return QVR::Storage().IsReady(); }));
  // Drops the lines written while the store became ready.
  log_.Clear();
  QVR::Storage().StartProcessing(Download("have/1"));
  // One file exists and the other does not, which makes the bulk task a partial success. Its own
  // callbacks are null, and the queue must cope with that.
  QVR::Storage().DownloadBulk(nullptr, nullptr, nullptr, {Download("have/2"), Download("none/3")});
  // Three downloads of about 2.5 s each fit into this time.
  StepSeconds(10);

  // The bulk line counts the downloads inside the bulk task. The final line counts queue entries,
  // where the whole bulk task is one: the single download succeeded and the bulk task completed
  // partially. The leading space in the bulk line is part of the logged text.
  const std::vector<std::string> expected = {
      "Processing DownloadByte",
      "Downloading Byte from have/1",
      "State changed to ProcessingData",
      "Process DownloadByte complete",
      "State changed to Ready",
      "Processing DownloadByte",
      "Downloading Byte from have/2",
      "State changed to ProcessingData",
      "Process DownloadByte complete",
      "State changed to Ready",
      "Processing DownloadByte",
      "Downloading Byte from none/3",
      "State changed to ProcessingData",
      "Process failed with exception FileNotFound (message: File Not Found)",
      "State changed to Ready",
      " Task Partial Success (2 Tasks) : 1 Successful, 1 Failed",
      "Task Processed (2 Tasks) : 1 Successful, 0 Failed , 1 Partial Completion",
  };
  EXPECT_EQ(StorageLines(), expected);
}

}  // namespace
