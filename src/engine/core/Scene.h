// Scenes and the scene registry. A scene is a list of root objects; the registry maps
// scene names to their builders (the build's scene list). Loading a scene by name
// unloads the active one and builds the new one; a background load reports progress
// and holds its activation back until allowed. One extra scene holds the objects that
// survive scene loads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  const std::string& Name() const { return name_; }
  int BuildIndex() const { return buildIndex_; }
  int RootCount() const { return static_cast<int>(roots_.size()); }
  GameObject* Root(int index) const { return roots_.at(static_cast<std::size_t>(index)).get(); }
  std::vector<GameObject*> RootObjects() const;
  // First object with this name in the scene (active or not), depth first.
  GameObject* Find(const std::string& name) const;

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class Scenes;
  std::string name_;
  int buildIndex_;
  std::vector<std::shared_ptr<GameObject>> roots_;
};

// A background load: progress climbs to 0.9 over a few frames, then waits until
// allowSceneActivation is set; the scene is switched at the end of that frame.
struct AsyncLoad {
  std::string sceneName;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

class Scenes {
 public:
  // A builder fills the scene being loaded: objects it creates without a parent become
  // the scene's roots.
  using Builder = std::function<void()>;

  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);
  static int SceneCountInBuildSettings();
  // The registered names, in build order.
  static std::vector<std::string> RegisteredNames();

  // Single-scene load. Outside a frame it happens at once; inside a frame, at the end of
  // that frame, so no callback runs in a half-unloaded scene. One asked for while a load
  // or a reset is under way (from an Awake of the new scene, say) waits for the end of
  // the next frame. Of several asked for before they are due, the last wins. An unknown
  // name throws.
  static void LoadScene(const std::string& name);
  static std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);

  static Scene& ActiveScene();
  static Scene& PersistentScene();
  // All loaded scenes: the active one, then the persistent one.
  static std::vector<Scene*> LoadedScenes();

  // Raised with the names of the previous and the new active scene after a load.
  static StaticEvent<std::string, std::string> ActiveSceneChanged;
  // Raised during a load with the name of the scene left, once its objects are gone and
  // before the new scene is built: the moment after which nothing of the old scene runs.
  static StaticEvent<std::string> SceneUnloaded;

  // Frame loop: switches scenes whose load is due.
  static void ProcessLoads();
  // Destroys every object of every scene and starts again from one empty scene.
  static void Reset();
};

}  // namespace Engine
