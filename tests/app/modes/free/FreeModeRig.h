// A Free Mode scene for tests: the scene frame, the services and notice popups, the
// signal and effect players, the controller, a row of action buttons, the instruction
// line, the loading indicator, the lock, the meter, the schematic, the dragon and a home
// button, wired as a scene builder wires them, with the small figures of the fixtures
// folder in place of the art. The background drawing is stood in for by a component
// that raises AppearFree as soon as the opening starts.
//
// The fixture with the harness drives it: the signals the toy heard, with the frame
// each began in, come from the loudspeaker.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/figure/Figure.h"
#include "modes/free/ActionScript.h"
#include "modes/free/DragonScript.h"
#include "modes/free/GameControllerScript.h"
#include "modes/free/LineScript.h"
#include "modes/free/LoadingScript.h"
#include "modes/free/LockScript.h"
#include "modes/free/MeterScript.h"
#include "modes/free/SelectionScript.h"
#include "signalling/DragonAction.h"

namespace FreeModeTest {

using Action = Tarnvale::DragonAction::ActionType;
using Category = Tarnvale::CategoriesScript::Category;

struct ButtonSpec {
  Action action;
  Category category;
};

// The buttons of the rig: one of each kind the tests need, all movements but one.
inline const std::vector<ButtonSpec> kButtons = {
    {Action::Up, Category::Movements},     {Action::Roar, Category::Movements},  {Action::Fun, Category::Movements},
    {Action::Cuddle, Category::Movements}, {Action::Scary, Category::Movements}, {Action::None, Category::Movements},
    {Action::Wings, Category::Engines},
};

// The object name of the button of `action` ("Button-roar"; "Button-none" for None).
std::string ButtonName(Action action);
// The builder of the scene "FreeMode", and a plain "SplashScene" to leave to.
void RegisterScenes();

// Names of the rig's objects.
inline constexpr const char* kLoadingName = "Loading";
inline constexpr const char* kLoadActionName = "LoadAction";
inline constexpr const char* kLineName = "Line";
inline constexpr const char* kLockName = "Lock";
inline constexpr const char* kMeterName = "Meter";
inline constexpr const char* kSelectionName = "Selection";
inline constexpr const char* kDragonBaseName = "DragonBase";
inline constexpr const char* kDragonName = "Dragon";
inline constexpr const char* kStartLoadName = "StartLoadSound";
inline constexpr const char* kStopLoadName = "StopLoadSound";
// Carriers of the screen-shape rules, all placed at kBarCentre.
inline constexpr const char* kTopBarName = "TopBar";
inline constexpr const char* kBottomBarName = "BottomBar";
inline constexpr const char* kScaledName = "Scaled";
inline constexpr Engine::Vec2 kBarCentre{960, 540};
inline constexpr const char* kLockedSprite = "lock-closed";
inline constexpr const char* kUnlockedSprite = "lock-open";
// The lengths of the loading indicator's sounds.
inline constexpr double kLoadSoundLength = 2.0;

template <class T>
T* Find(const std::string& object) {
  Engine::GameObject* o = Engine::GameObject::Find(object);
  return o ? o->GetComponent<T>() : nullptr;
}

// A signal the toy heard: its code and the frame it began in.
struct Heard {
  std::string code;
  std::int64_t frame;
  bool operator==(const Heard&) const = default;
};
void PrintTo(const Heard& h, std::ostream* os);

class FreeModeFixture : public testing::Test {
 protected:
  FreeModeFixture();
  // A fault that escapes a component is only logged: the log must hold nothing but the
  // app's diagnostic lines.
  void TearDown() override;

  // Loads the scene and runs its first frame; the introduction counts as seen unless
  // the test cleared it.
  void Open();
  // Opens and runs until the screen is ready for the buttons.
  void OpenReady();
  void RunUntilReady();
  void ForgetTutorial();
  // A fresh app within one test, for the next case of a table.
  void StartOver();

  void RunFrames(int frames) { harness.RunFrames(frames); }
  static std::int64_t Frame();
  // Signals begun since the scene opened.
  static std::vector<Heard> Signals();
  static std::vector<std::string> Codes();

  static Tarnvale::FreeMode::GameControllerScript& Controller();
  static Tarnvale::FreeMode::ActionScript& Button(Action action);
  static Engine::Figure& Figure(const std::string& object);
  // The animation on the track, or "" when there is none.
  static std::string Current(const std::string& object, int track);
  static double TrackTime(const std::string& object, int track);
  // The attachment the slot shows, or "".
  static std::string Shown(const std::string& object, const std::string& slot);
  static std::string Shown(Engine::Figure& figure, const std::string& slot);

  Engine::Headless::Harness harness;
  Engine::Headless::PointerScript pointer{harness};

 private:
  void Prepare();
};

// Writes the static events of the buttons into a list, in order: "ActionDown roar".
class ButtonNotices {
 public:
  ButtonNotices();
  std::vector<std::string> seen;

 private:
  Engine::Subscriptions subs_;
};

}  // namespace FreeModeTest
