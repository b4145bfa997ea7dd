// A writer process killed at random moments must never leave a torn, mixed or lost value.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::PlayerPrefs;

constexpr int kRounds = 40;
constexpr int kSlots = 8;
constexpr std::uint32_t kMaxBody = 100 * 1024;

std::string SlotKey(int slot) { return "slot" + std::to_string(slot); }

// The value of the index-th write of a round: a header naming the write, then a body that the
// header regenerates, so that any torn or mixed value fails the comparison.
std::string MakeValue(int round, int index) {
  std::uint32_t state =
      static_cast<std::uint32_t>(round + 1) * 2654435761u ^ static_cast<std::uint32_t>(index + 1) * 40503u;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  };
  const std::uint32_t length = next() % (kMaxBody + 1);
  std::string value = "r" + std::to_string(round) + " i" + std::to_string(index) + " n" + std::to_string(length) + ";";
  value.reserve(value.size() + length);
  for (std::uint32_t k = 0; k < length; ++k) value.push_back(static_cast<char>('a' + next() % 26));
  return value;
}

struct Write {
  int round = -1;
  int index = -1;
  bool operator==(const Write&) const = default;
};

// The write that produced `value`, or nothing when the value is not exactly one that was written.
std::optional<Write> Identify(const std::string& value) {
  Write write;
  unsigned length = 0;
  if (std::sscanf(value.c_str(), "r%d i%d n%u;", &write.round, &write.index, &length) != 3) return std::nullopt;
  if (write.round < 0 || write.index < 0 || MakeValue(write.round, write.index) != value) return std::nullopt;
  return write;
}

// Writes the slots round-robin forever and reports each index once its setter has returned.
[[noreturn]] void RunWriter(int round, int reportFd) {
  try {
    for (int index = 0;; ++index) {
      PlayerPrefs::SetString(SlotKey(index % kSlots), MakeValue(round, index));
      const std::int32_t done = index;
      if (write(reportFd, &done, sizeof done) != static_cast<ssize_t>(sizeof done)) _exit(3);
    }
  } catch (...) {
    _exit(2);
  }
}

bool ReadIndex(int fd, std::int32_t& index) {
  char* out = reinterpret_cast<char*>(&index);
  std::size_t got = 0;
  while (got < sizeof index) {
    const ssize_t n = read(fd, out + got, sizeof index - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

TEST(PlayerPrefsKill, KilledWriterLeavesOnlyWholeWrittenValues) {
  Engine::Log::SetConsoleEnabled(false);
  Testing::TempFolder folder("prefs-kill");
  Engine::DataFolder::SetOverride(folder.Path());
  int errorLines = 0;
  auto subscription =
      Engine::Log::MessageReceived().Add([&](const std::string&, const std::string&, Engine::LogType type) {
        if (type == Engine::LogType::Error) ++errorLines;
      });

  std::mt19937 random(20260101);
  std::uniform_int_distribution<int> pauseMicroseconds(0, 40000);
  std::array<std::optional<Write>, kSlots> known{};
  int inFlightCommitted = 0;
  int totalReported = 0;

  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    PlayerPrefs::Close();  // no SQLite handle may cross the fork
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      RunWriter(round, pipeFds[1]);
    }
    close(pipeFds[1]);

    // Kill only once the child is writing, so the kill lands among the writes.
    std::int32_t last = -1;
    const bool started = ReadIndex(pipeFds[0], last);
    if (started) std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    for (std::int32_t index = 0; ReadIndex(pipeFds[0], index);) last = index;
    close(pipeFds[0]);
    ASSERT_TRUE(started) << "the writer stopped before its first write (exit status " << status << ")";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    totalReported += last + 1;

    for (int slot = 0; slot < kSlots; ++slot) {
      SCOPED_TRACE("slot " + std::to_string(slot));
      ASSERT_TRUE(PlayerPrefs::HasKey(SlotKey(slot)) || (!known[slot] && last < slot));
      if (!PlayerPrefs::HasKey(SlotKey(slot))) continue;
      const std::optional<Write> stored = Identify(PlayerPrefs::GetString(SlotKey(slot)));
      ASSERT_TRUE(stored.has_value()) << "the value is not one that was written whole";
      ASSERT_EQ(stored->index % kSlots, slot) << "a value reached another key";
      // The newest write the child reported done for this slot, if any.
      const int reported = last >= slot ? last - (last - slot) % kSlots : -1;
      const int inFlight = last + 1;
      if (reported >= 0) {
        // A setter that returned is durable; only the write in flight may be newer.
        ASSERT_EQ(stored->round, round);
        ASSERT_TRUE(stored->index == reported || (stored->index == inFlight && inFlight % kSlots == slot))
            << "index " << stored->index << ", reported " << reported;
      } else {
        ASSERT_TRUE(stored == known[slot] || (*stored == Write{round, inFlight} && inFlight % kSlots == slot));
      }
      if (stored->round == round && stored->index == inFlight) ++inFlightCommitted;
      known[slot] = stored;
    }
  }
  PlayerPrefs::Close();

  EXPECT_EQ(errorLines, 0) << "a store left by a killed writer was treated as damaged";
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
  }
  EXPECT_GT(totalReported, kRounds) << "too few writes to mean anything";
  RecordProperty("reported_writes", totalReported);
  RecordProperty("in_flight_writes_committed", inFlightCommitted);
}

}  // namespace
