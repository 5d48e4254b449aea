// BlendFill: a see-through colour laid over a rectangle of a surface (the dark veil
// behind a popup), for the software renderer. SDL blends such a fill one pixel at a
// time; this loop does the same sum on whole rows, which the compiler turns into vector
// instructions, several times faster for a veil over the whole screen.
#pragma once

#include <SDL.h>

namespace Engine::Sdl {

class BlendFill {
 public:
  // Blends `color` (its alpha the opacity) over `rect` of a 32-bit surface with 8-bit
  // channels, as SDL's blended fill does; false (and nothing drawn) for any other format.
  static bool Fill(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color);
};

}  // namespace Engine::Sdl
