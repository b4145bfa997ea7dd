/*
 * Checks that a clip built from a sample maker is lazy: its name, channels and frequency are known
 * without running the maker, the first read of length or samples runs it, and later reads reuse
 * the result.
 */
#include "Engine/Audio/AudioClip.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Engine::AudioClip;

TEST(AudioClip, ASampleMakerRunsOnceAtTheFirstReadAndGivesTheClipItsLength) {
  int made = 0;
  const auto clip = AudioClip::FromSampleMaker(
      "tap",
      [&made] {
        ++made;
        return std::vector<float>(22050 * 2, 0.25f);  // a second of stereo at 22050 Hz
      },
      2, 22050);
  EXPECT_EQ(made, 0) << "nothing is made before the clip is played or read";
  EXPECT_EQ(clip->Name(), "tap");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_EQ(made, 0);

  EXPECT_FLOAT_EQ(clip->length(), 1.0f);
  EXPECT_EQ(made, 1);
  // The size counts floats over both channels, not frames: 44100 / 2 channels / 22050 Hz gives the
  // length of 1.0 above.
  EXPECT_EQ(clip->sampleData().size(), 44100u);
  EXPECT_FLOAT_EQ(clip->sampleData()[100], 0.25f);
  EXPECT_FLOAT_EQ(clip->length(), 1.0f);
  EXPECT_EQ(made, 1);
}

TEST(AudioClip, AMakerThatMakesNothingGivesASilentClipOfNoLength) {
  const auto clip = AudioClip::FromSampleMaker("none", [] { return std::vector<float>(); }, 1, 44100);
  EXPECT_FLOAT_EQ(clip->length(), 0.0f);
  EXPECT_TRUE(clip->sampleData().empty());
}

TEST(AudioClip, AMakerNeedsAValidFormat) {
  // Zero channels must be refused by the factory call itself, since no read follows that could
  // report it.
  EXPECT_THROW(AudioClip::FromSampleMaker("bad", [] { return std::vector<float>(1); }, 0, 44100),
               std::invalid_argument);
}

}  // namespace
