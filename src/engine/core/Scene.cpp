/*
 * Keeps the scene registry, the active and persistent scenes and the loads still to be done in one
 * shared state. LoadScene either switches at once or leaves a name for ProcessLoads, which also
 * moves background loads forward and ends them in the same Switch. Switch tears down the old
 * roots, raises SceneUnloaded, runs the builder and raises ActiveSceneChanged. A busy count held
 * through each switch and teardown turns a LoadScene call from a callback into a pending one.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace Engine {
namespace {

struct State {
  std::vector<std::pair<std::string, Scenes::Builder>> registry;  // in build order
  std::unique_ptr<Scene> active = std::make_unique<Scene>("", -1);
  std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  std::string pendingLoad;
  bool hasPendingLoad = false;
  std::vector<std::shared_ptr<AsyncLoad>> asyncLoads;
  int busy = 0;  // a switch or a reset is under way
};

State& S() {
  static State s;
  return s;
}

// While scenes are being torn down or built, a load asked for by one of their callbacks
// waits for the next scene-load step instead of pulling the scene away under them.
struct BusyScope {
  BusyScope() { ++S().busy; }
  ~BusyScope() { --S().busy; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
};

int IndexOf(const std::string& name) {
  auto& r = S().registry;
  for (std::size_t i = 0; i < r.size(); ++i)
    if (r[i].first == name) return static_cast<int>(i);
  return -1;
}

// Reads the count afresh each round, so roots added by a teardown callback go too; it relies on
// DestroyNow taking the root off the list.
void DestroyAll(Scene& scene) {
  while (scene.RootCount() > 0) {
    auto released = Lifecycle::DestroyNow(*scene.Root(scene.RootCount() - 1));
  }
}

void Switch(const std::string& name) {
  auto& s = S();
  BusyScope busy;
  // Not checked for -1: names passed CheckRegistered when the load was requested, and registry
  // entries are never removed.
  const int index = IndexOf(name);
  // A copy, because the old scene and its name are gone by the time ActiveSceneChanged is raised.
  const std::string before = s.active->Name();
  DestroyAll(*s.active);
  Scenes::SceneUnloaded.Raise(before);
  s.active = std::make_unique<Scene>(name, index);
  {
    BuildScope scope;
    // Copied out of the registry, since a builder that registers scenes may replace this entry or
    // reallocate the vector while it runs.
    auto builder = s.registry[static_cast<std::size_t>(index)].second;
    builder();
  }
  Scenes::ActiveSceneChanged.Raise(before, name);
}

void CheckRegistered(const std::string& name) {
  if (IndexOf(name) < 0)
    throw std::runtime_error("Scene '" + name +
                             "' couldn't be loaded because it has not been added to the build settings.");
}

}  // namespace

StaticEvent<std::string, std::string> Scenes::ActiveSceneChanged;
StaticEvent<std::string> Scenes::SceneUnloaded;

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

GameObject* Scene::Find(const std::string& name) const {
  for (auto& r : roots_) {
    if (r->Name() == name) return r.get();
    if (auto* f = r->FindChild(name)) return f;
  }
  return nullptr;
}

// Registering a known name swaps its builder but keeps its build index.
void Scenes::Register(const std::string& name, Builder builder) {
  const int index = IndexOf(name);
  if (index >= 0)
    S().registry[static_cast<std::size_t>(index)].second = std::move(builder);
  else
    S().registry.emplace_back(name, std::move(builder));
}

bool Scenes::IsRegistered(const std::string& name) { return IndexOf(name) >= 0; }
int Scenes::SceneCountInBuildSettings() { return static_cast<int>(S().registry.size()); }

std::vector<std::string> Scenes::RegisteredNames() {
  std::vector<std::string> names;
  for (const auto& entry : S().registry) names.push_back(entry.first);
  return names;
}

void Scenes::LoadScene(const std::string& name) {
  // Checked before any deferral, so an unknown name throws to the caller and not later in the
  // frame loop.
  CheckRegistered(name);
  if (Application::InFrame() || S().busy > 0) {
    S().pendingLoad = name;
    S().hasPendingLoad = true;
    return;
  }
  Switch(name);
}

std::shared_ptr<AsyncLoad> Scenes::LoadSceneAsync(const std::string& name) {
  CheckRegistered(name);
  auto load = std::make_shared<AsyncLoad>();
  load->sceneName = name;
  S().asyncLoads.push_back(load);
  return load;
}

Scene& Scenes::ActiveScene() { return *S().active; }
Scene& Scenes::PersistentScene() { return *S().persistent; }
std::vector<Scene*> Scenes::LoadedScenes() { return {S().active.get(), S().persistent.get()}; }

void Scenes::ProcessLoads() {
  auto& s = S();
  // Taken now: a load that these switches ask for waits for the next frame, and the name
  // is a copy, so a request made meanwhile cannot rename the scene being built.
  const bool syncDue = std::exchange(s.hasPendingLoad, false);
  const std::string syncName = s.pendingLoad;
  // Walks a copy, because finished loads are erased from the live list and callbacks may append to
  // it.
  auto loads = s.asyncLoads;
  for (auto& load : loads) {
    // Progress goes 0, 0.3, 0.6, 0.9 in three calls, so the fourth is the earliest that can
    // switch.
    if (load->progress < 0.9f) {
      load->progress = std::min(0.9f, load->progress + 0.3f);
    } else if (load->allowSceneActivation) {
      Lifecycle::Guard([&] { Switch(load->sceneName); });
      load->progress = 1;
      load->isDone = true;
      s.asyncLoads.erase(std::remove(s.asyncLoads.begin(), s.asyncLoads.end(), load), s.asyncLoads.end());
    }
  }
  // Runs after the background loads, so the scene from LoadScene ends up active when both are due.
  if (syncDue) Lifecycle::Guard([&] { Switch(syncName); });
}

void Scenes::Reset() {
  auto& s = S();
  {
    // Loads requested by teardown callbacks become pending here and are then dropped below; the
    // registry is kept.
    BusyScope busy;
    DestroyAll(*s.active);
    DestroyAll(*s.persistent);
  }
  s.active = std::make_unique<Scene>("", -1);
  s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  s.hasPendingLoad = false;
  s.pendingLoad.clear();
  s.asyncLoads.clear();
}

}  // namespace Engine
