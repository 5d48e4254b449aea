// SceneSnapshot: the loaded scenes drawn once as the desktop app draws them, on SDL's
// offscreen software renderer, and written to a PNG file: a picture of where a run on
// another backend (the headless one of the scripted runs) has got to. It opens an SDL
// session and a window of its own at the screen's size, and measures the texts with the
// real fonts while it draws; afterwards the default measurer is back.
#pragma once

#include <string>

namespace Engine::Sdl {

class SceneSnapshot {
 public:
  // Throws std::runtime_error naming what could not be made or written.
  static void SavePng(const std::string& file);
};

}  // namespace Engine::Sdl
