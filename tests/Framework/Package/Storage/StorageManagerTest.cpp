/*
 * Tests the storage manager on top of the mobile back end's local storage: round trips, queue
 * order, path checks, failures and requests made too early. Upload and Download merely submit a
 * request, and the test then steps frames until the Outcome is filled. That separation lets a test
 * look at the state between submission and answer. Latency and offline switches of the back end
 * create the slow and failing cases.
 */
#include "Framework/Package/Storage/StorageManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Package/Core/QVR.h"
#include "Sdk/MobileBackend/App.h"
#include "Sdk/MobileBackend/Storage.h"
#include "tests/Framework/Integrator/OnlineFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::Storage::StorageException;
using Halvex::Framework::Storage::StorageExceptionCode;
using Halvex::Framework::Storage::StorageManager;
using Halvex::Framework::Storage::StorageMetadata;
using Halvex::Framework::Storage::StorageState;
namespace Backend = Sdk::MobileBackend;

using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

class StorageManagerTest : public Testing::OnlineFixture {
 protected:
  static StorageManager& Store() { return QVR::Storage(); }

  void InitAndWaitReady() {
    Store().Init();
    ASSERT_TRUE(StepUntil([] { return Store().IsInitializedAndReady(); }));
  }

  /// What one request reported.
  struct Outcome {
    bool done = false;
    std::optional<StorageMetadata> metadata;
    Bytes bytes;
    std::optional<StorageException> error;
  };

  // Returns without waiting, and the answer may come many frames later, so the outcome must stay
  // alive until then. A refused request fills it before this returns.
  void Upload(const std::string& text, const std::string& path, Outcome& outcome) {
    Store().UploadByte(
        ToBytes(text), path,
        [&outcome](const StorageMetadata& metadata) {
          outcome.done = true;
          outcome.metadata = metadata;
        },
        [&outcome](const StorageException& error) {
          outcome.done = true;
          outcome.error = error;
        });
  }

  void Download(const std::string& path, Outcome& outcome) {
    Store().DownloadByte(
        path,
        [&outcome](const StorageMetadata& metadata, const Bytes& bytes) {
          outcome.done = true;
          outcome.metadata = metadata;
          outcome.bytes = bytes;
        },
        [&outcome](const StorageException& error) {
          outcome.done = true;
          outcome.error = error;
        });
  }
};

TEST_F(StorageManagerTest, BytesUploadedComeBackAndAMissingFileIsFileNotFound) {
  InitAndWaitReady();
  Outcome upload;
  Upload("{\"a\":1}", "CloudSave/Device/abc.json", upload);
  EXPECT_FALSE(upload.done) << "queued requests answer in a later frame";
  ASSERT_TRUE(StepUntil([&] { return upload.done; }));
  ASSERT_TRUE(upload.metadata) << upload.error->message();
  // The name is the last part of the path, and {"a":1} is 7 bytes long.
  EXPECT_EQ(upload.metadata->fileName(), "abc.json");
  EXPECT_EQ(upload.metadata->fileSize(), 7);
  // Looks at the stored file directly, so an upload that only claims success would be caught.
  EXPECT_EQ(ReadFile(CloudFile("CloudSave/Device/abc.json")), "{\"a\":1}");

  Outcome download;
  Download("CloudSave/Device/abc.json", download);
  ASSERT_TRUE(StepUntil([&] { return download.done; }));
  EXPECT_EQ(download.bytes, ToBytes("{\"a\":1}"));

  Outcome missing;
  Download("CloudSave/Device/other.json", missing);
  ASSERT_TRUE(StepUntil([&] { return missing.done; }));
  ASSERT_TRUE(missing.error);
  EXPECT_EQ(missing.error->code(), StorageExceptionCode::FileNotFound);
  EXPECT_EQ(missing.error->message(), "File Not Found");
}

TEST_F(StorageManagerTest, RequestsRunOneAtATimeInSubmissionOrder) {
  InitAndWaitReady();
  // Half a second per operation spreads each one over many frames, so requests running side by
  // side would become visible.
  Backend::Storage::SetLatency(0.5f);
  std::vector<std::string> finished;
  std::vector<StorageState> states;
  // Recording begins after the store became ready, so the changes made by Init are not in the
  // list.
  const Engine::Subscription recording = Store().OnStateChanged().Add([&states](StorageState s) { states.push_back(s); });
  Outcome first, second, read;
  // Both uploads write to the same path, so the content read afterwards tells which ran last.
  Upload("first", "a/file.txt", first);
  Upload("second", "a/file.txt", second);
  Download("a/file.txt", read);
  EXPECT_EQ(Backend::Storage::OperationCount(), 0) << "the queue starts on the next frame";
  StepFrame();
  EXPECT_EQ(Backend::Storage::OperationCount(), 1) << "only the head of the queue has started";

  ASSERT_TRUE(StepUntil([&] { return first.done; }));
  EXPECT_FALSE(second.done);
  ASSERT_TRUE(StepUntil([&] { return read.done; }));
  EXPECT_TRUE(second.metadata);
  // The download ran after both uploads, so it reads the second one.
  EXPECT_EQ(read.bytes, ToBytes("second"));
  // Each request goes to ProcessingData and back to Ready. The last Ready is absent because
  // stepping stops as soon as the download has answered, and the state returns only after that.
  EXPECT_EQ(states, (std::vector<StorageState>{StorageState::ProcessingData, StorageState::Ready,
                                               StorageState::ProcessingData, StorageState::Ready,
                                               StorageState::ProcessingData}));
}

