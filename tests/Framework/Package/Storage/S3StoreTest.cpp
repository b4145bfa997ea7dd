/*
 * Runs the file store end to end against an S3-compatible server on loopback and checks metadata,
 * error codes and recovery. The fixture starts the server, writes its bucket address into the
 * storage settings and only then initialises the store. Its request helpers send one request, step
 * frames until a callback has fired, and leave the answer in an Outcome for the test to inspect.
 * The last test needs no server: it checks which bucket addresses are accepted.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Storage/StorageManager.h"
#include "Sdk/MobileBackend/ObjectStore.h"
#include "Sdk/MobileBackend/Storage.h"
#include "support/S3Server.h"
#include "tests/Framework/Integrator/OnlineFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Framework::Storage::Bytes;
using Halvex::Framework::Storage::StorageException;
using Halvex::Framework::Storage::StorageExceptionCode;
using Halvex::Framework::Storage::StorageManager;
using Halvex::Framework::Storage::StorageMetadata;
namespace Backend = Sdk::MobileBackend;

Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The cloud file store pointed at an S3-compatible server on loopback.
class S3StoreTest : public Testing::OnlineFixture {
 protected:
  static StorageManager& Store() { return QVR::Storage(); }

  // The order matters: the bucket address comes from the started server, and the settings must be
  // in place before Init. The closing IsRemote check keeps the tests from passing against a store
  // that never talks to the server.
  void SetUp() override {
    const std::string problem = server_.Start();
    ASSERT_EQ(problem, "") << "the S3 server on loopback is needed for these tests";
    WriteSettings("Storage/StorageConfig", R"({"firebaseConfig":{"bucketURL":")" + server_.BucketUrl() + R"("}})");
    Store().Init();
    ASSERT_TRUE(StepUntil([] { return Store().IsInitializedAndReady(); }));
    ASSERT_TRUE(Backend::Storage::IsRemote());
  }

  /// Steps frames while the real server answers; false when `condition` does not hold within
  /// 20 s of real time.
  bool WaitFor(const std::function<bool()>& condition) {
    // The limit is measured on the steady clock because the server answers in real time, however
    // many frames are stepped. The condition is tested first, so one that already holds returns
    // true without stepping a frame.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      StepFrame();
      // The pause keeps the loop from racing through frames while a reply is still on its way.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  void TearDown() override {
    server_.Stop();
    OnlineFixture::TearDown();
  }

  // Either callback sets done; success fills metadata, failure fills error, and only a download
  // fills bytes. Nothing resets it between requests, so each request needs a fresh one.
  struct Outcome {
    bool done = false;
    std::optional<StorageMetadata> metadata;
    Bytes bytes;
    std::optional<StorageException> error;
  };

  // Returns once the request has been answered or the 20 s are over. The callbacks hold a
  // reference to the outcome, so it must outlive the request.
  void Upload(const std::string& text, const std::string& path, Outcome& outcome,
              std::optional<std::map<std::string, std::string>> custom = std::nullopt) {
    Store().UploadByte(
        ToBytes(text), path, std::move(custom),
        [&outcome](const StorageMetadata& metadata) {
          outcome.done = true;
          outcome.metadata = metadata;
        },
        [&outcome](const StorageException& error) {
          outcome.done = true;
          outcome.error = error;
        },
        {});
    // A failing ASSERT leaves only this helper, not the calling test, so callers still check
    // metadata or error before using them.
    ASSERT_TRUE(WaitFor([&] { return outcome.done; }));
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
    ASSERT_TRUE(WaitFor([&] { return outcome.done; }));
  }

  // Declared before the server because its path is passed to the server's constructor. Members are
  // destroyed in reverse order, so the folder also outlives the server.
  Testing::TempFolder serverFolder_{"s3"};
  Testing::S3Server server_{serverFolder_.Path()};
};

TEST_F(S3StoreTest, ObjectsAreKeysAndCustomMetadataIsUserMetadata) {
  // The second entry collides on purpose with a name that the store fills in itself. The space in
  // the path used below checks that such a key survives the trip to the server and back.
  std::map<std::string, std::string> custom = {{"owner", "pyrel"}, {"fileName", "forged"}};
  Outcome upload;
  Upload("{\"gems\":5}", "CloudSave/Device/dev 1.json", upload, custom);
  ASSERT_TRUE(upload.metadata) << upload.error->message();
  // The store names the file; a caller's "fileName" never travels as custom metadata.
  EXPECT_EQ(upload.metadata->fileName(), "dev 1.json");
  // The text {"gems":5} is 10 bytes: two braces, six for the quoted name, the colon and the digit.
  EXPECT_EQ(upload.metadata->fileSize(), 10);
  // The expected hash is computed here from the same bytes, so it does not rely on the server's
  // answer.
  EXPECT_EQ(upload.metadata->md5hash(), Backend::ObjectStore::Md5Hex(ToBytes("{\"gems\":5}")));
  EXPECT_EQ(upload.metadata->rawMetadata.at("owner"), "pyrel");
  EXPECT_EQ(upload.metadata->rawMetadata.at("fileName"), "dev 1.json");
  // Year 1 is what a time that was never set holds, so any other year shows that a real time was
  // read.
  EXPECT_NE(upload.metadata->lastModifiedTime().year, 1) << "the store's Last-Modified arrives";

  // Read back, the object carries the same metadata.
  Outcome read;
  Download("CloudSave/Device/dev 1.json", read);
  ASSERT_TRUE(read.metadata) << read.error->message();
  EXPECT_EQ(read.bytes, ToBytes("{\"gems\":5}"));
  EXPECT_EQ(read.metadata->rawMetadata.at("owner"), "pyrel");
  EXPECT_EQ(read.metadata->md5hash(), upload.metadata->md5hash());
}

TEST_F(S3StoreTest, TheStoresAnswersMapToTheFileStoresCodes) {
  Outcome missing;
  Download("News/none.json", missing);
  ASSERT_TRUE(missing.error);
  EXPECT_EQ(missing.error->code(), StorageExceptionCode::FileNotFound);

  Outcome upload, removal, gone;
  Upload("x", "a/gone.txt", upload);
  ASSERT_TRUE(upload.metadata);
  // Removal shares one flag for both results, so success is done together with an empty error.
  Store().DeleteFile("a/gone.txt", [&] { removal.done = true; }, [&](const StorageException& e) {
    removal.done = true;
    removal.error = e;
  });
  ASSERT_TRUE(WaitFor([&] { return removal.done; }));
  EXPECT_FALSE(removal.error);
  Download("a/gone.txt", gone);
  ASSERT_TRUE(gone.error);
  EXPECT_EQ(gone.error->code(), StorageExceptionCode::FileNotFound);

  // Unreachable: a vendor error that says so, and the store goes on afterwards.
  server_.Stop();
  // Stopping the server also removed the key pair from the environment. Without putting it back,
  // the upload would fail for want of credentials and never show the unreachable case.
  setenv("PYREL_S3_ACCESS_KEY_ID", Testing::S3Server::kKey, 1);
  setenv("PYREL_S3_SECRET_ACCESS_KEY", Testing::S3Server::kKey, 1);
  Outcome offline;
  Upload("x", "a/offline.txt", offline);
  // The environment belongs to the whole process, so the variables are removed before the
  // assertions, which could otherwise leave the test early and hand them to later ones.
  unsetenv("PYREL_S3_ACCESS_KEY_ID");
  unsetenv("PYREL_S3_SECRET_ACCESS_KEY");
  ASSERT_TRUE(offline.error);
  EXPECT_EQ(offline.error->code(), StorageExceptionCode::IntegratorVendorError);
  EXPECT_NE(offline.error->message().find("cannot be reached"), std::string::npos) << offline.error->message();
  EXPECT_TRUE(StepUntil([] { return Store().IsReady(); }));
}

// The server is down as well, yet the message has to name the absent variable, so the credentials
// are looked at before a connection matters.
TEST_F(S3StoreTest, WithoutCredentialsEveryRequestFailsClearly) {
  server_.Stop();  // also takes the key pair out of the environment
  Outcome upload;
  Upload("x", "a.json", upload);
  ASSERT_TRUE(upload.error);
  EXPECT_NE(upload.error->message().find("PYREL_S3_ACCESS_KEY_ID"), std::string::npos) << upload.error->message();
}

TEST(S3BucketAddressTest, OnlyAnHttpAddressWithOneBucketIsTaken) {
  // A trailing slash after the bucket is accepted. The refused addresses have another scheme, no
  // bucket, a second path part, a user and password, or an upper-case letter in the bucket name.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"http://127.0.0.1:9000/saves", true},  {"https://store.example/saves/", true},
      {"gs://pyrel.appspot.com", false},      {"http://127.0.0.1:9000", false},
      {"http://127.0.0.1:9000/a/b", false},   {"http://user:pw@127.0.0.1/saves", false},
      {"http://127.0.0.1/Saves", false},      {"ftp://127.0.0.1/saves", false},
  };
  for (const auto& [address, taken] : cases) {
    std::string reason;
    EXPECT_EQ(Backend::Storage::UseBucket(address, &reason), taken) << address << ": " << reason;
  }
  // The chosen bucket is process-wide state. This last call leaves the store not remote, so the
  // addresses accepted above do not carry over into later tests.
  EXPECT_TRUE(Backend::Storage::UseBucket(""));
  EXPECT_FALSE(Backend::Storage::IsRemote());
}

}  // namespace
