// The presentation package samples: audio rows over the clips of a loader template, the asset
// loaders' states, the localisation scene operations, the back-key stack and the debug panel's
// own demo rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Backend/SDL/OffscreenCapture.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/SpriteRegistry.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Framework/Package/Asset/AssetLoader.h"
#include "Framework/Package/Asset/AssetManager.h"
#include "Framework/Package/Asset/AssetProvider.h"
#include "Framework/Package/Audio/AudioLoader.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Audio/AudioPlayer.h"
#include "Framework/Package/Audio/AudioProvider.h"
#include "Framework/Package/Localization/LocalizationManager.h"
#include "Framework/Package/Localization/LocalizationObject.h"
#include "Framework/Sample/Asset/AssetExample.h"
#include "Framework/Sample/Audio/AudioExample.h"
#include "Framework/Sample/Debug/DebugExample.h"
#include "Framework/Sample/Localization/LocalizationExample.h"
#include "Framework/Sample/UI/UIExample.h"
#include "tests/Framework/Sample/SamplePanel.h"

namespace {

namespace Sample = Halvex::Framework::Sample;
using Halvex::Framework::Audio::AudioType;
using Halvex::Framework::Core::QVR;
using Halvex::Framework::Localization::Language;
using Testing::PanelRow;

// Drives the sample components through their debug panel rows or by direct calls, then compares
// what the panel, the managers and the log report. Each test creates its own objects, steps a
// frame so that the rows exist, and opens a tab with GoTo before pressing anything in it.
// Templates are registered under global paths, so the fixture withdraws them afterwards. Within a
// test the steps build on each other, and an expected value often depends on earlier presses.
class PresentationSamplesDevelopmentTest : public Testing::SamplePanelFixture {
 protected:
  // Runs after every test, including those that registered none of these paths, so Unregister also
  // has to accept a path that is not there. A test that registers a template under a new path must
  // add it to this list, or it stays visible to later tests.
  ~PresentationSamplesDevelopmentTest() override {
    for (const char* path : {"Samples/Audio Loader", "Samples/TestLoader", "Samples/TestLoader2"}) {
      Engine::ObjectTemplate::Unregister(path);
    }
  }

  // Stores a callback that fills a fresh root object with a loader. The clips are made inside the
  // callback, so each call gets its own set and nothing from the caller's scope is captured.
  static void RegisterAudioLoader() {
    Engine::ObjectTemplate::Register("Samples/Audio Loader", [](Engine::GameObject& root) {
      std::vector<Halvex::Framework::Audio::AudioData> clips;
      // The order matters: the BGM choice starts on the first name, and a single Next in the audio
      // test has to land on BGM2.
      for (const char* name : {"BGM", "BGM2", "BGM3"}) clips.push_back({AudioType::BGM, name, Engine::AudioClip::Silent(name, 600)});
      // Two effects are needed so that stopping one by name can be told apart from stopping all of
      // them.
      for (const char* name : {"SFX", "SFX2"}) clips.push_back({AudioType::SFX, name, Engine::AudioClip::Silent(name, 600)});
      for (const char* name : {"Counting", "LevelUp", "Narrative"}) {
        clips.push_back({AudioType::Voice, name, Engine::AudioClip::Silent(name, 600)});
      }
      root.AddComponent<Halvex::Framework::Audio::AudioLoader>().providers = {
          Halvex::Framework::Audio::AudioProvider::Create("Sample Sounds", std::move(clips))};
    });
  }

