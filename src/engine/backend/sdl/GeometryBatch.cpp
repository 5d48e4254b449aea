#include "engine/backend/sdl/GeometryBatch.h"

#include "engine/backend/sdl/BlendFill.h"
#include "engine/backend/sdl/WindowBlend.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace Engine::Sdl {
namespace {

// The texture coordinates of a quad run the same way as its corners (no mirror), each
// side along one axis of the texture.
bool Straight(const Vec2 (&uvs)[4]) {
  return uvs[1].x > uvs[0].x && uvs[3].y < uvs[0].y && uvs[0].x == uvs[3].x && uvs[1].x == uvs[2].x &&
         uvs[0].y == uvs[1].y && uvs[2].y == uvs[3].y;
}

// Pixels are counted as the software renderer counts them: a position or a size in
// fractions of a pixel is cut to the whole pixel below (towards zero).
int WholePixels(float v) { return static_cast<int>(v + 1e-3f); }

}  // namespace

GeometryBatch::GeometryBatch(SDL_Renderer* renderer, ScaledPictureCache* pictures)
    : renderer_(renderer), pictures_(pictures) {
  UseThreads(true);
}

void GeometryBatch::UseThreads(bool use) {
  // Up to three threads beside the app's: the parts of a frame are small, and a laptop
  // has other work for its cores.
  const int count = use && pictures_ ? DrawWorkers::Helpful(3) : 0;
  workers_ = count > 0 ? std::make_unique<DrawWorkers>(count) : nullptr;
}

SDL_Color ToSdlColor(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void GeometryBatch::Use(SDL_Texture* texture) {
  if (texture != texture_) {
    Flush();
    texture_ = texture;
  }
}

void GeometryBatch::Add(Vec2 p, Vec2 uv, SDL_Color color) {
  vertices_.push_back(SDL_Vertex{space_.ToPixels(p), color, SDL_FPoint{uv.x, uv.y}});
}

void GeometryBatch::Triangle(SDL_Texture* texture, const Vec2 (&points)[3], const Vec2 (&uvs)[3], Color tint) {
  if (noting_) {
    NoteDraw(Noted(Note::Kind::Triangle, texture, tint), points, uvs, 3);
    return;
  }
  Use(texture);
  const SDL_Color color = ToSdlColor(tint);
  for (int i = 0; i < 3; ++i) Add(points[i], uvs[i], color);
}

void GeometryBatch::Triangle(Vec2 a, Vec2 b, Vec2 c, Color tint) {
  if (noting_) {
    const Vec2 points[3] = {a, b, c}, uvs[3] = {};
    NoteDraw(Noted(Note::Kind::Triangle, nullptr, tint), points, uvs, 3);
    return;
  }
  Use(nullptr);
  const SDL_Color color = ToSdlColor(tint);
  Add(a, {}, color);
  Add(b, {}, color);
  Add(c, {}, color);
}

SDL_Surface* GeometryBatch::WindowSurface() {
  if (!pictures_ || SDL_GetRenderTarget(renderer_) || (SDL_RenderIsClipEnabled(renderer_) && !clipping_))
    return nullptr;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  if (!surface || viewport.x != 0 || viewport.y != 0 || scaleX != 1 || scaleY != 1) return nullptr;
  // What is queued for the renderer goes onto the surface first, so the order stays.
  Flush();
  SDL_RenderFlush(renderer_);
  // What is drawn again of a frame is cut to the damaged part, as the renderer cuts it.
  SDL_SetClipRect(surface, clipping_ ? &clip_ : nullptr);
  return surface;
}

bool GeometryBatch::UprightRect(const CanvasSpace& space, const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                                SDL_FRect& target) {
  constexpr float kEpsilon = 1e-3f;
  SDL_FPoint p[4];
  for (int i = 0; i < 4; ++i) p[i] = space.ToPixels(corners[i]);
  const bool upright = std::fabs(p[0].y - p[1].y) < kEpsilon && std::fabs(p[2].y - p[3].y) < kEpsilon &&
                       std::fabs(p[0].x - p[3].x) < kEpsilon && std::fabs(p[1].x - p[2].x) < kEpsilon &&
                       p[1].x > p[0].x && p[3].y < p[0].y;
  // The picture must run the same way (no mirror) and be cut on whole texels.
  if (!upright || !Straight(uvs)) return false;
  target = {p[3].x, p[3].y, p[1].x - p[0].x, p[0].y - p[3].y};
  return true;
}

bool GeometryBatch::ParallelogramCorners(const CanvasSpace& space, const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                                         SDL_FPoint (&p)[4]) {
  if (!Straight(uvs)) return false;
  for (int i = 0; i < 4; ++i) p[i] = space.ToPixels(corners[i]);
  // Opposite corners halve the same diagonal.
  return std::fabs(p[0].x + p[2].x - p[1].x - p[3].x) <= 0.05f && std::fabs(p[0].y + p[2].y - p[1].y - p[3].y) <= 0.05f;
}

SDL_Rect GeometryBatch::FillRect(const SDL_FRect& target) {
  return {static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
          static_cast<int>(target.h)};
}

bool GeometryBatch::BlendOntoWindow(const SDL_FRect& target, SDL_Color color) {
  SDL_Surface* surface = WindowSurface();
  if (!surface) return false;
  return BlendFill::Fill(surface, FillRect(target), color);
}

bool GeometryBatch::DrawUpright(SDL_Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color tint) {
  SDL_FRect target{};
  if (!UprightRect(space_, corners, uvs, target)) return false;
  const SDL_Color color = ToSdlColor(tint);
  Flush();
  if (!texture && color.a < 255 && BlendOntoWindow(target, color)) {
  } else if (!texture) {
    // An opaque fill replaces what is below: no blending to pay for.
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  } else {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const SDL_Rect source{static_cast<int>(std::lround(uvs[3].x * static_cast<float>(w))),
                          static_cast<int>(std::lround(uvs[3].y * static_cast<float>(h))),
                          static_cast<int>(std::lround((uvs[1].x - uvs[3].x) * static_cast<float>(w))),
                          static_cast<int>(std::lround((uvs[1].y - uvs[3].y) * static_cast<float>(h)))};
    if (source.w <= 0 || source.h <= 0) return true;
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer_, texture, &source, &target);
  }
  ++drawCalls_;
  return true;
}

