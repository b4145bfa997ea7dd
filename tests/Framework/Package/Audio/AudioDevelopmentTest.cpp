// The audio service in the Development build mode: its log lines and its debug tab.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "AudioFixture.h"
#include "Framework/Package/Audio/AudioProvider.h"
#include "Framework/Package/Debug/DebugManager.h"

namespace {

using Engine::LogType;
using Halvex::Framework::Audio::AudioManager;
using Halvex::Framework::Audio::AudioProvider;
using Halvex::Framework::Audio::AudioType;
using Halvex::Framework::Core::QVR;
using Halvex::Framework::Debug::DebugRegistration;
using Halvex::Framework::Debug::DebugSliderBinding;
using Halvex::Framework::Debug::DebugToggleBinding;

// Compares the log one severity at a time and in full, so an extra or misplaced line fails a test
// as surely as a missing one.
class AudioDevelopmentTest : public Testing::AudioFixture {
 protected:
  // Keeps the order in which the entries were logged. Order between different severities is lost,
  // since each is fetched separately.
  std::vector<std::string> Messages(LogType type) const {
    std::vector<std::string> messages;
    for (const auto& entry : log_.OfType(type)) messages.push_back(entry.message);
    return messages;
  }
};

TEST_F(AudioDevelopmentTest, RegistrationsAreLoggedAndADuplicateIsAWarning) {
  // Drops whatever setting up the fixture logged, which the exact lists below would otherwise
  // include.
  log_.Clear();
  audio().LoadAudio("ambient", Silent("ambient"), AudioType::BGM);
  audio().LoadAudio("ambient", Silent("ambient"), AudioType::BGM);
  audio().LoadAudio("tap", Silent("tap"), AudioType::SFX);
  // The cast value has no name to print, so the line shows its number, 7. It is refused with the
  // same wording as a repeated name.
  audio().LoadAudio("x", Silent("x"), static_cast<AudioType>(7));
  // Registering a provider logs the provider first and then each entry it loads. Unregistering
  // logs one line for the provider and none for its entries.
  const auto provider = AudioProvider::Create("menu", {{AudioType::Voice, "owner_1", Silent("owner_1")}});
  audio().RegisterProvider(provider);
  audio().UnregisterProvider(provider);

  EXPECT_EQ(Messages(LogType::Log), (std::vector<std::string>{
                                        "QVR Audio => [BGM] ambient was successfully loaded",
                                        "QVR Audio => [SFX] tap was successfully loaded",
                                        "QVR Audio => Provider menuhas been loaded",
                                        "QVR Audio => [Voice] owner_1 was successfully loaded",
                                        "QVR Audio => Provider menuhas been unloaded",
                                    }));
  EXPECT_EQ(Messages(LogType::Warning), (std::vector<std::string>{
                                            "QVR Audio => Load Failed Found Duplicate Audio : [BGM] ambient",
                                            "QVR Audio => Load Failed Found Duplicate Audio : [7] x",
                                        }));
}

// Mended: a clip that is not there was logged as loaded.
TEST_F(AudioDevelopmentTest, AMissingClipIsAWarningNotASuccess) {
  log_.Clear();
  // These calls pass a resource path instead of a clip. The SFX line is worded differently because
  // an effect's name is still registered without a clip, while the other two channels refuse the
  // entry.
  audio().LoadAudio("fever", "Audio/BGM/fever", AudioType::BGM);
  audio().LoadAudio("owner_1", "Audio/Voice/owner_1", AudioType::Voice);
  audio().LoadAudio("gem", "Audio/SFX/gem", AudioType::SFX);
  EXPECT_TRUE(Messages(LogType::Log).empty());
  EXPECT_EQ(Messages(LogType::Warning), (std::vector<std::string>{
                                            "QVR Audio => [BGM] fever has no clip and was not loaded",
                                            "QVR Audio => [Voice] owner_1 has no clip and was not loaded",
                                            "QVR Audio => [SFX] gem has no clip and plays no sound",
                                        }));
}

TEST_F(AudioDevelopmentTest, UseBeforeInitIsAWarning) {
  // A separate manager on which Init is not called, so the fixture's own service is unaffected.
  AudioManager fresh;
  log_.Clear();
  // The result is the same -1 that an unknown name gives, so callers need only one check.
  EXPECT_EQ(fresh.PlaySFX("tap", false), -1);
  EXPECT_TRUE(log_.Contains("QVR Audio => PlaySFX needs the audio service initialised; ignored"));
}

TEST_F(AudioDevelopmentTest, TheDebugTabBindsAToggleAndASliderPerChannel) {
  const auto rows = QVR::Debug().RegistrationsIn("QVR/Package/Audio");
  std::vector<std::string> captions;
  for (const DebugRegistration* row : rows) captions.push_back(row->caption);
  // Must be an ASSERT: the loop below indexes six rows and would read past the end of a shorter
  // list.
  ASSERT_EQ(captions, (std::vector<std::string>{"Toggle Mute BGM", "Set BGM Volume", "Toggle Mute SFX",
                                                "Set SFX Volume", "Toggle Mute VoiceOver", "Set VoiceOver Volume"}));

  // The order has to match the captions. Channel i owns rows 2i and 2i+1, so Voice, at i = 2, has
  // its toggle in row 4 and its slider in row 5.
  const AudioType types[] = {AudioType::BGM, AudioType::SFX, AudioType::Voice};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto& toggle = std::get<DebugToggleBinding>(rows[2 * i]->binding);
    const auto& slider = std::get<DebugSliderBinding>(rows[2 * i + 1]->binding);
    EXPECT_EQ(slider.minValue, 0.0f);
    EXPECT_EQ(slider.maxValue, 1.0f);
    // Values are written through the binding and read from the service, then read back through the
    // binding. A row wired to another channel would fail on the service check.
    toggle.valueSetter(true);
    slider.valueSetter(0.3f);
    EXPECT_TRUE(audio().IsAudioMuted(types[i]));
    EXPECT_FLOAT_EQ(audio().GetVolume(types[i]), 0.3f);
    EXPECT_TRUE(toggle.valueGetter());
    EXPECT_FLOAT_EQ(slider.valueGetter(), 0.3f);
  }
}

}  // namespace
