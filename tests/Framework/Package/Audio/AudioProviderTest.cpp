// Providers and the scene loader that registers them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AudioFixture.h"
#include "Engine/Core/GameObject.h"
#include "Framework/Package/Audio/AudioLoader.h"
#include "Framework/Package/Audio/AudioProvider.h"

namespace {

using Halvex::Framework::Audio::AudioData;
using Halvex::Framework::Audio::AudioLoader;
using Halvex::Framework::Audio::AudioProvider;
using Halvex::Framework::Audio::AudioType;

class AudioProviderTest : public Testing::AudioFixture {
 protected:
  // The entries cover all three channels and repeat button_click with a different clip, so that
  // each test using this provider also meets a duplicate name within one provider.
  std::shared_ptr<AudioProvider> MenuSounds() {
    return AudioProvider::Create("menu", {{AudioType::SFX, "button_click", click_},
                                          {AudioType::BGM, "fever", fever_},
                                          {AudioType::SFX, "button_click", Silent("second click")},
                                          {AudioType::Voice, "owner_1", owner_}});
  }

  // Counts the sources of all channels on the player object. It reveals a track or voice
  // registered twice, but not an effect, which gets no source until it is played.
  static std::size_t SourceCount() { return player().gameObject().GetComponents<Engine::AudioSource>().size(); }

  Clip click_ = Silent("click");
  Clip fever_ = Silent("fever");
  Clip owner_ = Silent("owner");
};

TEST_F(AudioProviderTest, RegisteringAProviderRegistersItsEntriesOnceInOrder) {
  const auto menu = MenuSounds();
  audio().RegisterProvider(menu);
  EXPECT_EQ(player().sfxCache().at("button_click"), click_) << "the first entry of a name stays";
  EXPECT_EQ(Track("fever").clip(), fever_);
  EXPECT_EQ(player().voiceCache().at("owner_1"), owner_);
  const std::size_t sources = SourceCount();

  audio().RegisterProvider(menu);
  // Loading through the provider and registering it with the service end in the same list, so
  // neither may repeat what the other has done.
  menu->Load();
  EXPECT_EQ(audio().Providers().size(), 1u);
  EXPECT_EQ(SourceCount(), sources);

  // Another provider with a taken name keeps the first one's clip.
  audio().RegisterProvider(AudioProvider::Create("game", {{AudioType::BGM, "fever", Silent("other fever")}}));
  EXPECT_EQ(audio().Providers().size(), 2u);
  EXPECT_EQ(Track("fever").clip(), fever_);
}

TEST_F(AudioProviderTest, UnregisteringKeepsTheClipsAndRepopulatingRegistersTheListedOnes) {
  const auto menu = MenuSounds();
  const auto game = AudioProvider::Create("game", {{AudioType::SFX, "tap", Silent("tap")}});
  menu->Load();
  game->Load();
  // Unloading only takes the provider off the list. Its clips stay registered, so sounds in use
  // are not cut off.
  game->Unload();
  ASSERT_EQ(audio().Providers().size(), 1u);
  EXPECT_EQ(audio().Providers()[0], menu);
  EXPECT_TRUE(player().IsSFXLoaded("tap"));
  game->Unload();  // not listed: nothing
  EXPECT_EQ(audio().Providers().size(), 1u);

  // Empties the effect names of both providers. Repopulating walks the providers still listed, so
  // button_click comes back from menu, while tap stays gone because game was unloaded.
  audio().UnloadAll(AudioType::SFX);
  audio().RepopulateAudio();
  EXPECT_EQ(player().sfxCache().at("button_click"), click_);
  EXPECT_FALSE(player().IsSFXLoaded("tap"));
  EXPECT_EQ(player().voicePool().size(), 1u) << "names still registered are not registered twice";
}

TEST_F(AudioProviderTest, LoaderRegistersInItsFirstFrameAndUnregistersWhenDestroyed) {
  const auto menu = MenuSounds();
  Engine::GameObject& object = Engine::GameObject::Create("Audio Loader");
  AudioLoader& loader = object.AddComponent<AudioLoader>();
  // Set after the component is added, which is early enough because the loader does its work in
  // its first frame and not on creation.
  loader.providers = {menu};
  EXPECT_TRUE(audio().Providers().empty());

  StepFrame();
  EXPECT_TRUE(loader.IsLoaded());
  EXPECT_EQ(audio().Providers().size(), 1u);
  loader.Load();
  EXPECT_EQ(audio().Providers().size(), 1u);

  // Destruction shows its effect after the next frame. The provider then leaves the list, but as
  // with any unregistering its clips remain.
  Engine::Object::Destroy(object);
  StepFrame();
  EXPECT_TRUE(audio().Providers().empty());
  EXPECT_TRUE(player().IsSFXLoaded("button_click"));
}

TEST_F(AudioProviderTest, LoaderWithoutAutomaticLoadWaitsAndUnloadDestroysItsObject) {
  const auto menu = MenuSounds();
  Engine::GameObject& object = Engine::GameObject::Create("Audio Loader");
  AudioLoader& loader = object.AddComponent<AudioLoader>();
  // Has to be cleared before the first frame, when the loader would otherwise register its
  // providers.
  loader.IsAutoLoadOnCreate = false;
  loader.providers = {menu};
  StepFrame();
  EXPECT_FALSE(loader.IsLoaded());
  EXPECT_TRUE(audio().Providers().empty());

  loader.Load();
  EXPECT_EQ(audio().Providers().size(), 1u);
  // This reference turns false once the loader is gone, which a plain C++ reference cannot show.
  // The object lives until the next frame, so loader may still be read right after Unload but not
  // after the StepFrame below.
  const Engine::Ref<AudioLoader> held = &loader;
  loader.Unload();
  EXPECT_TRUE(audio().Providers().empty());
  EXPECT_TRUE(loader.providers.empty());
  StepFrame();
  EXPECT_FALSE(held) << "the loader's object is destroyed";
}

TEST_F(AudioProviderTest, ALoaderThatKeepsItsProvidersLeavesThemListed) {
  Engine::GameObject& object = Engine::GameObject::Create("Audio Loader");
  AudioLoader& loader = object.AddComponent<AudioLoader>();
  // With this flag off, destroying the loader must not unregister: the provider outlives the scene
  // object that brought it in.
  loader.IsAutoUnloadOnDestroy = false;
  loader.providers = {MenuSounds()};
  StepFrame();
  Engine::Object::Destroy(object);
  StepFrame();
  EXPECT_EQ(audio().Providers().size(), 1u);
}

}  // namespace
