#include "engine/backend/sdl/WindowBlend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace Engine::Sdl {
namespace {

// a * b / 255, rounded as SDL's own blending rounds it.
inline std::uint32_t Mul(std::uint32_t a, std::uint32_t b) {
  const std::uint32_t p = a * b;
  return (p + 1 + (p >> 8)) >> 8;
}

struct Tint {
  std::uint32_t r, g, b, a;
  bool colour;  // a colour other than white

  explicit Tint(SDL_Color c) : r(c.r), g(c.g), b(c.b), a(c.a), colour(c.r != 255 || c.g != 255 || c.b != 255) {}
};

// The blending loops are made for wide vector instructions too, picked when the
// processor has them.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define WIDE_VECTORS
#endif

// A run of source pixels blended onto a run of the target, tint and all. Without
// branches, so the compiler turns it into vector instructions: a clear pixel leaves the
// target as it is (x * 255 / 255 is x) and an opaque one replaces it.
WIDE_VECTORS void BlendRun(std::uint32_t* out, const std::uint32_t* in, int count, const Tint& tint) {
  const std::uint32_t tr = tint.r, tg = tint.g, tb = tint.b, ta = tint.a;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t s = in[i], d = out[i];
    const std::uint32_t a = Mul(s >> 24, ta), inverse = 255 - a;
    const std::uint32_t r = Mul((s >> 16) & 0xff, tr), g = Mul((s >> 8) & 0xff, tg), b = Mul(s & 0xff, tb);
    out[i] = (Mul(d >> 24, inverse) + a) << 24 | (Mul((d >> 16) & 0xff, inverse) + Mul(r, a)) << 16 |
             (Mul((d >> 8) & 0xff, inverse) + Mul(g, a)) << 8 | (Mul(d & 0xff, inverse) + Mul(b, a));
  }
}

// The same without a tint.
WIDE_VECTORS void BlendRun(std::uint32_t* out, const std::uint32_t* in, int count) {
  for (int i = 0; i < count; ++i) {
    const std::uint32_t s = in[i], d = out[i];
    const std::uint32_t a = s >> 24, inverse = 255 - a;
    out[i] = (Mul(d >> 24, inverse) + a) << 24 | (Mul((d >> 16) & 0xff, inverse) + Mul((s >> 16) & 0xff, a)) << 16 |
             (Mul((d >> 8) & 0xff, inverse) + Mul((s >> 8) & 0xff, a)) << 8 |
             (Mul(d & 0xff, inverse) + Mul(s & 0xff, a));
  }
}

// A run of the target with one colour blended over it.
WIDE_VECTORS void BlendColourRun(std::uint32_t* out, int count, SDL_Color c) {
  const std::uint32_t a = c.a, inverse = 255 - a;
  const std::uint32_t r = Mul(c.r, a), g = Mul(c.g, a), b = Mul(c.b, a);
  for (int i = 0; i < count; ++i) {
    const std::uint32_t d = out[i];
    out[i] = (Mul(d >> 24, inverse) + a) << 24 | (Mul((d >> 16) & 0xff, inverse) + r) << 16 |
             (Mul((d >> 8) & 0xff, inverse) + g) << 8 | (Mul(d & 0xff, inverse) + b);
  }
}

// Texels along a row of a turned picture: the nth at (u + n du, v + n dv), in 1/65536ths
// of a texel, held within the part drawn. Without branches, for vector instructions.
struct Steps {
  int u, v, du, dv;
};
struct Bounds {
  int uMin, uMax, vMin, vMax;
};
WIDE_VECTORS void Gather(std::uint32_t* out, int count, const std::uint32_t* pixels, int stride, Steps at,
                         Bounds within) {
  for (int i = 0; i < count; ++i) {
    const int tu = std::clamp((at.u + i * at.du) >> 16, within.uMin, within.uMax);
    const int tv = std::clamp((at.v + i * at.dv) >> 16, within.vMin, within.vMax);
    out[i] = pixels[tv * stride + tu];
  }
}

// The smallest whole number at or above v (v within the range of an int), without the
// library call std::ceil is on processors without rounding instructions.
inline int Ceil(float v) {
  const int whole = static_cast<int>(v);
  return whole + (static_cast<float>(whole) < v ? 1 : 0);
}

inline std::uint32_t* Row(SDL_Surface* s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
}
inline const std::uint32_t* Row(const SDL_Surface* s, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
}

// The x where a + b * x crosses into [0, 1): the range [from, to) of x within it.
void Inside(double a, double b, double& from, double& to) {
  if (b == 0) {
    if (a < 0 || a >= 1) to = from;
    return;
  }
  double enter = -a / b, leave = (1 - a) / b;
  if (b < 0) std::swap(enter, leave);
  from = std::max(from, enter);
  to = std::min(to, leave);
}

}  // namespace

bool WindowBlend::Usable(const SDL_Surface* surface) {
  if (!surface || !surface->pixels || SDL_MUSTLOCK(surface)) return false;
  const SDL_PixelFormat* f = surface->format;
  return f->BytesPerPixel == 4 && f->Rmask == 0xff0000u && f->Gmask == 0xff00u && f->Bmask == 0xffu;
}

