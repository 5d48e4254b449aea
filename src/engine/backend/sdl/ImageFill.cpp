#include "engine/backend/sdl/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Sdl {
namespace {

void AddRect(std::vector<Vec2>& out, float x0, float y0, float x1, float y1) {
  out.insert(out.end(), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}});
}

// Where the ray from the centre at `degrees` leaves the unit square.
Vec2 EdgePoint(float degrees) {
  const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  const float t = 0.5f / std::max(std::fabs(c), std::fabs(s));
  return {0.5f + c * t, 0.5f + s * t};
}

void AddRadial(std::vector<Vec2>& out, float originDegrees, float sweepDegrees, bool clockwise) {
  const float dir = clockwise ? -1.0f : 1.0f;
  // The fan's spokes: the start, every corner of the square passed on the way, the end.
  std::vector<float> angles{0};
  const float originFromCorner = std::fmod(originDegrees - 45.0f + 720.0f, 90.0f);
  float toCorner = clockwise ? originFromCorner : 90.0f - originFromCorner;
  if (toCorner <= 0) toCorner += 90.0f;
  for (float a = toCorner; a < sweepDegrees; a += 90.0f) angles.push_back(a);
  angles.push_back(sweepDegrees);
  const Vec2 centre{0.5f, 0.5f};
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    out.push_back(centre);
    out.push_back(EdgePoint(originDegrees + dir * angles[i]));
    out.push_back(EdgePoint(originDegrees + dir * angles[i + 1]));
  }
}

constexpr float kOriginAngle[] = {-90, 0, 90, 180};  // bottom, right, top, left

// Two rectangles that together make one.
std::optional<Rect> Joined(const Rect& a, const Rect& b) {
  constexpr float kEpsilon = 1e-6f;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  if (std::fabs((x1 - x0) * (y1 - y0) - a.width * a.height - b.width * b.height) > kEpsilon) return std::nullopt;
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

ImageFill::Pieces ImageFill::Split(const Image& image) {
  Pieces pieces;
  if (const auto rect = ShownRect(image)) {
    if (rect->width > 0 && rect->height > 0) pieces.rects.push_back(*rect);
    return pieces;
  }
  // The origin is the middle of a side, so each quarter turn of the sweep covers one
  // quarter of the square, from the centre to a side's middle and round to the next.
  const float origin = kOriginAngle[std::clamp(image.fillOrigin, 0, 3)];
  const float dir = image.fillClockwise ? -1.0f : 1.0f;
  const float sweep = std::clamp(image.fillAmount, 0.0f, 1.0f) * 360.0f;
  const Vec2 centre{0.5f, 0.5f};
  for (int quarter = 0; quarter < 4; ++quarter) {
    const float from = 90.0f * static_cast<float>(quarter);
    if (sweep <= from) break;
    const Vec2 a = EdgePoint(origin + dir * from), b = EdgePoint(origin + dir * (from + 90));
    if (sweep >= from + 90) {
      const float x0 = std::min({centre.x, a.x, b.x}), y0 = std::min({centre.y, a.y, b.y});
      Rect whole{x0, y0, std::max({centre.x, a.x, b.x}) - x0, std::max({centre.y, a.y, b.y}) - y0};
      if (!pieces.rects.empty())
        if (const auto joined = Joined(pieces.rects.back(), whole)) {
          pieces.rects.back() = *joined;
          continue;
        }
      pieces.rects.push_back(whole);
      continue;
    }
    // The quarter the edge of the fill is in: a fan from the centre through its corner.
    std::vector<float> spokes{from};
    if (sweep > from + 45) spokes.push_back(from + 45);
    spokes.push_back(sweep);
    for (std::size_t i = 0; i + 1 < spokes.size(); ++i)
      pieces.triangles.insert(pieces.triangles.end(),
                              {centre, EdgePoint(origin + dir * spokes[i]), EdgePoint(origin + dir * spokes[i + 1])});
  }
  return pieces;
}

std::optional<Rect> ImageFill::ShownRect(const Image& image) {
  const float amount = image.type == Image::Type::Filled ? std::clamp(image.fillAmount, 0.0f, 1.0f) : 1.0f;
  if (amount >= 1) return Rect{0, 0, 1, 1};
  if (amount <= 0) return Rect{};
  switch (image.fillMethod) {
    case Image::FillMethod::Horizontal:
      if (image.fillOrigin == static_cast<int>(Image::OriginHorizontal::Right)) return Rect{1 - amount, 0, amount, 1};
      return Rect{0, 0, amount, 1};
    case Image::FillMethod::Vertical:
      if (image.fillOrigin == static_cast<int>(Image::OriginVertical::Top)) return Rect{0, 1 - amount, 1, amount};
      return Rect{0, 0, 1, amount};
    case Image::FillMethod::Radial360:
      return std::nullopt;
  }
  return std::nullopt;
}

std::vector<Vec2> ImageFill::Triangles(const Image& image) {
  std::vector<Vec2> out;
  if (const auto rect = ShownRect(image)) {
    if (rect->width > 0 && rect->height > 0)
      AddRect(out, rect->x, rect->y, rect->x + rect->width, rect->y + rect->height);
    return out;
  }
  AddRadial(out, kOriginAngle[std::clamp(image.fillOrigin, 0, 3)], std::clamp(image.fillAmount, 0.0f, 1.0f) * 360.0f,
            image.fillClockwise);
  return out;
}

}  // namespace Engine::Sdl