void GeometryBatch::CopyUpright(SDL_Texture* texture, const SDL_Surface* pixels, const WindowBlend::RowRuns* runs,
                                const SDL_Rect& source, int left, int top, const SDL_Rect& core, SDL_Color tint) {
  if (SDL_Surface* window = pixels ? WindowSurface() : nullptr; window && WindowBlend::Usable(window)) {
    WindowBlend::Copy(window, pixels, source, left + source.x, top + source.y, tint, runs);
    return;
  }
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  const auto copy = [&](const SDL_Rect& part, SDL_BlendMode blend) {
    if (part.w <= 0 || part.h <= 0) return;
    const SDL_Rect target{left + part.x, top + part.y, part.w, part.h};
    SDL_SetTextureBlendMode(texture, blend);
    SDL_RenderCopy(renderer_, texture, &part, &target);
  };
  SDL_Rect inner{};
  if (!SDL_IntersectRect(&source, &core, &inner)) {
    copy(source, SDL_BLENDMODE_BLEND);
    return;
  }
  // The opaque part is copied as it is; only the edges round it are blended.
  const int sourceBottom = source.y + source.h, innerBottom = inner.y + inner.h;
  copy({source.x, source.y, source.w, inner.y - source.y}, SDL_BLENDMODE_BLEND);
  copy({source.x, innerBottom, source.w, sourceBottom - innerBottom}, SDL_BLENDMODE_BLEND);
  copy({source.x, inner.y, inner.x - source.x, inner.h}, SDL_BLENDMODE_BLEND);
  copy({inner.x + inner.w, inner.y, source.x + source.w - inner.x - inner.w, inner.h}, SDL_BLENDMODE_BLEND);
  copy(inner, SDL_BLENDMODE_NONE);
}

