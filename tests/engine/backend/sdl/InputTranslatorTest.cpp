// Window events as the app's input: the mouse in screen pixels with y up (also on a
// high-density screen), touches with small reusable finger ids, SDL's mouse events
// made up from touches ignored, keys and typed text, Escape and the device back key as
// the back button, and what the loop must act on (quit, resize, focus lost).
#include "engine/backend/sdl/InputTranslator.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/backend/headless/Harness.h"
#include "engine/input/Input.h"

namespace {

using Engine::Input;
using Engine::Key;
using Engine::Vec2;
using Engine::Sdl::InputTranslator;
using Outcome = InputTranslator::Outcome;

class InputTranslatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A window of 1000 x 500 points drawn in 2000 x 1000 pixels.
    translator_.SetWindowGeometry(2000, 1000, {2, 2});
  }
  Outcome Send(SDL_Event e) { return translator_.Translate(e); }
  static SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  static SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
  }
  Engine::Headless::Harness harness_;
  InputTranslator translator_;
};

TEST_F(InputTranslatorTest, TheMouseIsThePointerInScreenPixelsWithYUp) {
  Send(Motion(100, 50));
  harness_.RunFrames(1);
  EXPECT_EQ(Input::MousePosition(), Vec2(200, 900));

  // The press lands where the button event says, even without a motion first.
  Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
  harness_.RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), Vec2(20, 960));

  // What SDL makes up from a finger is not the mouse.
  Send(Motion(400, 400, SDL_TOUCH_MOUSEID));
  Send(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 400, 400, SDL_TOUCH_MOUSEID));
  harness_.RunFrames(1);
  EXPECT_EQ(Input::MousePosition(), Vec2(20, 960));
  EXPECT_TRUE(Input::GetMouseButtonHeld(0));

  Send(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20));
  Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20));
  harness_.RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
}

TEST_F(InputTranslatorTest, FingersAreTouchesWithSmallIdsReusedOnceFree) {
  Send(Finger(SDL_FINGERDOWN, 987654321, 0.25f, 0.75f));
  Send(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f));
  harness_.RunFrames(1);
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(500, 250));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

  Send(Finger(SDL_FINGERUP, 987654321, 0.25f, 0.75f));
  Send(Finger(SDL_FINGERMOTION, 42, 0.75f, 0.5f));
  harness_.RunFrames(2);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(1500, 500));

  Send(Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f));
  harness_.RunFrames(1);
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "the freed id";
  // A motion or lift of a finger never seen down is dropped.
  EXPECT_EQ(Send(Finger(SDL_FINGERUP, 555, 0, 0)), Outcome::None);
}

TEST_F(InputTranslatorTest, KeysTextAndTheBackButton) {
  struct KeyCase {
    SDL_Keycode sdl;
    Key key;
  };
  for (const KeyCase c :
       {KeyCase{SDLK_ESCAPE, Key::Escape}, KeyCase{SDLK_AC_BACK, Key::Escape}, KeyCase{SDLK_a, Key::A},
        KeyCase{SDLK_z, Key::Z}, KeyCase{SDLK_0, Key::Alpha0}, KeyCase{SDLK_9, Key::Alpha9},
        KeyCase{SDLK_SPACE, Key::Space}, KeyCase{SDLK_KP_ENTER, Key::Return}, KeyCase{SDLK_LEFT, Key::LeftArrow},
        KeyCase{SDLK_LSHIFT, Key::LeftShift}, KeyCase{SDLK_F5, Key::None}})
    EXPECT_EQ(InputTranslator::KeyFor(c.sdl), c.key) << SDL_GetKeyName(c.sdl);

  Send(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "ñé");
  Send(text);
  harness_.RunFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  EXPECT_EQ(Input::InputString(), "ñé");
}

TEST_F(InputTranslatorTest, TheLoopHearsOfQuitAndResizeAndALostFocusLetsGoOfEverything) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(Send(quit), Outcome::Quit);
  SDL_Event resized{};
  resized.type = SDL_WINDOWEVENT;
  resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  EXPECT_EQ(Send(resized), Outcome::Resized);

  Send(KeyEvent(SDL_KEYDOWN, SDLK_SPACE));
  Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
  harness_.RunFrames(1);
  ASSERT_TRUE(Input::GetKeyHeld(Key::Space));
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  EXPECT_EQ(Send(lost), Outcome::None);
  harness_.RunFrames(1);
  EXPECT_FALSE(Input::GetKeyHeld(Key::Space));
  EXPECT_FALSE(Input::GetMouseButtonHeld(0));
}

}  // namespace
