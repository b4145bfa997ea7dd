// Cost of one cloud save of the late-game progress (snapshot, upload, bound check), to the S3
// server on loopback and to the local-folder stand-in of the cloud file store.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "Engine/Backend/Headless/HeadlessBackend.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Framework/Package/CloudSave/CloudSaveManager.h"
#include "Framework/Package/CloudSave/ICloudSaveHandler.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Storage/StorageManager.h"
#include "Game/UserData/UserDataManager.h"
#include "LateGame.h"
#include "Sdk/MobileBackend/Storage.h"
#include "tests/support/S3Server.h"

namespace {

namespace CloudSave = Halvex::Framework::CloudSave;
using Halvex::Framework::Core::QVR;
namespace Backend = Sdk::MobileBackend;

class LateGameHandler : public CloudSave::ICloudSaveHandler {
 public:
  std::string GetCloudSavePreview() override { return "Rank 20"; }
  std::string GetCloudSaveData() override { return Halvex::Vadozu::Pyrel::UserData::UserDataManager::data.Serialize(); }
  void OnReceiveAutoLoadData(const CloudSave::CloudSaveData&, CloudSave::CloudSaveBind) override {
    QVR::CloudSave().OverwriteServerData();
  }
  void OnCloudDataNotFound(CloudSave::CloudSaveBind) override {}
};

// One process-wide cloud save on the late-game progress, its device copy bound; each benchmark
// points the file store where it measures.
class CloudSaveRig {
 public:
  static CloudSaveRig& Instance() {
    static CloudSaveRig rig;
    return rig;
  }

  bool Ok() const { return ok_; }
  /// Frames stepped so far.
  long Frames() const { return frames_; }
  std::size_t DocumentBytes() const { return Halvex::Vadozu::Pyrel::UserData::UserDataManager::data.Serialize().size(); }

  /// One save pass, stepped until it is over; false when it failed or took longer than 10 s.
  bool SaveOnce() {
    const int before = passes_;
    QVR::CloudSave().AutoSave();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (passes_ == before) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Step();
      // The server answers in real time; the frames between are idle polls.
      if (Backend::Storage::IsRemote()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Back to Ready, as the next request needs.
    while (QVR::CloudSave().State() != CloudSave::CloudSaveState::Ready) Step();
    return true;
  }

 private:
  CloudSaveRig() {
    Engine::Log::SetConsoleEnabled(false);
    if (!late_.Ok()) return;
    Engine::RuntimeOptions options;
    options.clock = &clock_;
    options.backend = &backend_;
    runtime_ = std::make_unique<Engine::Runtime>(options);
    Bench::LateGame::FillSave();
    subscription_ = QVR::CloudSave().OnAutoSaved().Add([this] { ++passes_; });
    QVR::CloudSave().Init(&handler_);
    for (int i = 0; i < 600 && passes_ == 0; ++i) Step();
    ok_ = passes_ > 0;
  }

  void Step() {
    clock_.Advance(1.0 / 60.0);
    runtime_->Step();
    ++frames_;
  }

  Bench::LateGame late_;
  Engine::SteppedClock clock_;
  Engine::HeadlessBackend backend_;
  std::unique_ptr<Engine::Runtime> runtime_;
  LateGameHandler handler_;
  Engine::Subscription subscription_;
  int passes_ = 0;
  long frames_ = 0;
  bool ok_ = false;
};

void Measure(benchmark::State& state, CloudSaveRig& rig) {
  const long frames = rig.Frames();
  for (auto _ : state) {
    if (!rig.SaveOnce()) return state.SkipWithError("a save pass failed");
  }
  // A pass takes a fixed number of frames (queue and state steps) plus the store's answer.
  state.counters["frames_per_save"] =
      static_cast<double>(rig.Frames() - frames) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * rig.DocumentBytes()));
  state.counters["document_bytes"] = static_cast<double>(rig.DocumentBytes());
}

void BM_CloudSaveToLocalStandIn(benchmark::State& state) {
  CloudSaveRig& rig = CloudSaveRig::Instance();
  if (!rig.Ok()) return state.SkipWithError("cloud save did not start");
  Backend::Storage::UseBucket("");
  Measure(state, rig);
}
BENCHMARK(BM_CloudSaveToLocalStandIn)->Unit(benchmark::kMillisecond);

void BM_CloudSaveToS3Loopback(benchmark::State& state) {
  CloudSaveRig& rig = CloudSaveRig::Instance();
  if (!rig.Ok()) return state.SkipWithError("cloud save did not start");
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("pyrel-s3-bench-" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(folder);
  {
    Testing::S3Server server(folder);
    const std::string problem = server.Start();
    if (!problem.empty()) {
      state.SkipWithError(problem.c_str());
    } else {
      Backend::Storage::UseBucket(server.BucketUrl());
      Measure(state, rig);
      Backend::Storage::UseBucket("");
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CloudSaveToS3Loopback)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
