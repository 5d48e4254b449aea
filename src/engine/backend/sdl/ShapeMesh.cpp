#include "engine/backend/sdl/ShapeMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Sdl {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// A mitre longer than this many half-widths is cut off.
constexpr float kMiterLimit = 4.0f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Vec2 Normalized(Vec2 v) {
  const float length = v.Length();
  return length > 0 ? v / length : Vec2{};
}

// Left normal of the direction a -> b.
Vec2 LeftNormal(Vec2 a, Vec2 b) {
  const Vec2 d = Normalized(b - a);
  return {-d.y, d.x};
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Counter-clockwise a b c; points on an edge count as inside, so that an ear touching
  // another vertex is not cut.
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Drops points that repeat the one before them; ear clipping needs distinct corners.
std::vector<Vec2> Distinct(const std::vector<Vec2>& points) {
  std::vector<Vec2> out;
  for (Vec2 p : points)
    if (out.empty() || (p - out.back()).Length() > 1e-6f) out.push_back(p);
  while (out.size() > 1 && (out.front() - out.back()).Length() <= 1e-6f) out.pop_back();
  return out;
}

}  // namespace

int ShapeMesh::SegmentsFor(float radiusPixels) {
  return std::clamp(static_cast<int>(std::ceil(std::sqrt(std::max(radiusPixels, 0.0f)) * 4.0f)), 8, 96);
}

float ShapeMesh::SignedArea(const std::vector<Vec2>& polygon) {
  float area = 0;
  for (std::size_t i = 0, n = polygon.size(); i < n; ++i) area += Cross(polygon[i], polygon[(i + 1) % n]);
  return area / 2;
}

std::vector<Vec2> ShapeMesh::RectanglePath(float width, float height, float radius, int segments) {
  const float hw = std::fabs(width) / 2, hh = std::fabs(height) / 2;
  const float r = std::clamp(radius, 0.0f, std::min(hw, hh));
  if (r <= 0 || segments < 1) return {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  std::vector<Vec2> path;
  // Corner centres counter-clockwise from the lower right, each sweeping a quarter turn.
  const Vec2 centres[] = {{hw - r, -hh + r}, {hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}};
  for (int corner = 0; corner < 4; ++corner) {
    const float start = -kPi / 2 + static_cast<float>(corner) * kPi / 2;
    for (int i = 0; i <= segments; ++i) {
      const float a = start + (kPi / 2) * static_cast<float>(i) / static_cast<float>(segments);
      path.push_back(centres[corner] + Vec2{std::cos(a) * r, std::sin(a) * r});
    }
  }
  return Distinct(path);
}

std::vector<Vec2> ShapeMesh::EllipsePath(float width, float height, int segments) {
  const float rx = std::fabs(width) / 2, ry = std::fabs(height) / 2;
  const int n = std::max(segments, 3);
  std::vector<Vec2> path;
  path.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    path.push_back({std::cos(a) * rx, std::sin(a) * ry});
  }
  return path;
}

std::vector<Vec2> ShapeMesh::Fill(const std::vector<Vec2>& polygon) {
  std::vector<Vec2> points = Distinct(polygon);
  std::vector<Vec2> out;
  if (points.size() < 3) return out;
  if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());

  std::vector<std::size_t> left(points.size());
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = i;
  std::size_t misses = 0;  // corners tried in a row that were not ears
  std::size_t i = 0;
  while (left.size() > 3) {
    const std::size_t n = left.size();
    const std::size_t ia = left[(i + n - 1) % n], ib = left[i % n], ic = left[(i + 1) % n];
    const Vec2 a = points[ia], b = points[ib], c = points[ic];
    const float turn = Cross(b - a, c - b);
    bool ear = turn > 0;
    for (std::size_t k = 0; ear && k < n; ++k) {
      const std::size_t j = left[k];
      if (j != ia && j != ib && j != ic && InTriangle(points[j], a, b, c)) ear = false;
    }
    if (ear || turn == 0) {
      // A straight corner adds nothing and is dropped with the ear.
      if (turn != 0) out.insert(out.end(), {a, b, c});
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i % n));
      misses = 0;
      continue;
    }
    ++i;
    if (++misses > n) {
      // Not a simple polygon (it crosses itself): fill the rest as a fan, which is
      // wrong somewhere but never hangs and never leaves the shape empty.
      for (std::size_t k = 1; k + 1 < left.size(); ++k)
        out.insert(out.end(), {points[left[0]], points[left[k]], points[left[k + 1]]});
      return out;
    }
  }
  if (Cross(points[left[1]] - points[left[0]], points[left[2]] - points[left[1]]) != 0)
    out.insert(out.end(), {points[left[0]], points[left[1]], points[left[2]]});
  return out;
}

std::vector<Vec2> ShapeMesh::FillConvex(const std::vector<Vec2>& polygon) {
  std::vector<Vec2> out;
  for (std::size_t k = 1; k + 1 < polygon.size(); ++k) out.insert(out.end(), {polygon[0], polygon[k], polygon[k + 1]});
  return out;
}

std::vector<Vec2> ShapeMesh::Outline(const std::vector<Vec2>& rawPath, float width) {
  const std::vector<Vec2> path = Distinct(rawPath);
  std::vector<Vec2> out;
  const std::size_t n = path.size();
  if (n < 2 || width <= 0) return out;
  const float half = width / 2;
  // For each corner, the offset points on the left and on the right of the path. A
  // corner whose mitre would be too long gets two points per side (a bevel).
  struct Corner {
    Vec2 leftIn, leftOut, rightIn, rightOut;
  };
  std::vector<Corner> corners(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 prev = path[(i + n - 1) % n], p = path[i], next = path[(i + 1) % n];
    const Vec2 n1 = LeftNormal(prev, p), n2 = LeftNormal(p, next);
    const Vec2 sum = n1 + n2;
    const float cosHalf = Dot(Normalized(sum), n1);
    if (sum.Length() > 1e-6f && cosHalf > 1.0f / kMiterLimit) {
      const Vec2 miter = Normalized(sum) * (half / cosHalf);
      corners[i] = {p + miter, p + miter, p - miter, p - miter};
    } else {
      corners[i] = {p + n1 * half, p + n2 * half, p - n1 * half, p - n2 * half};
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    const Corner& a = corners[i];
    const Corner& b = corners[(i + 1) % n];
    // The edge from corner i to corner i+1.
    out.insert(out.end(), {a.leftOut, b.leftIn, b.rightIn, a.leftOut, b.rightIn, a.rightOut});
    // A bevelled corner: the wedges between its two offsets on each side.
    if (!(a.leftIn == a.leftOut)) out.insert(out.end(), {path[i], a.leftIn, a.leftOut, path[i], a.rightIn, a.rightOut});
  }
  return out;
}

}  // namespace Engine::Sdl
