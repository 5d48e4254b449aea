// FrameTiles: the window cut into tiles, for the software renderer, which keeps the last
// frame's pixels on the window's surface. Each tile knows which draws of the frame touch
// it, in order. A tile whose draws are the same as in the last frame keeps its pixels;
// the others are drawn again. A tile drawn again does not start from nothing: a backdrop
// (a copy of the window kept aside) holds each tile as the first of its draws left it,
// as long as those stay the same, so only the draws from the first one that changed
// are drawn again. Neighbouring tiles of a row drawn the same way are drawn as one run.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Engine::Sdl {

class FrameTiles {
 public:
  static constexpr int kTile = 32;  // pixels on a side

  // A stretch of a row of tiles to draw again.
  struct Run {
    SDL_Rect rect{};                       // in the window's pixels
    const std::uint32_t* draws = nullptr;  // the draws that touch it, in order (indices into the frame's)
    std::uint32_t count = 0;
    // The backdrop holds the run as the draws before `from` leave it (0: start from the
    // background); once the draws before `keep` are drawn, that is kept in the backdrop.
    std::uint32_t from = 0, keep = 0;
  };

  // Plans a frame of `width` x `height` pixels whose draws cover `bounds` (one each, in
  // order). `last[i]`: the draw of the last frame that draw i is the same as, or -1.
  // `fresh`: the window holds nothing of the last frame. `backdrop`: a backdrop can be
  // kept. The runs stay valid until the next plan.
  const std::vector<Run>& Plan(int width, int height, const std::vector<SDL_Rect>& bounds,
                               const std::vector<std::int32_t>& last, bool fresh, bool backdrop);

  // The pixels drawn again in the last plan.
  long long Redrawn() const { return redrawn_; }

 private:
  // The draws that touch each tile: those of tile t are draws[offsets[t]] up to
  // draws[offsets[t + 1]].
  struct Lists {
    std::vector<std::uint32_t> offsets, draws;
  };
  void List(const std::vector<SDL_Rect>& bounds, Lists& lists);

  int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
  Lists now_, before_;
  std::vector<std::uint32_t> kept_;    // per tile: how many of its draws the backdrop holds
  std::vector<std::uint32_t> cursor_;  // where each tile's list is being filled
  std::vector<Run> runs_;
  long long redrawn_ = 0;
};

}  // namespace Engine::Sdl