std::optional<GeometryBatch::RectangleCopy> GeometryBatch::PlanRectangle(SDL_Texture* texture,
                                                                         const PictureInfo& picture,
                                                                         const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                                                                         Color tint) {
  SDL_FPoint p[4];
  for (int i = 0; i < 4; ++i) p[i] = space_.ToPixels(corners[i]);
  const float ex = p[1].x - p[0].x, ey = p[1].y - p[0].y;  // along the bottom side
  const float fx = p[3].x - p[0].x, fy = p[3].y - p[0].y;  // up the left side
  const float width = std::hypot(ex, ey), height = std::hypot(fx, fy);
  if (width < 1 || height < 1 || !Straight(uvs)) return std::nullopt;
  // A rectangle, not mirrored (on the screen, y down, up the side is to the left of along it).
  const bool rectangle = std::fabs(ex * fx + ey * fy) <= 1e-3f * width * height &&
                         std::fabs(p[0].x + ex + fx - p[2].x) < 0.05f && std::fabs(p[0].y + ey + fy - p[2].y) < 0.05f &&
                         ex * fy - ey * fx < 0;
  if (!rectangle) return std::nullopt;
  // A turned picture is left to the triangles, which cut its edges as sharply as the
  // rest of the screen's (a turned copy would smooth them).
  if (std::fabs(ey) > 1e-3f * width || ex <= 0) return std::nullopt;
  const float u0 = uvs[3].x, u1 = uvs[1].x, v0 = uvs[3].y, v1 = uvs[1].y;
  // The size the whole picture has on the screen, of which the quad shows a part.
  const float fullWidth = width / (u1 - u0), fullHeight = height / (v1 - v0);

  const SDL_Color color = ToSdlColor(tint);
  const bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  SDL_Texture* drawn = texture;
  const SDL_Surface* drawnPixels = picture.own ? picture.own : picture.pixels;
  const WindowBlend::RowRuns* runs = picture.runs;
  SDL_Rect core = picture.core;
  bool baked = plain;
  if (SDL_Surface* pixels = picture.pixels) {
    const int fw = WholePixels(fullWidth), fh = WholePixels(fullHeight);
    if (fw != w || fh != h || !plain) {
      auto copy = pictures_->Get(pixels, fw, fh, color);
      baked = copy.has_value();
      // A colour that changes every frame (a fade, a glow) is not baked into a copy: the
      // copy in white is tinted as it is laid on, or the picture itself at its own size.
      if (!copy && !plain) {
        if (fw != w || fh != h)
          copy = pictures_->Get(pixels, fw, fh, SDL_Color{255, 255, 255, 255});
        else
          copy = ScaledPictureCache::Picture{texture, pixels, picture.runs, w, h, picture.core};
      }
      if (!copy) return std::nullopt;
      drawn = copy->texture;
      drawnPixels = copy->pixels;
      runs = copy->runs;
      w = copy->width;
      h = copy->height;
      core = copy->core;
    }
  } else if (std::fabs(fullWidth - static_cast<float>(w)) > 0.75f ||
             std::fabs(fullHeight - static_cast<float>(h)) > 0.75f) {
    return std::nullopt;  // a texture drawn at another size than its own
  }
  const int sx0 = static_cast<int>(std::lround(u0 * static_cast<float>(w)));
  const int sx1 = static_cast<int>(std::lround(u1 * static_cast<float>(w)));
  const int sy0 = static_cast<int>(std::lround(v0 * static_cast<float>(h)));
  const int sy1 = static_cast<int>(std::lround(v1 * static_cast<float>(h)));
  RectangleCopy copy;
  copy.texture = drawn;
  copy.pixels = drawnPixels;
  copy.runs = runs;
  copy.source = {sx0, sy0, sx1 - sx0, sy1 - sy0};
  copy.empty = copy.source.w <= 0 || copy.source.h <= 0;
  // Placed by the whole picture's corner, so the parts of one picture meet exactly.
  copy.left = WholePixels(p[3].x - u0 * static_cast<float>(w));
  copy.top = WholePixels(p[3].y - v0 * static_cast<float>(h));
  // A tint that is not baked in lets everything below show through.
  copy.core = baked ? core : SDL_Rect{};
  copy.tint = baked ? SDL_Color{255, 255, 255, 255} : color;
  return copy;
}

void GeometryBatch::CopyRectangle(const RectangleCopy& copy) {
  Flush();
  ++drawCalls_;
  if (copy.empty) return;
  CopyUpright(copy.texture, copy.pixels, copy.runs, copy.source, copy.left, copy.top, copy.core, copy.tint);
}

bool GeometryBatch::BlendParallelogram(const SDL_Surface* pixels, const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                                       Color tint) {
  SDL_FPoint p[4];
  if (!pixels || !ParallelogramCorners(space_, corners, uvs, p)) return false;
  SDL_Surface* window = WindowSurface();
  if (!window || !WindowBlend::Usable(window)) return false;
  const float w = static_cast<float>(pixels->w), h = static_cast<float>(pixels->h);
  const SDL_FRect part{uvs[3].x * w, uvs[3].y * h, (uvs[1].x - uvs[3].x) * w, (uvs[1].y - uvs[3].y) * h};
  WindowBlend::Parallelogram(window, pixels, part, {p[0], p[1], p[3]}, ToSdlColor(tint));
  ++drawCalls_;
  return true;
}