  /// The effect sources now playing, as "clip name" plus " (loop)" when looping.
  static std::multiset<std::string> PlayingEffects() {
    // A multiset keeps duplicates and ignores pool order: two sources playing the same clip appear
    // twice, wherever they sit in the pool.
    std::multiset<std::string> playing;
    for (const auto& source : QVR::Audio().Player()->sfxPool()) {
      // Empty pool slots are skipped, and the clip is only touched once the source is known to be
      // playing.
      if (source && source->isPlaying()) playing.insert(source->clip()->Name() + (source->loop() ? " (loop)" : ""));
    }
    return playing;
  }
};

// Presses Init Audio twice, checks the exact rows of each tab, then works the effect and music
// rows and reads the result from the audio manager and its player. The loop toggle stays on for
// every effect started after it.
TEST_F(PresentationSamplesDevelopmentTest, InitAudioOpensTheThreeChannelTabsOnceAndTheRowsDriveThePlayer) {
  RegisterAudioLoader();
  auto& sample = Engine::GameObject::Create("Audio").AddComponent<Sample::Audio::AudioExample>();
  sample.loaderTemplate = "Samples/Audio Loader";
  StepFrame();
  EXPECT_EQ(Rows("Example/Audio"), (std::vector<PanelRow>{{"Init Audio", 'B'}}));
  GoTo("Example/Audio");
  Click("Example/Audio", "Init Audio");
  Click("Example/Audio", "Init Audio");
  // A nested tab shows up on its parent page as a B row, while its own rows are read under the
  // longer path. The comparison covers order as well as content.
  EXPECT_EQ(Rows("Example/Audio"),
            (std::vector<PanelRow>{{"Init Audio", 'B'}, {"Voice", 'B'}, {"BGM", 'B'}, {"SFX", 'B'}}))
      << "the second press adds nothing";
  EXPECT_EQ(Rows("Example/Audio/Voice"), (std::vector<PanelRow>{{"Select VoiceOver", 'D'},
                                                                 {"Play VoiceOver", 'B'},
                                                                 {"Pause Voice", 'B'},
                                                                 {"Stop Voice", 'B'},
                                                                 {"Stop All Voice", 'B'},
                                                                 {"Toggle Mute VoiceOver", 'T'},
                                                                 {"Set VoiceOver Volume", 'S'}}));
  EXPECT_EQ(Rows("Example/Audio/BGM"), (std::vector<PanelRow>{{"Select BGM", 'D'},
                                                               {"Play BGM", 'B'},
                                                               {"Stop BGM", 'B'},
                                                               {"Stop All BGM", 'B'},
                                                               {"Toggle Mute BGM", 'T'},
                                                               {"Set BGM Volume", 'S'}}));
  EXPECT_EQ(Rows("Example/Audio/SFX"), (std::vector<PanelRow>{{"Select SFX", 'D'},
                                                               {"Toggle Loop SFX", 'T'},
                                                               {"Play SFX", 'B'},
                                                               {"Play Multiple SFX", 'B'},
                                                               {"SFX ID", 'F'},
                                                               {"Stop SFX by ID", 'B'},
                                                               {"Stop SFX by name", 'B'},
                                                               {"Stop All SFX", 'B'},
                                                               {"Toggle Mute SFX", 'T'},
                                                               {"Set SFX Volume", 'S'}}));

  const std::string sfx = "Example/Audio/SFX";
  GoTo(sfx);
  // Has to come before the play buttons, because the expected names below carry the loop suffix.
  Click(sfx, "Toggle Loop SFX", "Toggle");
  Click(sfx, "Play Multiple SFX");
  EXPECT_EQ(PlayingEffects(), (std::multiset<std::string>{"SFX (loop)", "SFX2 (loop)"}));
  // The effect choice has not been moved, so it still stands on SFX and this plays it again while
  // it is already looping. Stopping by name must then silence both and leave SFX2 alone.
  Click(sfx, "Play SFX");
  Click(sfx, "Stop SFX by name");
  EXPECT_EQ(PlayingEffects(), (std::multiset<std::string>{"SFX2 (loop)"})) << "every source of the effect stopped";
  // Text that is not a number does not stay in the field: it reads back as 0 instead of the typed
  // word.
  Type(sfx, "SFX ID", "seven");
  EXPECT_EQ(Control(sfx, "SFX ID").GetComponentInChildren<Engine::InputField>()->text(), "0");
  // The slider position, a fraction of its range, becomes the channel volume unchanged: 0.25 gives
  // volume 0.25 and the same figure in the caption.
  Slide(sfx, "Set SFX Volume", 0.25f);
  EXPECT_FLOAT_EQ(QVR::Audio().GetVolume(AudioType::SFX), 0.25f);
  EXPECT_EQ(Caption(sfx, "Set SFX Volume"), "[Set SFX Volume] : 0.25");

  GoTo("Example/Audio/BGM");
  Click("Example/Audio/BGM", "Select BGM", "Next");
  Click("Example/Audio/BGM", "Play BGM");
  // Slightly longer than the 2 second fade, so the volume has reached its full 1.0 and is not
  // caught on the way up.
  StepSeconds(2.1);
  // The music pool is looked up by clip name, unlike the effect pool, which is walked as a list.
  const auto& track = QVR::Audio().Player()->bgmPool().at("BGM2");
  EXPECT_TRUE(track->isPlaying());
  EXPECT_FLOAT_EQ(track->volume(), 1.0f) << "faded in over 2 s";
}

// Leaves loaderTemplate unset for the first press, then supplies it and presses the same button
// again. The failed attempt must leave isLoaded false and add no tabs, otherwise the second press
// could not succeed.
TEST_F(PresentationSamplesDevelopmentTest, WithoutItsLoaderTemplateTheAudioSampleOnlyWarnsAndStaysRetryable) {
  auto& sample = Engine::GameObject::Create("Audio").AddComponent<Sample::Audio::AudioExample>();
  StepFrame();
  GoTo("Example/Audio");
  // Cleared after the tab is opened, so the count below covers only what the button press logs.
  log_.Clear();
  Click("Example/Audio", "Init Audio");
  const auto warnings = log_.OfType(Engine::LogType::Warning);
  // An assertion and not an expectation, because the next check indexes the first entry. Only that
  // first warning's text is compared.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].message,
            "QVRExample cannot show example for Audio, if you are using QVRExample, switch to AudioExample instead");
  EXPECT_FALSE(sample.isLoaded);
  EXPECT_EQ(Rows("Example/Audio"), (std::vector<PanelRow>{{"Init Audio", 'B'}}));

