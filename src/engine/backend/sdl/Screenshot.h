// Screenshot: what the renderer has drawn this frame, read back as pixels and written
// to a PNG file. Take it after drawing and before presenting, while the frame is still
// in the back buffer.
#pragma once

#include <string>

#include "engine/backend/sdl/SdlHandles.h"

namespace Engine::Sdl {

class Screenshot {
 public:
  // The drawn frame as an RGBA surface. Throws std::runtime_error when it cannot be read.
  static SurfaceHandle Read(SDL_Renderer* renderer);
  // Throws std::runtime_error naming the file when it cannot be written whole; a regular
  // file that was cut off is removed.
  static void SavePng(SDL_Renderer* renderer, const std::string& file);
};

}  // namespace Engine::Sdl