void GeometryBatch::Quad(SDL_Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color tint,
                         const PictureInfo& picture) {
  if (!noting_) {
    QuadNow(texture, corners, uvs, tint, picture, true);
    return;
  }
  if (texture && pictures_) {
    if (const auto copy = PlanRectangle(texture, picture, corners, uvs, tint)) {
      if (copy->empty) return;
      Note note = Noted(Note::Kind::Copy, copy->texture, {});
      note.copy = *copy;
      note.bounds = {copy->left + copy->source.x, copy->top + copy->source.y, copy->source.w, copy->source.h};
      NoteDraw(note, nullptr, nullptr, 0);
      return;
    }
  }
  Note note = Noted(Note::Kind::Quad, texture, tint);
  note.picture = picture;
  NoteDraw(note, corners, uvs, 4);
}

void GeometryBatch::QuadNow(SDL_Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color tint,
                            const PictureInfo& picture, bool copies) {
  if (copies && texture && pictures_) {
    if (const auto copy = PlanRectangle(texture, picture, corners, uvs, tint)) {
      CopyRectangle(*copy);
      return;
    }
  }
  if (DrawUpright(texture, corners, uvs, tint)) return;
  if (texture && BlendParallelogram(picture.own ? picture.own : picture.pixels, corners, uvs, tint)) return;
  Use(texture);
  const SDL_Color color = ToSdlColor(tint);
  for (int i : {0, 1, 2, 0, 2, 3}) Add(corners[i], uvs[i], color);
}

void GeometryBatch::Triangles(const std::vector<Vec2>& points, Color tint) {
  if (noting_) {
    NoteDraw(Noted(Note::Kind::Triangles, nullptr, tint), points.data(), nullptr,
             static_cast<std::uint32_t>(points.size()));
    return;
  }
  TrianglesNow(points.data(), points.size(), tint);
}

void GeometryBatch::TrianglesNow(const Vec2* points, std::size_t count, Color tint) {
  // On the software renderer's window the triangles are filled straight onto its surface:
  // SDL fills each through a surface the size of its bounds.
  if (SDL_Surface* window = pictures_ ? WindowSurface() : nullptr; window && WindowBlend::Usable(window)) {
    pixels_.clear();
    for (std::size_t i = 0; i < count; ++i) pixels_.push_back(space_.ToPixels(points[i]));
    WindowBlend::FillTriangles(window, pixels_, ToSdlColor(tint), true);
    ++drawCalls_;
    return;
  }
  Use(nullptr);
  const SDL_Color color = ToSdlColor(tint);
  for (std::size_t i = 0; i < count; ++i) Add(points[i], {}, color);
}

void GeometryBatch::Flush() {
  if (vertices_.empty()) return;
  SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  vertices_.clear();
  ++drawCalls_;
}

}  // namespace Engine::Sdl