WindowBlend::RowRuns WindowBlend::Runs(const SDL_Surface* picture) {
  RowRuns runs(static_cast<std::size_t>(std::max(0, picture->h)));
  for (int y = 0; y < picture->h; ++y) {
    const std::uint32_t* row = Row(picture, y);
    RowRun& run = runs[static_cast<std::size_t>(y)];
    int from = 0, to = picture->w;
    while (from < to && (row[from] >> 24) == 0) ++from;
    while (to > from && (row[to - 1] >> 24) == 0) --to;
    run.from = run.opaqueFrom = run.opaqueTo = from;
    run.to = to;
    for (int x = from; x < to;) {
      if ((row[x] >> 24) != 0xff) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < to && (row[x] >> 24) == 0xff) ++x;
      if (x - start > run.opaqueTo - run.opaqueFrom) {
        run.opaqueFrom = start;
        run.opaqueTo = x;
      }
    }
  }
  return runs;
}

void WindowBlend::Copy(SDL_Surface* target, const SDL_Surface* source, const SDL_Rect& part, int x, int y,
                       SDL_Color tint, const RowRuns* runs) {
  SDL_Rect from{};
  const SDL_Rect whole{0, 0, source->w, source->h};
  if (!SDL_IntersectRect(&part, &whole, &from)) return;
  const SDL_Rect wanted{x + from.x - part.x, y + from.y - part.y, from.w, from.h};
  SDL_Rect to{};
  if (!SDL_IntersectRect(&wanted, &target->clip_rect, &to)) return;
  const int dx = from.x - wanted.x, dy = from.y - wanted.y;  // from the target's pixels to the source's
  const Tint t(tint);
  const bool plain = !t.colour && t.a == 255;
  if (runs && runs->size() != static_cast<std::size_t>(source->h)) runs = nullptr;
  for (int row = to.y; row < to.y + to.h; ++row) {
    const std::uint32_t* in = Row(source, row + dy) + dx;
    std::uint32_t* out = Row(target, row);
    // In the target's columns.
    int first = to.x, last = to.x + to.w, opaqueFirst = first, opaqueLast = first;
    if (runs) {
      const RowRun& run = (*runs)[static_cast<std::size_t>(row + dy)];
      first = std::max(first, run.from - dx);
      last = std::min(last, run.to - dx);
      if (plain && last > first) {
        opaqueFirst = std::clamp(run.opaqueFrom - dx, first, last);
        opaqueLast = std::clamp(run.opaqueTo - dx, opaqueFirst, last);
      }
    }
    if (last <= first) continue;
    if (!plain) {
      BlendRun(out + first, in + first, last - first, t);
      continue;
    }
    if (opaqueLast <= opaqueFirst) {
      BlendRun(out + first, in + first, last - first);
      continue;
    }
    BlendRun(out + first, in + first, opaqueFirst - first);
    std::memcpy(out + opaqueFirst, in + opaqueFirst, static_cast<std::size_t>(opaqueLast - opaqueFirst) * 4);
    BlendRun(out + opaqueLast, in + opaqueLast, last - opaqueLast);
  }
}

void WindowBlend::FillTriangles(SDL_Surface* target, const std::vector<SDL_FPoint>& points, SDL_Color color,
                                bool blend) {
  const SDL_Rect& clip = target->clip_rect;
  const std::uint32_t written = static_cast<std::uint32_t>(color.a) << 24 | static_cast<std::uint32_t>(color.r) << 16 |
                                static_cast<std::uint32_t>(color.g) << 8 | color.b;
  if (blend && color.a == 0) return;
  const bool replace = !blend || color.a == 255;
  for (std::size_t i = 0; i + 2 < points.size(); i += 3) {
    // The corners from the top down; the long side runs from the first to the last, the
    // two short ones meet at the middle corner.
    SDL_FPoint a = points[i], b = points[i + 1], c = points[i + 2];
    if (b.y < a.y) std::swap(a, b);
    if (c.y < b.y) std::swap(b, c);
    if (b.y < a.y) std::swap(a, b);
    if (!(c.y > a.y)) continue;
    // Rows whose centres are within [top, bottom).
    const int firstRow = std::max(clip.y, static_cast<int>(std::ceil(a.y - 0.5f)));
    const int lastRow = std::min(clip.y + clip.h, static_cast<int>(std::ceil(c.y - 0.5f)));
    if (firstRow >= lastRow) continue;
    const float longSlope = (c.x - a.x) / (c.y - a.y);
    const float upperSlope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.0f;
    const float lowerSlope = c.y > b.y ? (c.x - b.x) / (c.y - b.y) : 0.0f;
    for (int row = firstRow; row < lastRow; ++row) {
      const float cy = static_cast<float>(row) + 0.5f;
      // A centre on the middle corner's height belongs to the lower short side.
      const float x0 = a.x + (cy - a.y) * longSlope;
      const float x1 = cy < b.y ? a.x + (cy - a.y) * upperSlope : b.x + (cy - b.y) * lowerSlope;
      const float from = std::min(x0, x1), to = std::max(x0, x1);
      if (!(to > from)) continue;
      // Columns whose centres are within [from, to).
      const float left = static_cast<float>(clip.x), right = static_cast<float>(clip.x + clip.w);
      const int first = Ceil(std::clamp(from - 0.5f, left, right));
      const int last = Ceil(std::clamp(to - 0.5f, left, right));
      if (last <= first) continue;
      std::uint32_t* out = Row(target, row);
      if (replace)
        std::fill(out + first, out + last, written);
      else
        BlendColourRun(out + first, last - first, color);
    }
  }
}