TEST_F(StorageManagerTest, PathsThatCouldLeaveTheStoreFolderAreRefusedAtOnce) {
  InitAndWaitReady();
  // Covers an empty path, an absolute one, parent and current-folder parts, empty parts in the
  // middle and at the end, a backslash, a control character and a non-ASCII letter.
  const std::vector<std::string> refused = {
      "",         "/etc/passwd", "../outside.json", "CloudSave/../../outside.json", "a//b.json", "a/./b.json",
      "a/b/",     "a\\b.json",   "a/b\n.json",      "caf\xc3\xa9.json",
  };
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    // Cleared for each path, so that the single expected error line belongs to this path alone.
    log_.Clear();
    Outcome upload;
    Upload("x", path, upload);
    // No frame has been stepped since the call, so the refusal cannot have come through the queue.
    ASSERT_TRUE(upload.done) << "refused inside the call";
    ASSERT_TRUE(upload.error);
    EXPECT_EQ(upload.error->code(), StorageExceptionCode::IntegratorVendorError);
    EXPECT_EQ(log_.OfType(Engine::LogType::Error).size(), 1u);
    EXPECT_FALSE(Backend::Storage::IsValidPath(path));
  }
  // Gives a wrongly queued request time to run; the operation count must still be zero afterwards.
  StepSeconds(0.5);
  EXPECT_FALSE(std::filesystem::exists(dataFolder_.File("outside.json")));
  EXPECT_EQ(Backend::Storage::OperationCount(), 0);

  // Spaces, dots, hyphens and underscores inside a path part are allowed.
  for (const std::string path : {"News/img/photo.jpg", "CloudSave/Device/0123abc.json", "a b/c-d_e.f"}) {
    EXPECT_TRUE(Backend::Storage::IsValidPath(path)) << path;
  }
}

TEST_F(StorageManagerTest, FailuresReachTheFailureCallbackWithTheirCode) {
  InitAndWaitReady();
  // Larger than the default download limit of 5 MiB.
  WriteFile(CloudFile("big.bin"), std::string(5 * 1024 * 1024 + 1, 'x'));
  Outcome big;
  Download("big.bin", big);
  ASSERT_TRUE(StepUntil([&] { return big.done; }));
  ASSERT_TRUE(big.error);
  EXPECT_EQ(big.error->code(), StorageExceptionCode::IntegratorVendorError);
  // The message carries the back end's own error number in parentheses, which tells this failure
  // from others that share the vendor code.
  EXPECT_NE(big.error->message().find("(" + std::to_string(Backend::Storage::kErrorDownloadSizeExceeded) + ")"),
            std::string::npos)
      << big.error->message();

  Backend::Storage::SetOffline(true);
  Outcome offline;
  Upload("x", "a.json", offline);
  ASSERT_TRUE(StepUntil([&] { return offline.done; }));
  ASSERT_TRUE(offline.error);
  EXPECT_EQ(offline.error->code(), StorageExceptionCode::IntegratorVendorError);
  // A failed upload must not leave a file behind.
  EXPECT_FALSE(std::filesystem::exists(CloudFile("a.json")));

  // The store is usable again once the failure has passed.
  Backend::Storage::SetOffline(false);
  Outcome again;
  Upload("x", "a.json", again);
  ASSERT_TRUE(StepUntil([&] { return again.done; }));
  EXPECT_TRUE(again.metadata);
}

TEST_F(StorageManagerTest, RequestsBeforeInitFailAndRequestsBeforeReadyWait) {
  Outcome early;
  Upload("x", "a.json", early);
  // Without Init the failure is reported inside the call, with no frame stepped.
  ASSERT_TRUE(early.done);
  ASSERT_TRUE(early.error);
  EXPECT_EQ(early.error->code(), StorageExceptionCode::PackageNotInitialized);
  EXPECT_EQ(early.error->message(), "Package not Initialized");

  Backend::App::SetLatency(1.0f);  // the mobile back end takes a second to open its gate
  Store().Init();
  EXPECT_EQ(Store().State(), StorageState::Initializing);
  Outcome waiting;
  // After Init the same request is accepted and held, although the store is not ready.
  Upload("x", "a.json", waiting);
  // Stops just short of the one second the gate needs, so the request must still be waiting.
  StepSeconds(0.9);
  EXPECT_FALSE(waiting.done);
  EXPECT_FALSE(Store().IsReady());
  // Nothing is submitted again: the held request starts by itself once the store is ready.
  ASSERT_TRUE(StepUntil([&] { return waiting.done; }));
  EXPECT_TRUE(waiting.metadata);
}

}  // namespace
