/*
 * Checks the simulated file store's timing, its files on disk and its error codes, along with the
 * manager's task queue in front of it. Tests build upload, download and delete tasks whose
 * callbacks record into an Outcome, hand them to the manager and advance time with Run. Expected
 * delays are bracketed by one check shortly before and one shortly after the moment. Settings must
 * be written before Init, which is why the fixture leaves Init to each test. Two plain tests at
 * the end cover the metadata record and the exception messages.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Storage/Integrator/FakeStorageIntegrator.h"
#include "Framework/Package/Storage/StorageManager.h"
#include "Sdk/MobileBackend/App.h"
#include "Sdk/MobileBackend/Latency.h"
#include "tests/Framework/Integrator/OnlineFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::Storage::Bytes;
using Halvex::Framework::Storage::DeleteTask;
using Halvex::Framework::Storage::DownloadTask;
using Halvex::Framework::Storage::StorageException;
using Halvex::Framework::Storage::StorageExceptionCode;
using Halvex::Framework::Storage::StorageManager;
using Halvex::Framework::Storage::StorageMetadata;
using Halvex::Framework::Storage::StorageState;
using Halvex::Framework::Storage::UploadTask;
using Halvex::Framework::Storage::Integrator::FakeStorageIntegrator;

Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The simulated store answers on fixed real-time delays; the clock is stepped by the test.
class SimulatedStoreTest : public Testing::OnlineFixture {
 protected:
  static StorageManager& Store() { return QVR::Storage(); }

  // Only writes settings. Tests that need others overwrite them before their own Init.
  void SetUp() override {
    WriteSettings("Storage/StorageConfig", R"({"useSimulatedStore":true,"readyTimeout":3})");
  }

  void InitAndWaitReady() {
    Store().Init();
    ASSERT_TRUE(StepUntil([] { return Store().IsInitializedAndReady(); }));
  }

  // Maps a store path to its place on disk, so that tests can plant files without an upload and
  // inspect what the store wrote.
  std::string StoreFile(const std::string& path) const { return dataFolder_.File("fake_storage/" + path); }

  // What one task reported. Progress holds the (done, total) pairs in the order they arrived, and
  // at is measured on elapsed_.
  struct Outcome {
    bool done = false;
    double at = 0;  // seconds after the request
    std::optional<StorageMetadata> metadata;
    Bytes bytes;
    std::optional<StorageException> error;
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
  };

  /// Upload with callbacks that record into `outcome`, timed from `start`.
  std::shared_ptr<UploadTask> UploadOf(const std::string& text, const std::string& path, Outcome& outcome,
                                       std::optional<std::map<std::string, std::string>> custom = std::nullopt) {
    // Taken when the task is built, not when the queue reaches it, so the recorded time of a
    // queued task includes its wait behind earlier ones.
    const double start = elapsed_;
    // The callbacks keep this and a reference to the outcome, so both must live until the task has
    // answered or will no longer be stepped.
    return std::make_shared<UploadTask>(
        ToBytes(text), path, std::move(custom),
        [this, &outcome, start](const StorageMetadata& metadata) {
          // This replaces the whole outcome, clearing bytes and error. The progress gathered so
          // far is passed back in, as it would be lost otherwise.
          outcome = {true, elapsed_ - start, metadata, {}, {}, outcome.progress};
        },
        [this, &outcome, start](const StorageException& error) {
          outcome.done = true;
          outcome.at = elapsed_ - start;
          outcome.error = error;
        },
        [&outcome](std::int64_t done, std::int64_t total) { outcome.progress.emplace_back(done, total); });
  }

  // Works like UploadOf but sets the fields one by one, so progress already recorded stays
  // untouched.
  std::shared_ptr<DownloadTask> DownloadOf(const std::string& path, Outcome& outcome) {
    const double start = elapsed_;
    return std::make_shared<DownloadTask>(
        path,
        [this, &outcome, start](const StorageMetadata& metadata, const Bytes& bytes) {
          outcome.done = true;
          outcome.at = elapsed_ - start;
          outcome.metadata = metadata;
          outcome.bytes = bytes;
        },
        [this, &outcome, start](const StorageException& error) {
          outcome.done = true;
          outcome.at = elapsed_ - start;
          outcome.error = error;
        },
        [&outcome](std::int64_t done, std::int64_t total) { outcome.progress.emplace_back(done, total); });
  }

  // Deletes have no progress callback, and only a success records its time.
  std::shared_ptr<DeleteTask> DeleteOf(const std::string& path, Outcome& outcome) {
    const double start = elapsed_;
    return std::make_shared<DeleteTask>(
        path,
        [this, &outcome, start] {
          outcome.done = true;
          outcome.at = elapsed_ - start;
        },
        [&outcome](const StorageException& error) {
          outcome.done = true;
          outcome.error = error;
        });
  }

  // Steps whole frames until the given time is covered, so any positive duration runs at least
  // one. elapsed_ grows after the frame, so a callback fired inside it still sees the time at
  // which the frame began. The tolerance of 0.1 s in the tests absorbs this.
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += kFrameSeconds) {
      StepFrame();
      elapsed_ += kFrameSeconds;
    }
  }

  // Seconds stepped through Run alone; frames stepped by StepUntil are not counted. Only
  // differences are used, so the starting value does not matter.
  double elapsed_ = 0;
};

TEST_F(SimulatedStoreTest, AnUploadWritesTheFileAndItsSidecarAndAnswersAfterTwoAndAHalfSeconds) {
  Store().Init();
  EXPECT_EQ(Store().State(), StorageState::Initializing);
  // The two runs add up to 0.25 s and so enclose the 0.2 s the store takes to become ready.
  Run(0.15);
  EXPECT_FALSE(Store().IsReady());
  Run(0.1);
  ASSERT_TRUE(Store().IsReady()) << "ready 0.2 s after Init";

  Outcome upload;
  Store().StartProcessing(UploadOf("{\"a\":1}", "a/b.json", upload, std::map<std::string, std::string>{{"owner", "me"}}));
  // Not done at 2.4 s but done by 2.7 s, which encloses the expected 2.5 s.
  Run(2.4);
  EXPECT_FALSE(upload.done);
  Run(0.3);
  ASSERT_TRUE(upload.done);
  ASSERT_TRUE(upload.metadata) << upload.error->message();
  EXPECT_NEAR(upload.at, 2.5, 0.1);
  // An upload reports progress once, at its start; a download also reports (1, 1) at its end.
  EXPECT_EQ(upload.progress, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 1}}));
  // The simulated store answers with fixed values that depend on neither path nor content. Only
  // the caller's own entries, such as owner, are added to them.
  EXPECT_EQ(upload.metadata->fileName(), "dummy");
  EXPECT_EQ(upload.metadata->contentType(), "dummy/type");
  EXPECT_EQ(upload.metadata->md5hash(), "DUMMY123");
  EXPECT_EQ(upload.metadata->rawMetadata.at("owner"), "me");

  EXPECT_EQ(ReadFile(StoreFile("a/b.json")), "{\"a\":1}");
  // The sidecar is compared byte for byte. The raw entries come in key order, which puts owner
  // last, and write times as month/day/year, while the outer fields use the ISO form. The size
  // stays 0 although the file holds 7 bytes.
  EXPECT_EQ(ReadFile(StoreFile("a/b.json.metadata")),
            R"({"rawMetadata":{"contentType":"dummy/type","createTime":"01/01/0001 00:00:00","fileName":"dummy",)"
            R"("fileSize":"0","lastModifiedTime":"01/01/0001 00:00:00","md5hash":"DUMMY123","owner":"me"},)"
            R"("fileName":"dummy","fileSize":0,"contentType":"dummy/type","createTime":"0001-01-01T00:00:00",)"
            R"("lastModifiedTime":"0001-01-01T00:00:00","md5hash":"DUMMY123"})");
}

TEST_F(SimulatedStoreTest, FilesThatDifferOnlyInTheirExtensionKeepTheirOwnSidecars) {
  InitAndWaitReady();
  Outcome json, png, readJson;
  Store().StartProcessing(UploadOf("j", "a/b.json", json, std::map<std::string, std::string>{{"kind", "json"}}));
  Store().StartProcessing(UploadOf("p", "a/b.png", png, std::map<std::string, std::string>{{"kind", "png"}}));
  // Queued behind both uploads, so it reads the sidecar after the second upload had its chance to
  // overwrite it.
  Store().StartProcessing(DownloadOf("a/b.json", readJson));
  // Three tasks of about 2.5 s each run one after another, roughly 7.5 s in all.
  Run(9);
  ASSERT_TRUE(readJson.done);
  ASSERT_TRUE(readJson.metadata);
  EXPECT_EQ(readJson.metadata->rawMetadata.at("kind"), "json");
  EXPECT_TRUE(std::filesystem::exists(StoreFile("a/b.png.metadata")));
  // This is the name both files would share if the sidecar replaced the extension instead of being
  // appended to the full name.
  EXPECT_FALSE(std::filesystem::exists(StoreFile("a/b.metadata")));
}

TEST_F(SimulatedStoreTest, ADownloadReportsTwiceAndAFileWithoutSidecarIsStillFound) {
  InitAndWaitReady();
  // Planted directly on disk, so no sidecar exists. The download must still succeed and answer
  // with the fixed metadata.
  WriteFile(StoreFile("News/news_data.json"), "{\"items\":[]}");
  Outcome read, missing;
  Store().StartProcessing(DownloadOf("News/news_data.json", read));
  Run(2.7);
  ASSERT_TRUE(read.done);
  ASSERT_TRUE(read.metadata) << read.error->message();
  EXPECT_NEAR(read.at, 2.5, 0.1);
  EXPECT_EQ(read.bytes, ToBytes("{\"items\":[]}"));
  // The pairs are steps and not bytes: the file has 12 bytes, yet the total is 1.
  EXPECT_EQ(read.progress, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 1}, {1, 1}}));
  EXPECT_EQ(read.metadata->fileName(), "dummy");

  Store().StartProcessing(DownloadOf("News/none.json", missing));
  Run(2.7);
  ASSERT_TRUE(missing.error);
  EXPECT_EQ(missing.error->code(), StorageExceptionCode::FileNotFound);
}

TEST_F(SimulatedStoreTest, ADeleteRemovesTheFileAndItsSidecarAfterTwoSeconds) {
  InitAndWaitReady();
  Outcome upload, removal;
  Store().StartProcessing(UploadOf("x", "a/gone.json", upload));
  // Lets the upload finish first, so that the delete below starts at once and its own two seconds
  // can be measured.
  Run(2.7);
  ASSERT_TRUE(upload.metadata);
  ASSERT_TRUE(std::filesystem::exists(StoreFile("a/gone.json.metadata")));
  // The failure callback does not set done, so a failed delete shows up as done still being false
  // at the end.
  Store().DeleteFile("a/gone.json", [&] { removal.done = true; }, [&](const StorageException& e) { removal.error = e; });
  // The runs of 1.9 s and 0.2 s enclose the two seconds a delete takes.
  Run(1.9);
  EXPECT_FALSE(removal.done);
  Run(0.2);
  EXPECT_TRUE(removal.done);
  EXPECT_FALSE(std::filesystem::exists(StoreFile("a/gone.json")));
  EXPECT_FALSE(std::filesystem::exists(StoreFile("a/gone.json.metadata")));
}

TEST_F(SimulatedStoreTest, ABulkTaskCallsEachTasksCallbacksThenExactlyOneOfItsOwn) {
  struct Case {
    const char* name;
    std::vector<std::string> paths;  // downloads; "missing/..." fails
    const char* expected;            // which bulk callback
  };
  const std::vector<Case> cases = {
      {"all complete", {"have/1", "have/2", "have/3"}, "complete"},
      {"one fails", {"have/1", "missing/2", "have/3"}, "partial"},
      {"all fail", {"missing/1", "missing/2", "missing/3"}, "failed"},
  };
  InitAndWaitReady();
  for (const std::string name : {"have/1", "have/2", "have/3"}) WriteFile(StoreFile(name), name);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> calls;
    // Sized in full before any task is built: the callbacks refer to its elements, and growing the
    // vector would leave those references dangling.
    std::vector<Outcome> outcomes(c.paths.size());
    std::vector<std::shared_ptr<DownloadTask>> tasks;
    for (std::size_t i = 0; i < c.paths.size(); ++i) tasks.push_back(DownloadOf(c.paths[i], outcomes[i]));
    std::optional<StorageException> bulkError;
    Store().DownloadBulk([&] { calls.push_back("complete"); },
                         [&](const StorageException& error) {
                           calls.push_back("failed");
                           bulkError = error;
                         },
                         [&] { calls.push_back("partial"); }, tasks);
    // Three downloads of about 2.5 s take 7.5 s, so the bulk task has ended well within this time,
    // failures included.
    Run(10);
    for (std::size_t i = 0; i < c.paths.size(); ++i) {
      EXPECT_TRUE(outcomes[i].done) << c.paths[i];
      EXPECT_EQ(outcomes[i].error.has_value(), c.paths[i].starts_with("missing")) << c.paths[i];
    }
    // Comparing the whole list proves both that the right callback ran and that no other one, or a
    // second call, came with it.
    EXPECT_EQ(calls, std::vector<std::string>{c.expected});
    // Set only in the case where all tasks fail; a partial success carries no exception.
    if (bulkError) {
      EXPECT_EQ(bulkError->code(), StorageExceptionCode::AllTaskFailed);
      EXPECT_EQ(bulkError->message(), "All Task in Bulk Failed");
    }
  }
  // A bulk task without tasks calls nothing, and the queue goes on behind it.
  int bulkCalls = 0;
  Outcome after;
  // All three callbacks raise the same counter, so a zero afterwards rules out each of them.
  Store().UploadBulk([&] { ++bulkCalls; }, [&](const StorageException&) { ++bulkCalls; }, [&] { ++bulkCalls; }, {});
  Store().StartProcessing(DownloadOf("have/1", after));
  Run(3);
  EXPECT_EQ(bulkCalls, 0);
  EXPECT_TRUE(after.done);
}

TEST_F(SimulatedStoreTest, TasksForAStoreThatNeverGetsReadyFailAfterTheTimeLimit) {
  // The cloud store waits for the mobile back end, which here never opens its gate.
  WriteSettings("Storage/StorageConfig", R"({"readyTimeout":3})");
  Sdk::MobileBackend::App::SetLatency(Sdk::MobileBackend::Latency::kNever);
  Store().Init();
  Outcome upload, download;
  Store().StartProcessing(UploadOf("x", "a.json", upload));
  Store().StartProcessing(DownloadOf("a.json", download));
  // At 2.9 s nothing has failed, and by 3.1 s both tasks have. The second one therefore does not
  // get a fresh three seconds after the first.
  Run(2.9);
  EXPECT_FALSE(upload.done);
  Run(0.2);
  ASSERT_TRUE(upload.error);
  ASSERT_TRUE(download.error);
  EXPECT_EQ(upload.error->code(), StorageExceptionCode::StorageNotReady);
  EXPECT_EQ(download.error->code(), StorageExceptionCode::StorageNotReady);
  // The time limit fails the waiting tasks but leaves the state as it was.
  EXPECT_EQ(Store().State(), StorageState::Initializing);
}

TEST_F(SimulatedStoreTest, AnUploadLargerThanTheDownloadLimitIsRefused) {
  WriteSettings("Storage/StorageConfig", R"({"useSimulatedStore":true,"firebaseConfig":{"maxByteDownload":4}})");
  InitAndWaitReady();
  Outcome big, fits;
  // The limit is 4 bytes: five are refused, while exactly four, as in the next upload, still pass.
  Store().StartProcessing(UploadOf("12345", "big.bin", big));
  Store().StartProcessing(UploadOf("1234", "fits.bin", fits));
  // Four seconds are too short for two uploads of 2.5 s in a row, so the refused one must give way
  // to the next without taking its full time.
  Run(4);
  ASSERT_TRUE(big.error);
  EXPECT_EQ(big.error->code(), StorageExceptionCode::IntegratorVendorError);
  EXPECT_FALSE(std::filesystem::exists(StoreFile("big.bin")));
  EXPECT_TRUE(fits.metadata) << "the queue goes on";
}

// A new record starts with its fields already copied into rawMetadata as text, so a reader of the
// map finds all six keys even when nothing was set.
TEST(StorageMetadataTest, AFreshRecordHoldsTheSixMirroredEntries) {
  const StorageMetadata metadata;
  EXPECT_EQ(metadata.fileName(), "undefined");
  EXPECT_EQ(metadata.contentType(), "undefined");
  EXPECT_EQ(metadata.rawMetadata, (std::map<std::string, std::string>{{"fileName", "undefined"},
                                                                       {"fileSize", "0"},
                                                                       {"contentType", "undefined"},
                                                                       {"createTime", "01/01/0001 00:00:00"},
                                                                       {"lastModifiedTime", "01/01/0001 00:00:00"},
                                                                       {"md5hash", ""}}));
  StorageMetadata changed;
  // The setters update the field and its text in rawMetadata together, which the checks below read
  // back from the map.
  changed.SetFileSize(42);
  changed.SetLastModifiedTime(StorageMetadata::FromUnixMilliseconds(1'798'447'697'000));  // 2026-12-28 08:48:17 UTC
  EXPECT_EQ(changed.rawMetadata.at("fileSize"), "42");
  // The same moment has two text forms: month/day/year in the raw entries and ISO from IsoText.
  EXPECT_EQ(changed.rawMetadata.at("lastModifiedTime"), "12/28/2026 08:48:17");
  EXPECT_EQ(StorageMetadata::IsoText(changed.lastModifiedTime()), "2026-12-28T08:48:17");
}

// The detail "boom" is passed with every code but appears only in the vendor error; the other
// codes have a fixed text.
TEST(StorageExceptionTest, EachCodeHasItsOwnMessage) {
  const std::vector<std::pair<StorageExceptionCode, std::string>> cases = {
      {StorageExceptionCode::IntegratorVendorError, "Integrator Vendor Error: boom"},
      {StorageExceptionCode::PackageNotInitialized, "Package not Initialized"},
      {StorageExceptionCode::StorageNotReady, "Unknown Error"},
      {StorageExceptionCode::FileNotFound, "File Not Found"},
      {StorageExceptionCode::AllTaskFailed, "All Task in Bulk Failed"},
  };
  for (const auto& [code, message] : cases) EXPECT_EQ(StorageException(code, "boom").message(), message);
}

}  // namespace
