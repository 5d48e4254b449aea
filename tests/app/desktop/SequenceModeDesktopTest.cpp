// Sequence Mode in the desktop app, drawing offscreen and playing into SDL's dummy audio
// driver: the mouse and a finger, sent as SDL's own events, drag blocks into the program,
// and play starts sending it to the toy, as they do in the headless runs.
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/sdl/DesktopApp.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "modes/sequence/ContainerScript.h"
#include "modes/sequence/SequenceScript.h"
#include "scenes/SceneList.h"
#include "shell/StateControllerScript.h"
#include "signalling/HFSoundPlayerScript.h"

namespace {

using Engine::Vec2;
using Tarnvale::SequenceMode::SequenceScript;

constexpr Engine::Ticks kFrame = Engine::kTicksPerSecond / 60;

// What the app hears of a mouse or a finger, as SDL reports it: window coordinates from
// the top-left corner, a finger's as fractions of the window.
class Hand {
 public:
  Hand(Engine::Sdl::DesktopApp& app, bool finger) : app_(app), finger_(finger) {}

  void Down(Vec2 at) { Send(finger_ ? SDL_FINGERDOWN : SDL_MOUSEBUTTONDOWN, at); }
  void Move(Vec2 at) { Send(finger_ ? SDL_FINGERMOTION : SDL_MOUSEMOTION, at); }
  void Up(Vec2 at) { Send(finger_ ? SDL_FINGERUP : SDL_MOUSEBUTTONUP, at); }

  void Drag(const std::string& from, const std::string& to) {
    const Vec2 a = Centre(from), b = Centre(to);
    Down(a);
    for (int i = 1; i <= 10; ++i) Move(a + (b - a) * (static_cast<float>(i) / 10));
    Up(b);
    Frames(15);
  }
  void Tap(const std::string& name) {
    Down(Centre(name));
    Up(Centre(name));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app_.StepBy(kFrame);
  }

  // Where the object's middle is on the screen, which counts from its lower-left corner.
  static Vec2 Centre(const std::string& name) {
    const Engine::GameObject* object = Engine::GameObject::Find(name);
    if (!object) throw std::runtime_error("no active object " + name);
    return object->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
  }

 private:
  // Each event, then the frame that hears it.
  void Send(Uint32 type, Vec2 at) {
    const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
    SDL_Event e{};
    e.type = type;
    if (finger_) {
      e.tfinger.fingerId = 1;
      e.tfinger.x = at.x / w;
      e.tfinger.y = 1 - at.y / h;
    } else if (type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<Sint32>(at.x);
      e.motion.y = static_cast<Sint32>(h - at.y);
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<Sint32>(at.x);
      e.button.y = static_cast<Sint32>(h - at.y);
    }
    SDL_PushEvent(&e);
    app_.StepBy(kFrame);
  }

  Engine::Sdl::DesktopApp& app_;
  bool finger_;
};

// The codes of the signals the app sent, from its log (a preview run names them too).
std::vector<std::string> SentCodes() {
  std::vector<std::string> codes;
  const std::string prefix = Tarnvale::HFSoundPlayerScript::HF_PREFIX;
  for (const std::string& line : Engine::Log::Lines())
    if (line.rfind("Playing HF", 0) == 0)
      if (const auto at = line.find(prefix); at != std::string::npos)
        codes.push_back(line.substr(at + prefix.size(), 2));
  return codes;
}

TEST(SequenceModeDesktopTest, TheMouseAndAFingerBuildAProgramThatPlaySends) {
  for (const bool finger : {false, true}) {
    SCOPED_TRACE(finger ? "a finger" : "the mouse");
    Tarnvale::Scenes::RegisterScenes();
    Engine::Sdl::DesktopOptions options;
    options.width = 640;
    options.height = 360;
    options.offscreen = true;
    Engine::Sdl::DesktopApp app(options);
    Engine::Prefs::SetInt(Tarnvale::StateControllerScript::SEQUENCE_MODE_TUTORIAL, 1);
    bool ready = false;
    Engine::Subscriptions subs;
    subs.Add(Tarnvale::SequenceMode::ContainerScript::ContainerReady, [&ready] { ready = true; });
    app.Start("SequenceMode");
    Hand hand(app, finger);
    for (int i = 0; i < 300 && !ready; ++i) hand.Frames(1);
    ASSERT_TRUE(ready) << "the screen never got ready";

    hand.Drag("BlockUp", "Sequence");
    hand.Drag("BlockRight", "Slot2");
    SequenceScript& program = *SequenceScript::Instance();
    ASSERT_EQ(program.InstructionsCount(), 2);

    // The transfer takes its course as in the headless runs; its start is enough here.
    hand.Tap("PlayButton");
    EXPECT_TRUE(program.IsSendingProgram());
    EXPECT_THAT(SentCodes(), testing::ElementsAre("30", "23"));
  }
}

}  // namespace
