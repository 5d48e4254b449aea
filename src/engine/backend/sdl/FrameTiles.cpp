/*
 * Works out which parts of the window must be painted again by comparing, tile by tile, the draws
 * that touch it now with those of the last frame. Plan sorts the draws into tiles through List,
 * measures how long a prefix of each tile's draws is unchanged, and joins like neighbours into
 * runs. The lists and backdrop counts carry over from call to call, so it must be called once per
 * painted frame, in order.
 */
#include "engine/backend/sdl/FrameTiles.h"

#include <algorithm>

namespace Engine::Sdl {

void FrameTiles::List(const std::vector<SDL_Rect>& bounds, Lists& lists) {
  const std::size_t tiles = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  // A counting sort: counts go in one slot late, so the running sum turns them into starts. Tiles
  // touched by 2, 0 and 3 draws give offsets 0, 2, 2, 5.
  lists.offsets.assign(tiles + 1, 0);
  const auto each = [this](const SDL_Rect& r, auto&& visit) {
    const int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
    const int x1 = std::min(width_, r.x + r.w), y1 = std::min(height_, r.y + r.h);
    if (x0 >= x1 || y0 >= y1) return;
    // The far edge is exclusive: a rectangle from 0 to 32 stays in tile 0, as 31 / 32 is 0.
    for (int row = y0 / kTile; row <= (y1 - 1) / kTile; ++row)
      for (int column = x0 / kTile; column <= (x1 - 1) / kTile; ++column)
        visit(static_cast<std::size_t>(row * columns_ + column));
  };
  for (const SDL_Rect& r : bounds) each(r, [&](std::size_t t) { ++lists.offsets[t + 1]; });
  for (std::size_t t = 0; t < tiles; ++t) lists.offsets[t + 1] += lists.offsets[t];
  lists.draws.resize(lists.offsets[tiles]);
  cursor_.assign(lists.offsets.begin(), lists.offsets.end() - 1);
  // Going through the draws in ascending order keeps each tile's list in painting order.
  for (std::size_t i = 0; i < bounds.size(); ++i)
    each(bounds[i], [&](std::size_t t) { lists.draws[cursor_[t]++] = static_cast<std::uint32_t>(i); });
}

const std::vector<FrameTiles::Run>& FrameTiles::Plan(int width, int height, const std::vector<SDL_Rect>& bounds,
                                                     const std::vector<std::int32_t>& last, bool fresh, bool backdrop) {
  width = std::max(0, width);
  height = std::max(0, height);
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    // Rounded up, so a width of 100 gives 4 columns, the last 4 pixels wide.
    columns_ = (width + kTile - 1) / kTile;
    rows_ = (height + kTile - 1) / kTile;
    fresh = true;
  }
  const std::size_t tiles = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  if (fresh || !backdrop || kept_.size() != tiles) kept_.assign(tiles, 0);
  if (fresh) before_ = {};
  List(bounds, now_);
  runs_.clear();
  redrawn_ = 0;

  for (int row = 0; row < rows_; ++row) {
    const int top = row * kTile, bottom = std::min(height_, top + kTile);
    Run* open = nullptr;  // the run this row is extending
    for (int column = 0; column < columns_; ++column) {
      const std::size_t t = static_cast<std::size_t>(row * columns_ + column);
      const std::uint32_t* draws = now_.draws.data() + now_.offsets[t];
      const std::uint32_t count = now_.offsets[t + 1] - now_.offsets[t];
      // How many of the tile's draws are the last frame's, in the same order.
      std::uint32_t same = 0;
      // On a fresh frame `last` may be empty, so it must not be read.
      if (!fresh) {
        const std::uint32_t* before = before_.draws.data() + before_.offsets[t];
        const std::uint32_t counted = before_.offsets[t + 1] - before_.offsets[t];
        while (same < count && same < counted && last[draws[same]] == static_cast<std::int32_t>(before[same])) ++same;
        // Both counts must match: a tile that only lost its last draw still has to be painted
        // again.
        if (same == count && same == counted) {
          open = nullptr;  // unchanged: the window keeps it
          continue;
        }
      }
      // The backdrop serves while all it holds is still the same.
      const std::uint32_t from = kept_[t] <= same ? kept_[t] : 0;
      const std::uint32_t keep = backdrop ? same : 0;
      kept_[t] = std::max(from, keep);
      const int left = column * kTile, right = std::min(width_, left + kTile);
      if (open && open->from == from && open->keep == keep && open->count == count &&
          std::equal(draws, draws + count, open->draws)) {
        open->rect.w = right - open->rect.x;
      } else {
        runs_.push_back({{left, top, right - left, bottom - top}, draws, count, from, std::max(from, keep)});
        open = &runs_.back();
      }
      redrawn_ += static_cast<long long>(right - left) * (bottom - top);
    }
  }
  // The lists stay where they are (the runs point into them) while they become the last
  // frame's.
  std::swap(now_, before_);
  return runs_;
}

}  // namespace Engine::Sdl
