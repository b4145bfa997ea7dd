#pragma once
// The sample scene: a camera and one object carrying `QVRExample`, which adds the samples.
namespace Engine {
class Scene;
}

namespace Halvex::Framework::Core::Example {

class SampleHostScene {
 public:
  static constexpr const char* PATH = "Assets/Framework/Sample/QVRExample";
  static constexpr const char* HOST_OBJECT = "QVRExample";
  /// The sub-folder of the game's data folder that the sample host keeps its data in, so that
  /// no sample ever reads or writes the game's saved progress, preferences or file store.
  static constexpr const char* DATA_SUBFOLDER = "samples";

  SampleHostScene() = delete;

  /// Registers the scene as build index 0.
  static void Register();
  static void Build(Engine::Scene& scene);
  /// Moves this process's data folder to the sub-folder DATA_SUBFOLDER of the game's, before
  /// anything is stored: the samples then keep records, cloud copies (their device id is that
  /// folder's) and files of their own.
  static void UseOwnDataFolder();
};

}  // namespace Halvex::Framework::Core::Example