void WindowBlend::Parallelogram(SDL_Surface* target, const SDL_Surface* source, const SDL_FRect& part,
                                const SDL_FPoint (&corners)[3], SDL_Color tint) {
  // The picture's square (s right, t down, both 0..1) on the window: the upper-left
  // corner plus s along the bottom side plus t down the left side.
  const double ox = corners[2].x, oy = corners[2].y;
  const double ex = corners[1].x - corners[0].x, ey = corners[1].y - corners[0].y;
  const double gx = corners[0].x - corners[2].x, gy = corners[0].y - corners[2].y;
  const double det = ex * gy - ey * gx;
  if (std::fabs(det) < 1e-9) return;
  const double fy = oy + ey;  // the upper-right corner's
  const double top = std::min({oy, fy, oy + gy, fy + gy}), bottom = std::max({oy, fy, oy + gy, fy + gy});
  const SDL_Rect& clip = target->clip_rect;
  const int firstRow = std::max(clip.y, static_cast<int>(std::floor(top)));
  const int lastRow = std::min(clip.y + clip.h, static_cast<int>(std::ceil(bottom)));
  // s and t at a pixel's centre, and how they change a pixel to the right.
  const double dsdx = gy / det, dtdx = -ey / det;
  const double dsdy = -gx / det, dtdy = ex / det;
  const int uMin = std::max(0, static_cast<int>(std::floor(part.x)));
  const int vMin = std::max(0, static_cast<int>(std::floor(part.y)));
  const int uMax = std::min(source->w, static_cast<int>(std::ceil(part.x + part.w))) - 1;
  const int vMax = std::min(source->h, static_cast<int>(std::ceil(part.y + part.h))) - 1;
  if (uMax < uMin || vMax < vMin) return;
  const Tint t(tint);
  const bool plain = !t.colour && t.a == 255;
  for (int row = firstRow; row < lastRow; ++row) {
    const double cy = row + 0.5 - oy;
    // At x = 0 (the centre of column 0 is at 0.5).
    const double s0 = (0.5 - ox) * dsdx + cy * dsdy, t0 = (0.5 - ox) * dtdx + cy * dtdy;
    double from = clip.x, to = clip.x + clip.w;
    Inside(s0, dsdx, from, to);
    Inside(t0, dtdx, from, to);
    const int first = std::max(clip.x, static_cast<int>(std::ceil(from)));
    const int last = std::min(clip.x + clip.w, static_cast<int>(std::ceil(to)));
    if (last <= first) continue;
    std::uint32_t* out = Row(target, row);
    // Texel positions in 1/65536ths, stepped along the row; inside the picture (the
    // clamps only catch the last fraction of a texel lost to rounding).
    constexpr double kOne = 65536;
    std::int64_t u = std::llround((part.x + (s0 + first * dsdx) * part.w) * kOne);
    std::int64_t v = std::llround((part.y + (t0 + first * dtdx) * part.h) * kOne);
    const std::int64_t du = std::llround(dsdx * part.w * kOne), dv = std::llround(dtdx * part.h * kOne);
    // The row's texels are gathered first, then blended in one run.
    thread_local std::vector<std::uint32_t> texels;
    texels.resize(static_cast<std::size_t>(last - first));
    const std::int64_t span = static_cast<std::int64_t>(last - first);
    constexpr std::int64_t kLimit = std::int64_t{1} << 30;
    if (std::abs(u) < kLimit && std::abs(v) < kLimit && std::abs(du * span) < kLimit && std::abs(dv * span) < kLimit &&
        source->pitch % 4 == 0) {
      Gather(texels.data(), last - first, static_cast<const std::uint32_t*>(source->pixels), source->pitch / 4,
             {static_cast<int>(u), static_cast<int>(v), static_cast<int>(du), static_cast<int>(dv)},
             {uMin, uMax, vMin, vMax});
    } else {
      for (std::uint32_t& texel : texels) {
        const int tu = std::clamp(static_cast<int>(u >> 16), uMin, uMax);
        const int tv = std::clamp(static_cast<int>(v >> 16), vMin, vMax);
        texel = Row(source, tv)[tu];
        u += du;
        v += dv;
      }
    }
    if (plain)
      BlendRun(out + first, texels.data(), last - first);
    else
      BlendRun(out + first, texels.data(), last - first, t);
  }
}

}  // namespace Engine::Sdl
