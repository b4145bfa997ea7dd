#pragma once
// Scenes are builder functions registered by build index and path. Loading one replaces the
// loaded scenes (objects kept across loads stay); a load asked for during a frame happens at
// the end of that frame.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Event.h"

namespace Engine {

class Scene;

/// Progress of an asynchronous scene load; activation waits while allowSceneActivation is false.
class AsyncOperation {
 public:
  /// 0 when asked, 0.9 once loaded and waiting for activation, 1 when done.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
  Event<AsyncOperation&>& completed() { return completed_; }

 private:
  friend class Runtime;
  float progress_ = 0.0f;
  bool done_ = false;
  bool allowActivation_ = true;
  int buildIndex_ = -1;
  std::int64_t requestFrame_ = 0;
  Event<AsyncOperation&> completed_;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene& scene)>;

  static void RegisterScene(int buildIndex, const std::string& path, Builder builder);
  static void ClearRegistry();
  static int SceneCountInBuildSettings();

  static void LoadScene(int buildIndex);
  static void LoadScene(const std::string& nameOrPath);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& nameOrPath);

  /// The scene that new root objects go into.
  static Scene& GetActiveScene();
  /// Fired after a scene has been built and its objects woken.
  static Event<Scene&>& sceneLoaded();
};

}  // namespace Engine
