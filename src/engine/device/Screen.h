// The screen the app draws on, in pixels. The backend writes it (the window size on
// the desktop, a scripted size in tests); the canvas scaler and the screen-shape rules
// read it. A reset of the app's static state puts back the reference screen.
#pragma once

#include "engine/core/Statics.h"

namespace Engine {

class Screen {
 public:
  static int Width() { return S().width; }
  static int Height() { return S().height; }
  static float Dpi() { return S().dpi; }
  static void SetSize(int width, int height) {
    S().width = width;
    S().height = height;
  }
  static void SetDpi(float dpi) { S().dpi = dpi; }

 private:
  struct State {
    int width = 1920;
    int height = 1080;
    float dpi = 160;
  };
  static State& S() { return Statics::Resettable<State>(); }
};

}  // namespace Engine
