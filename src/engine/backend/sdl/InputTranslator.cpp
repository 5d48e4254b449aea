/*
 * Turns SDL events, one per call of Translate, into calls on InputFeed; only a quit or a size
 * change comes back to the caller as an outcome. Mouse positions arrive in window points and
 * finger positions as fractions of the window, and both are converted with the geometry last given
 * to SetWindowGeometry, so a resize needs a new call before further positions come out right. The
 * finger map lives across events: a finger enters it on its down event and leaves it on its up
 * event or when the window loses focus.
 */
#include "engine/backend/sdl/InputTranslator.h"

#include "engine/input/InputFeed.h"

namespace Engine::Sdl {

void InputTranslator::SetWindowGeometry(int pixelWidth, int pixelHeight, Vec2 pixelsPerPoint) {
  pixelWidth_ = pixelWidth;
  pixelHeight_ = pixelHeight;
  pixelsPerPoint_ = pixelsPerPoint;
}

// In a window 600 pixels high with 2 pixels per point, the point (10, 20) becomes (20, 560).
Vec2 InputTranslator::FromPoints(float x, float y) const {
  // Pixel centres: the top row of the window is the highest row of the screen.
  return {x * pixelsPerPoint_.x, static_cast<float>(pixelHeight_) - y * pixelsPerPoint_.y};
}

// Fractions need no pixels-per-point step: in a window of 800 x 600 pixels, (0.25, 0.25) becomes
// (200, 450).
Vec2 InputTranslator::FromNormalized(float x, float y) const {
  return {x * static_cast<float>(pixelWidth_), (1.0f - y) * static_cast<float>(pixelHeight_)};
}

// Gives a known finger its number again, and a new one the smallest number not in use: with 0, 1
// and 2 down, lifting 1 makes the next finger 1. Without allocate an unknown finger gives -1 and
// the map stays as it was.
int InputTranslator::FingerIdFor(SDL_FingerID finger, bool allocate) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  auto taken = [&](int candidate) {
    for (const auto& [sdl, small] : fingers_)
      if (small == candidate) return true;
    return false;
  };
  int id = 0;
  while (taken(id)) ++id;
  fingers_[finger] = id;
  return id;
}

int InputTranslator::ButtonFor(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

// The cast for letters and digits holds only while Key gives them the same values as SDL's
// keycodes; the other keys are matched one by one. A key without a counterpart gives None, which
// Translate drops.
Key InputTranslator::KeyFor(SDL_Keycode k) {
  // Printable keys have their ASCII code in both, for letters the lower-case one.
  if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9)) return static_cast<Key>(k);
  switch (k) {
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_QUOTE:
      return Key::Quote;
    case SDLK_COMMA:
      return Key::Comma;
    case SDLK_MINUS:
      return Key::Minus;
    case SDLK_PERIOD:
      return Key::Period;
    case SDLK_SLASH:
      return Key::Slash;
    case SDLK_SEMICOLON:
      return Key::Semicolon;
    case SDLK_EQUALS:
      return Key::Equals;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_UP:
      return Key::UpArrow;
    case SDLK_DOWN:
      return Key::DownArrow;
    case SDLK_RIGHT:
      return Key::RightArrow;
    case SDLK_LEFT:
      return Key::LeftArrow;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_PAGEUP:
      return Key::PageUp;
    case SDLK_PAGEDOWN:
      return Key::PageDown;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RCTRL:
      return Key::RightControl;
    case SDLK_LCTRL:
      return Key::LeftControl;
    case SDLK_RALT:
      return Key::RightAlt;
    case SDLK_LALT:
      return Key::LeftAlt;
    default:
      return Key::None;
  }
}

InputTranslator::Outcome InputTranslator::Translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return Outcome::Quit;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) return Outcome::Resized;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Keys and buttons released while away never report their release.
        InputFeed::ReleaseAll();
        // A finger still down from before is now unknown, so its later motion and up events are
        // ignored until it comes down again.
        fingers_.clear();
      }
      return Outcome::None;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const Key key = KeyFor(e.key.keysym.sym);
      if (key == Key::None) return Outcome::None;
      if (e.type == SDL_KEYDOWN)
        InputFeed::KeyDown(key);
      else
        InputFeed::KeyUp(key);
      return Outcome::None;
    }
    case SDL_TEXTINPUT:
      InputFeed::TypeText(e.text.text);
      return Outcome::None;
    case SDL_MOUSEMOTION:
      // SDL can also report a touch as a mouse event under this id; the finger events already
      // carry it, so taking both would count one touch twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return Outcome::None;
      InputFeed::MouseMove(FromPoints(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      return Outcome::None;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return Outcome::None;
      const int button = ButtonFor(e.button.button);
      if (button < 0) return Outcome::None;
      // The press happens where the button event says, even if no motion came first.
      InputFeed::MouseMove(FromPoints(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      if (e.type == SDL_MOUSEBUTTONDOWN)
        InputFeed::MouseButtonDown(button);
      else
        InputFeed::MouseButtonUp(button);
      return Outcome::None;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return Outcome::None;
      // SDL reports a flipped wheel with its amounts negated, so -1 turns them back: a flipped
      // preciseY of -1.5 is fed as 1.5.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      InputFeed::Scroll({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
      return Outcome::None;
    }
    case SDL_FINGERDOWN: {
      const int id = FingerIdFor(e.tfinger.fingerId, true);
      InputFeed::TouchDown(id, FromNormalized(e.tfinger.x, e.tfinger.y));
      return Outcome::None;
    }
    case SDL_FINGERMOTION: {
      const int id = FingerIdFor(e.tfinger.fingerId, false);
      if (id >= 0) InputFeed::TouchMove(id, FromNormalized(e.tfinger.x, e.tfinger.y));
      return Outcome::None;
    }
    case SDL_FINGERUP: {
      const int id = FingerIdFor(e.tfinger.fingerId, false);
      if (id < 0) return Outcome::None;
      InputFeed::TouchUp(id, FromNormalized(e.tfinger.x, e.tfinger.y));
      // The number is given back only after TouchUp has used it; from here the next new finger can
      // get it.
      fingers_.erase(e.tfinger.fingerId);
      return Outcome::None;
    }
    default:
      return Outcome::None;
  }
}

}  // namespace Engine::Sdl