namespace Engine::Sdl {
namespace {

std::size_t Bits(float v) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

std::uint64_t GeometryBatch::Serial(SDL_Texture* texture) {
  // A texture is numbered the first time it is drawn; a texture made later in the place
  // of a freed one has no number yet, so it never passes for the old one.
  static std::atomic<std::uintptr_t> next{0};
  if (!texture) return 0;
  void* data = SDL_GetTextureUserData(texture);
  if (!data) {
    data = reinterpret_cast<void*>(++next);
    SDL_SetTextureUserData(texture, data);
  }
  return reinterpret_cast<std::uintptr_t>(data);
}

GeometryBatch::Note GeometryBatch::Noted(Note::Kind kind, SDL_Texture* texture, Color tint) {
  Note note;
  note.kind = kind;
  note.texture = texture;
  note.serial = Serial(texture);
  note.tint = tint;
  return note;
}

void GeometryBatch::NoteDraw(Note note, const Vec2* points, const Vec2* uvs, std::uint32_t count) {
  note.space = space_;
  note.first = static_cast<std::uint32_t>(notes_.points.size());
  note.count = count;
  std::size_t h = HashCombine(static_cast<std::size_t>(note.kind), static_cast<std::size_t>(note.serial));
  h = HashCombine(h, Bits(note.space.scale));
  for (const float v : {note.tint.r, note.tint.g, note.tint.b, note.tint.a}) h = HashCombine(h, Bits(v));
  if (note.kind == Note::Kind::Copy) {
    const RectangleCopy& c = note.copy;
    // One number at a time: a size_t may have only 32 bits (WebAssembly).
    for (const int v : {c.left, c.top, c.source.x, c.source.y, c.source.w, c.source.h})
      h = HashCombine(h, static_cast<std::size_t>(v));
    h = HashCombine(h, PackedColor(c.tint));
  } else {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
      notes_.points.push_back(points[i]);
      notes_.uvs.push_back(uvs ? uvs[i] : Vec2{});
      h = HashCombine(HashCombine(h, Bits(points[i].x)), Bits(points[i].y));
      if (uvs) h = HashCombine(HashCombine(h, Bits(uvs[i].x)), Bits(uvs[i].y));
      const SDL_FPoint p = space_.ToPixels(points[i]);
      x0 = i == 0 ? p.x : std::min(x0, p.x);
      y0 = i == 0 ? p.y : std::min(y0, p.y);
      x1 = i == 0 ? p.x : std::max(x1, p.x);
      y1 = i == 0 ? p.y : std::max(y1, p.y);
    }
    // A pixel or two round: the renderer rounds the corners of what it draws.
    constexpr float kMargin = 2;
    const float limit = 1 << 24;
    const auto whole = [limit](float v) { return static_cast<int>(std::clamp(v, -limit, limit)); };
    const int left = whole(std::floor(x0 - kMargin)), top = whole(std::floor(y0 - kMargin));
    note.bounds = {left, top, whole(std::ceil(x1 + kMargin)) - left, whole(std::ceil(y1 + kMargin)) - top};
  }
  note.hash = h;
  notes_.draws.push_back(note);
}

bool GeometryBatch::SameDraw(const Note& a, const Notes& inA, const Note& b, const Notes& inB) {
  if (a.hash != b.hash || a.kind != b.kind || a.serial != b.serial || a.count != b.count ||
      a.space.scale != b.space.scale || a.space.screenHeight != b.space.screenHeight || !(a.tint == b.tint))
    return false;
  if (a.kind == Note::Kind::Copy) {
    const RectangleCopy &x = a.copy, &y = b.copy;
    return SameRect(x.source, y.source) && x.left == y.left && x.top == y.top && SameRect(x.core, y.core) &&
           PackedColor(x.tint) == PackedColor(y.tint);
  }
  for (std::uint32_t i = 0; i < a.count; ++i) {
    const Vec2 p = inA.points[a.first + i], q = inB.points[b.first + i];
    const Vec2 u = inA.uvs[a.first + i], v = inB.uvs[b.first + i];
    if (p.x != q.x || p.y != q.y || u.x != v.x || u.y != v.y) return false;
  }
  return true;
}

void GeometryBatch::Match() {
  // Draws of this frame are matched, in order, with equal draws of the last frame; a
  // pixel that only matched draws cover was drawn by the same draws in the same order,
  // so it keeps its colour. A draw left unmatched is new, changed, gone, or moved in the
  // order.
  const std::vector<Note>& last = last_.draws;
  matched_.assign(notes_.draws.size(), -1);
  byHash_.clear();
  std::size_t next = 0;  // the last frame's draws before this one can no longer match
  for (std::size_t i = 0; i < notes_.draws.size(); ++i) {
    const Note& note = notes_.draws[i];
    std::optional<std::size_t> found;
    if (next < last.size() && SameDraw(last[next], last_, note, notes_)) {
      found = next;
    } else {
      if (byHash_.empty() && !last.empty()) {
        for (std::size_t j = 0; j < last.size(); ++j) byHash_.emplace_back(last[j].hash, j);
        std::sort(byHash_.begin(), byHash_.end());
      }
      auto it = std::lower_bound(byHash_.begin(), byHash_.end(), std::pair{note.hash, next});
      for (; it != byHash_.end() && it->first == note.hash; ++it)
        if (SameDraw(last[it->second], last_, note, notes_)) {
          found = it->second;
          break;
        }
    }
    if (found) {
      matched_[i] = static_cast<std::int32_t>(*found);
      next = *found + 1;
    }
  }
}

void GeometryBatch::Replay(const Note& note) {
  space_ = note.space;
  const Vec2* points = notes_.points.data() + note.first;
  const Vec2* uvs = notes_.uvs.data() + note.first;
  switch (note.kind) {
    case Note::Kind::Copy:
      CopyRectangle(note.copy);
      break;
    case Note::Kind::Quad: {
      const QuadPoints quad = QuadOf(note);
      QuadNow(note.texture, quad.corners, quad.texels, note.tint, note.picture, false);
      break;
    }
    case Note::Kind::Triangle: {
      Use(note.texture);
      const SDL_Color color = ToSdlColor(note.tint);
      for (int i = 0; i < 3; ++i) Add(points[i], uvs[i], color);
      break;
    }
    case Note::Kind::Triangles:
      TrianglesNow(points, note.count, note.tint);
      break;
  }
}

GeometryBatch::QuadPoints GeometryBatch::QuadOf(const Note& note) const {
  QuadPoints quad;
  for (std::uint32_t i = 0; i < 4; ++i) {
    quad.corners[i] = notes_.points[note.first + i];
    quad.texels[i] = notes_.uvs[note.first + i];
  }
  return quad;
}

bool GeometryBatch::Direct(const Note& note) const {
  switch (note.kind) {
    case Note::Kind::Copy:
      return note.copy.pixels != nullptr;
    case Note::Kind::Triangles:
      return true;
    case Note::Kind::Triangle:
      return false;
    case Note::Kind::Quad: {
      const QuadPoints quad = QuadOf(note);
      const auto& corners = quad.corners;
      const auto& texels = quad.texels;
      // As QuadNow draws it: an upright quad as a fill (see-through ones straight onto
      // the window) or a copy; any other of a picture in memory straight onto the window.
      SDL_FRect target{};
      if (UprightRect(note.space, corners, texels, target)) return !note.texture && ToSdlColor(note.tint).a < 255;
      SDL_FPoint p[4];
      return note.texture && (note.picture.own || note.picture.pixels) &&
             ParallelogramCorners(note.space, corners, texels, p);
    }
  }
  return false;
}

void GeometryBatch::ReplayOnto(SDL_Surface* view, const Note& note) const {
  const Vec2* points = notes_.points.data() + note.first;
  switch (note.kind) {
    case Note::Kind::Copy: {
      const RectangleCopy& c = note.copy;
      WindowBlend::Copy(view, c.pixels, c.source, c.left + c.source.x, c.top + c.source.y, c.tint, c.runs);
      break;
    }
    case Note::Kind::Triangles: {
      thread_local std::vector<SDL_FPoint> pixels;
      pixels.clear();
      for (std::uint32_t i = 0; i < note.count; ++i) pixels.push_back(note.space.ToPixels(points[i]));
      WindowBlend::FillTriangles(view, pixels, ToSdlColor(note.tint), true);
      break;
    }
    case Note::Kind::Quad: {
      const QuadPoints quad = QuadOf(note);
      const auto& corners = quad.corners;
      const auto& texels = quad.texels;
      SDL_FRect target{};
      if (UprightRect(note.space, corners, texels, target)) {
        BlendFill::Fill(view, FillRect(target), ToSdlColor(note.tint));
        break;
      }
      const SDL_Surface* pixels = note.picture.own ? note.picture.own : note.picture.pixels;
      SDL_FPoint p[4];
      if (!ParallelogramCorners(note.space, corners, texels, p)) break;
      const float w = static_cast<float>(pixels->w), h = static_cast<float>(pixels->h);
      const SDL_FRect part{texels[3].x * w, texels[3].y * h, (texels[1].x - texels[3].x) * w,
                           (texels[1].y - texels[3].y) * h};
      WindowBlend::Parallelogram(view, pixels, part, {p[0], p[1], p[3]}, ToSdlColor(note.tint));
      break;
    }
    case Note::Kind::Triangle:
      break;
  }
}

void GeometryBatch::BeginFrame(SDL_Color background) {
  background_ = background;
  notes_.Clear();
  // Only a window keeps what was drawn on it.
  noting_ = pictures_ && !SDL_GetRenderTarget(renderer_) && SDL_RenderGetWindow(renderer_);
  if (noting_) return;
  whole_ = true;
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
  SDL_RenderClear(renderer_);
}

void GeometryBatch::CopyPixels(const SDL_Surface* from, SDL_Surface* to, const SDL_Rect& rect) {
  const auto* source = static_cast<const std::uint8_t*>(from->pixels);
  auto* target = static_cast<std::uint8_t*>(to->pixels);
  const std::size_t bytes = static_cast<std::size_t>(rect.w) * 4;
  for (int y = rect.y; y < rect.y + rect.h; ++y)
    std::memcpy(target + y * to->pitch + rect.x * 4, source + y * from->pitch + rect.x * 4, bytes);
}

template <typename Clear, typename Surface, typename Draw>
void GeometryBatch::DrawRun(const FrameTiles::Run& run, const Clear& clear, const Surface& surface,
                            const Draw& draw) const {
  if (run.from > 0)
    CopyPixels(backdrop_.get(), surface(), run.rect);
  else
    clear();
  for (std::uint32_t k = run.from; k <= run.count; ++k) {
    if (k == run.keep && run.keep > run.from) CopyPixels(surface(), backdrop_.get(), run.rect);
    if (k < run.count) draw(notes_.draws[run.draws[k]]);
  }
}

void GeometryBatch::EndFrame() {
  if (!noting_) {
    Flush();
    return;
  }
  noting_ = false;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  SDL_Surface* window = WindowSurface();
  bool fresh = whole_ || window != lastSurface_ || width != lastWidth_ || height != lastHeight_ ||
               PackedColor(background_) != lastBackground_;
  whole_ = false;
  lastSurface_ = window;
  lastWidth_ = width;
  lastHeight_ = height;
  lastBackground_ = PackedColor(background_);
  // The backdrop: a copy of the window as it was part way through its draws.
  const bool backdrop = window && window->w == width && window->h == height && window->format->BytesPerPixel == 4;
  if (backdrop && (!backdrop_ || backdrop_->w != width || backdrop_->h != height ||
                   backdrop_->format->format != window->format->format)) {
    backdrop_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, window->format->format));
    fresh = true;
  }
  if (fresh)
    matched_.clear();
  else
    Match();
  bounds_.clear();
  for (const Note& note : notes_.draws) bounds_.push_back(note.bounds);

  const auto& runs = tiles_.Plan(width, height, bounds_, matched_, fresh, backdrop && backdrop_);
  // Runs drawn by laying pixels straight onto the window alone are shared out among the
  // drawing threads; the rest go through the renderer, here.
  direct_.clear();
  serial_.clear();
  const bool share = workers_ && workers_->Hands() > 1 && window && WindowBlend::Usable(window);
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const FrameTiles::Run& run = runs[r];
    bool alone = share;
    for (std::uint32_t k = run.from; alone && k < run.count; ++k) alone = Direct(notes_.draws[run.draws[k]]);
    (alone ? direct_ : serial_).push_back(r);
  }
  for (const std::size_t r : serial_) {
    const FrameTiles::Run& run = runs[r];
    clipping_ = true;
    clip_ = run.rect;
    SDL_RenderSetClipRect(renderer_, &run.rect);
    const auto clear = [&] {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, background_.r, background_.g, background_.b, background_.a);
      SDL_RenderFillRect(renderer_, &run.rect);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    };
    DrawRun(
        run, clear, [this] { return WindowSurface(); }, [this](const Note& note) { Replay(note); });
    Flush();
  }
  clipping_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (!direct_.empty()) {
    // What the renderer queued is on the window before the threads draw beside it.
    SDL_RenderFlush(renderer_);
    views_.resize(static_cast<std::size_t>(workers_->Hands()));
    for (SurfaceHandle& view : views_)
      view.reset(SDL_CreateRGBSurfaceWithFormatFrom(window->pixels, window->w, window->h, 32, window->pitch,
                                                    window->format->format));
    const Uint32 background = SDL_MapRGBA(window->format, background_.r, background_.g, background_.b, background_.a);
    workers_->Run(direct_.size(), [&](std::size_t i, int hand) {
      const FrameTiles::Run& run = runs[direct_[i]];
      SDL_Surface* view = views_[static_cast<std::size_t>(hand)].get();
      if (!view) return;
      SDL_SetClipRect(view, &run.rect);
      DrawRun(
          run, [&] { SDL_FillRect(view, &run.rect, background); }, [view] { return view; },
          [&](const Note& note) { ReplayOnto(view, note); });
    });
    for (const std::size_t r : direct_) drawCalls_ += static_cast<int>(runs[r].count - runs[r].from);
  }
  redrawnPixels_ = tiles_.Redrawn();
  std::swap(notes_, last_);
  notes_.Clear();
}

}  // namespace Engine::Sdl
