/*
 * Checks how audio clips are found by path: clips registered in code, sources that make a clip on
 * demand, and WAV files under the resource roots. Small helpers assemble WAV bytes in memory, from
 * integers to chunks to a whole file, and the fixture writes them below two temporary roots before
 * a load. The registry is static, so the fixture clears it before its tests. The last test covers
 * the length and argument rules of clips made from samples.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioResources.h"
#include "Engine/Storage/Resources.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using Engine::AudioClip;
using Engine::AudioResources;

// Appends the lowest byte first, as RIFF files store numbers: 8000 is 0x1F40 and becomes 40 1F 00
// 00.
void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

// Builds one RIFF chunk: a four-character id, the size and the body. The size is passed separately
// so that a test can state a false one. A body of odd length gets a zero byte after it that the
// size leaves out, because chunks start at even offsets: "odd" states 3 and takes 4.
std::string Chunk(const char* id, const std::string& body, std::uint32_t statedSize) {
  std::string out(id, 4);
  Put32(out, statedSize);
  out += body;
  if (body.size() % 2 == 1) out.push_back('\0');
  return out;
}
std::string Chunk(const char* id, const std::string& body) {
  return Chunk(id, body, static_cast<std::uint32_t>(body.size()));
}

// The body is the 16-byte form of the format chunk. Two channels of 16 bits give a block of 4
// bytes, and at a rate of 8000 that makes 32000 bytes a second.
std::string Format(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
  std::string fmt;
  const std::uint16_t blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
  Put16(fmt, format);
  Put16(fmt, channels);
  Put32(fmt, rate);
  Put32(fmt, rate * blockAlign);
  Put16(fmt, blockAlign);
  Put16(fmt, bits);
  return Chunk("fmt ", fmt);
}

// The outer size counts the four letters WAVE and the chunks, but not the eight bytes before them.
std::string Riff(const std::string& chunks) {
  std::string out = "RIFF";
  Put32(out, static_cast<std::uint32_t>(4 + chunks.size()));
  return out + "WAVE" + chunks;
}

class AudioResourcesTest : public Testing::EngineFixture {
 protected:
  // The registry outlives a test, so clips left by an earlier one must go first. The order of the
  // roots matters: a file in first_ hides one with the same path in second_. Both folders exist by
  // now, since members are built before the constructor body runs.
  AudioResourcesTest() {
    AudioResources::Clear();
    Engine::Resources::SetRoots({first_.Path(), second_.Path()});
  }

  // The stream is a temporary, so the file is closed by the end of its statement and a load may
  // follow directly.
  static void Write(const Testing::TempFolder& root, const std::string& relative, const std::string& bytes) {
    const std::filesystem::path file = root.File(relative);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

  Testing::TempFolder first_{"audio-a"};
  Testing::TempFolder second_{"audio-b"};
};

TEST_F(AudioResourcesTest, RegisteredClipsComeBackByPath) {
  const auto tap = AudioClip::Silent("tap", 0.3f);
  AudioResources::Register("Audio/SFX/tap", tap);
  EXPECT_EQ(AudioResources::Load("Audio/SFX/tap"), tap);
  EXPECT_EQ(AudioResources::Load("Audio/SFX/tap")->Name(), "tap");
  EXPECT_FLOAT_EQ(AudioResources::Load("Audio/SFX/tap")->length(), 0.3f);

  // Registering null removes the entry, so the next load finds nothing.
  AudioResources::Register("Audio/SFX/tap", nullptr);
  EXPECT_EQ(AudioResources::Load("Audio/SFX/tap"), nullptr);
  EXPECT_EQ(AudioResources::Load("Audio/BGM/missing"), nullptr);
  EXPECT_TRUE(log_.entries().empty());  // a missing clip is no error
}

TEST_F(AudioResourcesTest, WavFilesUnderTheResourceRootsLoadOnceWithTheirLength) {
  // 0.5 s of 16-bit stereo at 8 kHz, after a metadata chunk of odd length.
  const std::string samples(8000 * 2 * 2 / 2, '\0');
  Write(first_, "Audio/SFX/beep.wav", Riff(Format(1, 2, 8000, 16) + Chunk("LIST", "odd") + Chunk("data", samples)));
  // Same path but mono: 16000 bytes at 16000 a second would last 1 s, so a length of 0.5 shows
  // which file was read.
  Write(second_, "Audio/SFX/beep.wav", Riff(Format(1, 1, 8000, 16) + Chunk("data", samples)));
  Write(second_, "Audio/BGM/ambient.wav", Riff(Format(3, 1, 22050, 32) + Chunk("data", std::string(22050 * 4, '\0'))));

  const auto beep = AudioResources::Load("Audio/SFX/beep");
  ASSERT_NE(beep, nullptr);
  EXPECT_EQ(beep->Name(), "beep");
  EXPECT_FLOAT_EQ(beep->length(), 0.5f);  // the first root wins
  EXPECT_EQ(beep->channels(), 2);
  EXPECT_EQ(beep->frequency(), 8000);
  EXPECT_EQ(beep->filePath(), first_.File("Audio/SFX/beep.wav"));
  EXPECT_EQ(AudioResources::Load("Audio/SFX/beep"), beep);  // the same clip every time

  // The path may carry the extension; the clip's name does not.
  const auto ambient = AudioResources::Load("Audio/BGM/ambient.wav");
  ASSERT_NE(ambient, nullptr);
  EXPECT_EQ(ambient->Name(), "ambient");
  EXPECT_FLOAT_EQ(ambient->length(), 1.0f);
}

TEST_F(AudioResourcesTest, BrokenFilesAndUnsafePathsGiveNoClipAndALogLine) {
  const std::string pcm = Format(1, 1, 8000, 16);
  struct FileCase {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  const std::vector<FileCase> cases = {
      {"text", "hello, not a sound", "is not a RIFF/WAVE file"},
      {"compressed", Riff(Format(2, 1, 8000, 4) + Chunk("data", "abcd")), "holds compressed samples"},
      {"data first", Riff(Chunk("data", "abcd") + pcm), "has its data before its format"},
      {"short format", Riff(Chunk("fmt ", "12345678") + Chunk("data", "abcd")), "has a short format chunk"},
      {"no channels", Riff(Format(1, 0, 8000, 16) + Chunk("data", "abcd")), "has an invalid format"},
      {"no data", Riff(pcm + Chunk("LIST", "info")), "has no data chunk"},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts the log afresh, so that the reason found below comes from this case.
    log_.Clear();
    Write(first_, std::string("Audio/SFX/") + c.name + ".wav", c.bytes);
    EXPECT_EQ(AudioResources::Load(std::string("Audio/SFX/") + c.name), nullptr);
    EXPECT_TRUE(log_.Contains(c.reason));
  }

  for (const char* path : {"../Audio/SFX/x", "Audio/../../x", "/etc/passwd"}) {
    SCOPED_TRACE(path);
    log_.Clear();
    EXPECT_EQ(AudioResources::Load(path), nullptr);
    EXPECT_TRUE(log_.Contains("refused the path"));
  }
}

TEST_F(AudioResourcesTest, ADataChunkLongerThanTheFileIsCutAtTheFileEnd) {
  // A header written before the stream's end was known states the largest size.
  Write(first_, "Audio/Voice/hello.wav", Riff(Format(1, 1, 8000, 16) + Chunk("data", std::string(4000, '\0'), 0xFFFFFFFF)));
  const auto hello = AudioResources::Load("Audio/Voice/hello");
  ASSERT_NE(hello, nullptr);
  // The 4000 bytes that are really there last 0.25 s at 16000 bytes a second.
  EXPECT_FLOAT_EQ(hello->length(), 0.25f);
}

TEST_F(AudioResourcesTest, ASourceMakesItsClipOnTheFirstLoadOnly) {
  int made = 0;
  const auto tone = AudioClip::FromSamples("tone", std::vector<float>(100, 0.5f), 1, 22050);
  AudioResources::RegisterSource("Audio/SFX/tone", [&made, tone] {
    ++made;
    return tone;
  });
  EXPECT_EQ(made, 0);  // registering makes nothing
  EXPECT_EQ(AudioResources::Load("Audio/SFX/tone"), tone);
  EXPECT_EQ(AudioResources::Load("Audio/SFX/tone"), tone);
  EXPECT_EQ(made, 1);

  // A clip already made or registered stays; a new source cannot replace it.
  AudioResources::RegisterSource("Audio/SFX/tone", [&made] {
    ++made;
    return AudioClip::Silent("other", 1.0f);
  });
  EXPECT_EQ(AudioResources::Load("Audio/SFX/tone"), tone);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(AudioResourcesTest, ASourceYieldsToRegisteredClipsAndFilesAndIsForgotten) {
  struct Case {
    const char* what;
    // Runs after the source is registered, before the load.
    void (*between)();
    bool fileThere;
    /// The name of the loaded clip, or empty for none.
    const char* loads;
    int calls;
  };
  // The first four cases override or remove the source between its registration and the load, so
  // it is not called. The last leaves it in place: it is called, returns null, and the file x.wav
  // supplies the clip.
  const std::vector<Case> cases = {
      {"a registered clip wins", [] { AudioResources::Register("Audio/SFX/x", AudioClip::Silent("registered", 1.0f)); },
       false, "registered", 0},
      {"removing the entry drops the source", [] { AudioResources::Register("Audio/SFX/x", nullptr); }, false, "", 0},
      {"clearing drops the source", [] { AudioResources::Clear(); }, false, "", 0},
      {"a null source is removed", [] { AudioResources::RegisterSource("Audio/SFX/x", nullptr); }, false, "", 0},
      {"a source that makes nothing leaves the file", [] {}, true, "x", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clips, sources and files of the previous case would otherwise decide this one.
    AudioResources::Clear();
    std::filesystem::remove_all(first_.File("Audio"));
    if (c.fileThere) {
      Write(first_, "Audio/SFX/x.wav", Riff(Format(1, 1, 8000, 16) + Chunk("data", std::string(1600, '\0'))));
    }
    int calls = 0;
    AudioResources::RegisterSource("Audio/SFX/x", [&calls]() -> std::shared_ptr<const AudioClip> {
      ++calls;
      return nullptr;
    });
    c.between();
    const auto clip = AudioResources::Load("Audio/SFX/x");
    // No clip counts as an empty name, which matches the empty entry in the table.
    EXPECT_EQ(clip ? clip->Name() : std::string(), c.loads);
    // A second load must not ask the source again, even when it made nothing the first time.
    AudioResources::Load("Audio/SFX/x");
    EXPECT_EQ(calls, c.calls);
  }
}

TEST(AudioClipTest, SampleClipsTakeTheirLengthFromTheSamples) {
  // 44100 values in 2 channels are 22050 frames, which last 1 s at 22050 a second.
  const auto clip = AudioClip::FromSamples("tone", std::vector<float>(44100, 0.0f), 2, 22050);
  EXPECT_FLOAT_EQ(clip->length(), 1.0f);
  EXPECT_EQ(clip->sampleData().size(), 44100u);
  // A length needs frames divided by a rate, so zero channels or a zero rate is refused.
  EXPECT_THROW(AudioClip::FromSamples("bad", {}, 0, 22050), std::invalid_argument);
  EXPECT_THROW(AudioClip::FromSamples("bad", {}, 1, 0), std::invalid_argument);
  EXPECT_FLOAT_EQ(AudioClip::Silent("negative", -2.0f)->length(), 0.0f);
}

}  // namespace
