// What the menu tests share: the fixture figures and texts of this folder in front of the
// app's own assets, the services every menu scene carries (the start-up frame, the popup
// services and the notice popups, the headphone and volume monitors, the progress store,
// the effect and music players), and small readers of what the child sees and hears.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"

namespace MenusTest {

inline constexpr const char* kHeadphonesObject = "HeadphoneController";

// Where the resources come from: the fixture folder first, then the committed assets
// (the popups' figures), then the sounds made at build time; or the app's own alone,
// for the scenes as the app builds them.
enum class Assets { Fixtures, App };
void UseAssets(Assets assets);
// The figure of the fixture file figures/<file>.json on `object`, taking no hits.
Engine::Figure* AddFigure(Engine::GameObject* object, const std::string& file);
// The scene frame, the services and the notice popups.
void BuildMenuServices();
// A scene that only carries the frame, to leave to.
void RegisterPlainScene(const std::string& name);

// The animation on the track, or "" when there is none.
std::string Current(Engine::Figure& figure, int track);
// The attachment the slot shows, or "".
std::string Shown(Engine::Figure& figure, const std::string& slot);
template <class T>
T& Find(const std::string& object) {
  Engine::GameObject* o = Engine::GameObject::Find(object);
  T* component = o ? o->GetComponent<T>() : nullptr;
  if (!component) throw std::runtime_error("no " + object);
  return *component;
}

// Touch input and camera touch are both on.
bool TouchOn();
// The frames in which the clip began to sound, and how loud.
struct Played {
  std::int64_t frame;
  float volume;
  bool operator==(const Played&) const = default;
};
void PrintTo(const Played& p, std::ostream* os);
std::vector<Played> Heard(const std::string& clip);
std::int64_t Frame();

// What the two warnings did, in order, with the frame: "25 headphones open".
class PopupNotices {
 public:
  PopupNotices();
  std::vector<std::string> seen;

 private:
  Engine::Subscriptions subs_;
};

class MenuFixture : public testing::Test {
 protected:
  explicit MenuFixture(Assets assets = Assets::Fixtures);
  void SetUp() override { RegisterScenes(); }
  // A fault that escapes a component is only logged: the log must hold nothing but the
  // app's diagnostic lines (an activity on the way says what it sent the toy).
  void TearDown() override;
  // A fresh app within one test, for the next case of a table.
  void StartOver();
  // Registers the scenes of the test; runs again after every StartOver.
  virtual void RegisterScenes() = 0;
  void Open(const std::string& scene);

  // One report of the device, and the frame in which the monitors pass it on.
  void SetVolume(float level);
  void Plug(bool in);

  Engine::Headless::Harness harness;
  Engine::Headless::PointerScript pointer{harness};

 private:
  void Prepare();

  Assets assets_;
};

}  // namespace MenusTest