  RegisterAudioLoader();
  sample.loaderTemplate = "Samples/Audio Loader";
  Click("Example/Audio", "Init Audio");
  EXPECT_TRUE(sample.isLoaded);
  // Four rows: Init Audio itself plus the Voice, BGM and SFX tabs.
  EXPECT_EQ(Rows("Example/Audio").size(), 4u);
}

// Two loaders are built, one loading itself and one waiting, and the Loader State tab is walked
// through load and unload. The second half checks that the changers swap sprites when the sample
// changes a value or a context.
TEST_F(PresentationSamplesDevelopmentTest, AssetLoadersShowTheirStateAndAnUnloadedOneStaysUnloaded) {
  // Registers a sprite under the given name and returns what the registry hands back. The name is
  // what the later checks compare, so it must differ for each sprite.
  auto sprite = [](const std::string& name) {
    Engine::Sprite made;
    made.name = name;
    made.textureName = name;
    made.size = {8, 8};
    return Engine::SpriteRegistry::Instance().Register(std::move(made));
  };
  const auto zero = sprite("Coin 0");
  const auto one = sprite("Coin 1");
  const auto calm = sprite("Calm");
  const auto test = sprite("Test");
  // The sprites are captured by value because the registered callback lives until the fixture's
  // destructor, after this test's locals have gone.
  Engine::ObjectTemplate::Register("Samples/TestLoader", [=](Engine::GameObject& root) {
    auto& loader = root.AddComponent<Halvex::Framework::Asset::AssetLoader>();
    loader.LoaderID = "TestLoader";
    // Each model is a sprite, a type and a value. A changer set to type Coin and value 1 therefore
    // ends up with the sprite named Coin 1.
    loader.providers = {std::make_shared<Halvex::Framework::Asset::AssetProvider>(
                            "Coins", std::vector<Halvex::Framework::Asset::AssetModel>{{zero, "Coin", "0"}, {one, "Coin", "1"}}),
                        std::make_shared<Halvex::Framework::Asset::AssetProvider>(
                            "Modes", std::vector<Halvex::Framework::Asset::AssetModel>{{calm, "Mode", "0"}, {test, "Mode", "1"}})};
  });
  Engine::ObjectTemplate::Register("Samples/TestLoader2", [=](Engine::GameObject& root) {
    auto& loader = root.AddComponent<Halvex::Framework::Asset::AssetLoader>();
    loader.LoaderID = "TestLoader2";
    // The first loader leaves this at its default and loads itself. With false, this one shows
    // False and 0 providers until Load is pressed.
    loader.IsAutoLoadOnCreate = false;
    loader.providers = {std::make_shared<Halvex::Framework::Asset::AssetProvider>(
        "Extra", std::vector<Halvex::Framework::Asset::AssetModel>{{one, "Extra", "1"}})};
  });

  Engine::GameObject& scene = Engine::GameObject::Create("Asset Sample");
  // The scene stays inactive while components are added and their fields filled in, and is
  // activated last, so nothing in it starts half configured.
  scene.SetActive(false);
  auto& changer = Engine::GameObject::Create("Coin", &scene.transform()).AddComponent<Halvex::Framework::Asset::AssetChanger>();
  auto& coin = changer.gameObject().AddComponent<Engine::SpriteRenderer>(nullptr);
  changer.AssetType = "Coin";
  changer.AssetValue = "0";
  Engine::GameObject& modeObject = Engine::GameObject::Create("Mode", &scene.transform());
  auto& mode = modeObject.AddComponent<Engine::SpriteRenderer>(nullptr);
  auto& follower = modeObject.AddComponent<Halvex::Framework::Asset::AssetChanger>();
  follower.AssetType = "Mode";
  follower.AssetContext = "Test Mode";
  // This changer is given no AssetValue. It takes the value from the current context, which is why
  // ChangeContext below moves its sprite without touching the component.
  follower.IsAutoSetValueByContext = true;
  auto& sample = scene.AddComponent<Sample::Asset::AssetExample>();
  sample.assetChangerByValue = &changer;
  sample.loaderTemplates = {"Samples/TestLoader", "Samples/TestLoader2"};
  scene.SetActive(true);
  StepFrame();
  EXPECT_EQ(Rows("Example/Asset/Loader State"), std::vector<PanelRow>{}) << "no tab before LoadAsset";

  sample.LoadAsset();
  // The repeated call must not add a second set of rows; the six rows below are the whole tab.
  sample.LoadAsset();
  StepFrame();
  const std::string tab = "Example/Asset/Loader State";
  EXPECT_EQ(Rows(tab), (std::vector<PanelRow>{{"Select Loader", 'D'},
                                              {"Is Loaded", 'I'},
                                              {"Provider", 'I'},
                                              {"Preview Provider", 'D'},
                                              {"Load", 'B'},
                                              {"Unload", 'B'}}));
  GoTo(tab);
  // One press and what the tab must show after it. A null press only checks the current state.
  struct Step {
    const char* what;
    const char* press;  // a button, "Next" on the loader choice, or null
    const char* loader;
    const char* loaded;
    const char* providers;
    const char* preview;
  };
  // The rows run in order on the same tab, so each starts from the state the one before left.
  // Loading TestLoader2 gives one provider, Extra; unloading brings it back to 0 with an empty
  // preview, and the next Load leaves it there. Next then wraps round to TestLoader, still with 2.
  const std::vector<Step> steps = {
      {"the first loader loaded itself", nullptr, "TestLoader", "True", "2", "Coins"},
      {"the second waits", "Next", "TestLoader2", "False", "0", ""},
      {"loaded from the tab", "Load", "TestLoader2", "True", "1", "Extra"},
      {"unloaded", "Unload", "TestLoader2", "False", "0", ""},
      {"an unloaded loader cannot come back", "Load", "TestLoader2", "False", "0", ""},
      {"the other one is untouched", "Next", "TestLoader", "True", "2", "Coins"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // The null test must come first, since building a std::string from a null pointer is undefined
    // behaviour.
    if (step.press != nullptr && std::string(step.press) == "Next") {
      Click(tab, "Select Loader", "Next");
    } else if (step.press != nullptr) {
      Click(tab, step.press);
    }
    // Gives the tab a frame to refresh, so the rows are read after the press has taken effect.
    StepFrame();
    EXPECT_EQ(ShownOption(tab, "Select Loader"), step.loader);
    EXPECT_EQ(Shown(tab, "Is Loaded"), step.loaded);
    EXPECT_EQ(Shown(tab, "Provider"), step.providers);
    EXPECT_EQ(ShownOption(tab, "Preview Provider"), step.preview);
  }
  EXPECT_EQ(Engine::UIDriver::Find("TestLoader2"), nullptr) << "the unloaded loader's object is gone";

  // Stops the test here if no sprite was applied, as the next line reads through the pointer.
  ASSERT_NE(coin.sprite(), nullptr);
  EXPECT_EQ(coin.sprite()->name, "Coin 0");
  // The value flips between 0 and 1, so two calls return to the first coin. The sprite is checked
  // without a frame in between: the change applies at once.
  sample.ChangeValue();
  EXPECT_EQ(coin.sprite()->name, "Coin 1");
  sample.ChangeValue();
  EXPECT_EQ(coin.sprite()->name, "Coin 0");
  sample.ChangeContext();
  // Unlike the value changes above, each context change is followed by a frame before its sprite
  // is read. The first change selects Test, value 1, and the second Calm, value 0.
  StepFrame();
  ASSERT_NE(mode.sprite(), nullptr);
  EXPECT_EQ(mode.sprite()->name, "Test");
  sample.ChangeContext();
  StepFrame();
  EXPECT_EQ(mode.sprite()->name, "Calm");
}

// Calls the sample's operations directly instead of through rows, and checks the manager's
// language and the fields of the label components. The cycles keep their position between calls,
// so the expected lists depend on the number of calls made before.
TEST_F(PresentationSamplesDevelopmentTest, LocalisationOperationsCycleTheLanguageJobTagsAndAutoTags) {
  Engine::GameObject& scene = Engine::GameObject::Create("Localization Sample");
  scene.SetActive(false);
  // Makes a child holding both a Text and a LocalizationObject and returns a pointer to the
  // latter. The game object owns the component, so the pointer is only good while the scene
  // exists.
  auto label = [&scene](const char* name) {
    Engine::GameObject& object = Engine::GameObject::Create(name, &scene.transform());
    object.AddComponent<Engine::Text>();
    return &object.AddComponent<Halvex::Framework::Localization::LocalizationObject>();
  };
  auto& sample = scene.AddComponent<Sample::Localization::LocalizationExample>();
  sample.jobNameLabel = label("Job Name");
  sample.jobTierLabel = label("Job Tier");
  sample.jobFormatLabel = label("Job Format");
  sample.shopLabel = label("Shop");
  scene.SetActive(true);
  StepFrame();
  EXPECT_EQ(Rows("Example/Localization"), (std::vector<PanelRow>{{"Init", 'B'}}));

  sample.LoadString();
  EXPECT_TRUE(sample.isLoaded);
  // Fixes the starting point, so the cycle is known whatever language was active before: ID, then
  // EN, ID, EN.
  QVR::Localization().SetLanguage(Language::ID);
  const Language expected[] = {Language::EN, Language::ID, Language::EN};
  for (const Language language : expected) {
    sample.ChangeLanguage();
    EXPECT_EQ(QVR::Localization().GetLanguage(), language);
  }

  // Name and tier share one job index, which flips between 0 and 1; the first call moves it to 1.
  for (const char* id : {"1", "0", "1"}) {
    sample.ChangeJob();
    EXPECT_EQ(sample.jobNameLabel->StringID, id);
    EXPECT_EQ(sample.jobTierLabel->StringID, id);
  }
  // The format label holds the ids of the strings placed in its tags, and both tags must move to
  // the same job together.
  for (const char* id : {"1", "0"}) {
    sample.ChangeAutoTagID();
    EXPECT_EQ(sample.jobFormatLabel->AutoTagStringIdDict.at("Job_Name"), id);
    EXPECT_EQ(sample.jobFormatLabel->AutoTagStringIdDict.at("Job_Tier"), id);
  }

  const std::set<std::string> gems = {"10", "20", "30", "40", "50", "60", "70", "80", "90"};
  const std::set<std::string> coins = {"100", "200", "300", "400", "500", "600", "700", "800", "900"};
  std::set<std::string> seenGems;
  std::set<std::string> seenCoins;
  // Enough draws to see every value. If the nine values are equally likely, the chance of missing
  // a given one is (8/9)^400, about 3.5e-21, so a missing value points to the range and not to
  // luck.
  for (int draw = 0; draw < 400; ++draw) {
    sample.ChangeTagValue();
    const auto& tags = sample.shopLabel->TagValueDict;
    // The lookup gives a null pointer for an absent tag, and the lines below dereference it, so
    // the test has to stop here in that case.
    ASSERT_NE(tags.get("[gem]"), nullptr);
    ASSERT_NE(tags.get("[coin]"), nullptr);
    seenGems.insert(*tags.get("[gem]"));
    seenCoins.insert(*tags.get("[coin]"));
  }
  EXPECT_EQ(seenGems, gems) << "every value of the range, and none outside it";
  EXPECT_EQ(seenCoins, coins);
}

// Space adds or brings back an object and Escape hides the top visible one. Hidden objects stay in
// the list, which is what makes reuse visible.
TEST_F(PresentationSamplesDevelopmentTest, SpaceShowsInterfaceObjectsAndTheBackKeyHidesTheTopOne) {
  Engine::GameObject& host = Engine::GameObject::Create("UI Sample");
  auto& sample = host.AddComponent<Sample::UI::UIExample>();
  StepFrame();
  // Runs two frames after each key, so one press is fully handled before the next is sent or the
  // list is read.
  auto press = [this](Engine::KeyCode key) {
    backend_.PressKey(key);
    StepFrames(2);
  };
  for (int i = 0; i < 3; ++i) press(Engine::KeyCode::Space);
  // Lists every object in creation order and marks the inactive ones, so a hidden object can be
  // told from a removed one.
  auto shown = [&sample] {
    std::vector<std::string> names;
    for (const auto& object : sample.uiObjects) names.push_back(object->Name() + (object->activeSelf() ? "" : " (hidden)"));
    return names;
  };
  EXPECT_EQ(shown(), (std::vector<std::string>{"UI 0", "UI 1", "UI 2"}));
  EXPECT_EQ(&sample.uiObjects[2]->transform().parent()->gameObject(), &host);
  // Drops the lines logged so far, so the single back button line must come from the Escape below.
  log_.Clear();
  press(Engine::KeyCode::Escape);
  EXPECT_EQ(shown(), (std::vector<std::string>{"UI 0", "UI 1", "UI 2 (hidden)"}));
  EXPECT_EQ(SampleLines(), (std::vector<std::string>{"Back Button Pressed on 2"}));
  // With UI 2 hidden, this press must show it again. A new object would appear as UI 3 and leave
  // UI 2 marked hidden.
  press(Engine::KeyCode::Space);
  EXPECT_EQ(shown(), (std::vector<std::string>{"UI 0", "UI 1", "UI 2"})) << "the hidden one is reused";
}

// Checks the rows of both demo tabs, then edits the values through them. Later figures build on
// earlier ones: the integer is 1 after one Add, and the slider then replaces it.
TEST_F(PresentationSamplesDevelopmentTest, DebugSampleRowsEditTheirDemoValues) {
  auto& sample = Engine::GameObject::Create("Debug Sample").AddComponent<Sample::Debug::DebugExample>();
  StepFrame();
  const std::string value = Sample::Debug::DebugExample::VALUE_TAB;
  const std::string state = Sample::Debug::DebugExample::STATE_TAB;
  EXPECT_EQ(Rows(value), (std::vector<PanelRow>{{"Integer Value", 'I'},
                                                {"Add Integer", 'B'},
                                                {"Set Integer", 'S'},
                                                {"Float Value", 'I'},
                                                {"Set Float", 'S'},
                                                {"Input Float", 'F'}}));
  EXPECT_EQ(Rows(state), (std::vector<PanelRow>{{"Current State", 'I'},
                                                {"Change State", 'B'},
                                                {"Is State Enabled", 'T'},
                                                {"Current Type", 'I'},
                                                {"Choose Type", 'D'},
                                                {"Change Type", 'B'},
                                                {"Current Data", 'I'},
                                                {"Reset Data", 'B'},
                                                {"Input Data", 'F'}}));

  GoTo(value);
  EXPECT_EQ(Shown(value, "Float Value"), "2.5");
  Click(value, "Add Integer");
  EXPECT_EQ(Shown(value, "Integer Value"), "1");
  // The slider takes a fraction of its range: 0.127 of 100 is 12.7, and the integer keeps 12.
  Slide(value, "Set Integer", 0.127f);
  EXPECT_EQ(Shown(value, "Integer Value"), "12") << "12.7 truncated";
  Type(value, "Input Float", "0.5");
  // The shown format drops a leading zero, so 0.5 reads as .5 while the 2.5 above keeps its digit.
  EXPECT_EQ(Shown(value, "Float Value"), ".5");
  // Cleared so that exactly one error can be counted for the rejected text.
  log_.Clear();
  Type(value, "Input Float", "half");
  EXPECT_EQ(Shown(value, "Float Value"), ".5") << "a text that is no number changes nothing";
  EXPECT_EQ(log_.OfType(Engine::LogType::Error).size(), 1u);

  GoTo(state);
  // The order in which Change Type steps through the types. The fourth press reaches Common, and
  // after each press the info row and the dropdown must agree.
  const char* types[] = {"Rare", "Epic", "Legendary", "Common"};
  for (const char* type : types) {
    Click(state, "Change Type");
    EXPECT_EQ(Shown(state, "Current Type"), type);
    EXPECT_EQ(ShownOption(state, "Choose Type"), type);
  }
  Click(state, "Change State");
  EXPECT_EQ(Shown(state, "Current State"), "True");
  Type(state, "Input Data", "Budi");
  EXPECT_EQ(Shown(state, "Current Data"), "Budi");
  Click(state, "Reset Data");
  EXPECT_EQ(Shown(state, "Current Data"), "MyName");
  // Reads the component's own field as well, showing that the rows edit the sample's data and not
  // a copy held by the panel.
  EXPECT_EQ(sample.data, "MyName");
  // An unset variable gives null and the capture is skipped, so an ordinary run writes no image.
  // When set, its value is the output path, and the panel is captured in the state the steps above
  // left it.
  if (const char* shot = std::getenv("PYREL_SAMPLE_CAPTURE")) {
    Engine::OffscreenCapture capture;
    EXPECT_TRUE(capture.CaptureToPng(540, 960, shot));
  }
}

}  // namespace
