// The screen the app draws on, in pixels. The backend writes it (the window size on
// the desktop, a scripted size in tests); the canvas scaler and the screen-shape rules
// read it.
#pragma once

namespace Engine {

class Screen {
 public:
  static int Width() { return width_; }
  static int Height() { return height_; }
  static float Dpi() { return dpi_; }
  static void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  static void SetDpi(float dpi) { dpi_ = dpi; }
  static void Reset() {
    width_ = 1920;
    height_ = 1080;
    dpi_ = 160;
  }

 private:
  static inline int width_ = 1920;
  static inline int height_ = 1080;
  static inline float dpi_ = 160;
};

}  // namespace Engine
