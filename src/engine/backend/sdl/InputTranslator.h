// InputTranslator: SDL's window events as the runtime's input feed. The mouse is the
// primary pointer, fingers on a touch screen are touches, typed text is text, Escape
// (and a device's back key) is the back button. Positions become screen pixels with y
// up, whatever the window's size in points. What the loop itself must act on (the
// window was closed, its size changed) is returned.
#pragma once

#include <SDL.h>

#include <map>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace Engine::Sdl {

class InputTranslator {
 public:
  enum class Outcome { None, Quit, Resized };

  // The drawable size of the window in pixels, and pixels per window point.
  void SetWindowGeometry(int pixelWidth, int pixelHeight, Vec2 pixelsPerPoint);

  Outcome Translate(const SDL_Event& event);

  static Key KeyFor(SDL_Keycode keycode);
  // SDL's mouse buttons as the input state numbers them (0 primary, 1 secondary,
  // 2 middle); -1 for the others.
  static int ButtonFor(Uint8 button);

 private:
  Vec2 FromPoints(float x, float y) const;
  Vec2 FromNormalized(float x, float y) const;
  int FingerIdFor(SDL_FingerID finger, bool allocate);

  int pixelWidth_ = 1;
  int pixelHeight_ = 1;
  Vec2 pixelsPerPoint_{1, 1};
  // SDL's finger ids are large numbers; the app sees small ones, reused once free.
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace Engine::Sdl
