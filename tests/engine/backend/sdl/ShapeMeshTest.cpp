// Triangles of the figure shapes: a fill covers exactly the polygon (convex or not, in
// either winding), an outline is a band of the asked width, curved paths come close to
// the curve's area, and broken input never hangs.
#include "engine/backend/sdl/ShapeMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Engine::Vec2;
using Engine::Sdl::ShapeMesh;

float TrianglesArea(const std::vector<Vec2>& t) {
  float area = 0;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3)
    area +=
        std::fabs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) - (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y)) / 2;
  return area;
}

bool Inside(const std::vector<Vec2>& polygon, Vec2 p) {
  bool in = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vec2 a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

struct PolygonCase {
  const char* name;
  std::vector<Vec2> points;
};

class ShapeMeshFillTest : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(ShapeMeshFillTest, FillCoversThePolygonExactlyOnce) {
  const auto& polygon = GetParam().points;
  const auto triangles = ShapeMesh::Fill(polygon);
  ASSERT_EQ(triangles.size() % 3, 0u);
  // Same area and every triangle inside: no gaps, no overlaps, nothing outside.
  EXPECT_NEAR(TrianglesArea(triangles), std::fabs(ShapeMesh::SignedArea(polygon)), 1e-3f);
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    const Vec2 centroid = (triangles[i] + triangles[i + 1] + triangles[i + 2]) / 3;
    EXPECT_TRUE(Inside(polygon, centroid)) << "triangle " << i / 3 << " at " << centroid.x << ", " << centroid.y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, ShapeMeshFillTest,
    ::testing::Values(
        PolygonCase{"Square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        PolygonCase{"Clockwise", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}},
        PolygonCase{"L", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}},
        PolygonCase{"Star",
                    {{0, 10}, {3, 3}, {10, 2}, {4, -2}, {6, -10}, {0, -5}, {-6, -10}, {-4, -2}, {-10, 2}, {-3, 3}}},
        PolygonCase{"Comb",
                    {{0, 0},
                     {30, 0},
                     {30, 20},
                     {25, 20},
                     {25, 5},
                     {20, 5},
                     {20, 20},
                     {15, 20},
                     {15, 5},
                     {10, 5},
                     {10, 20},
                     {5, 20},
                     {5, 5},
                     {0, 5}}},
        PolygonCase{"StraightCornersAndRepeats", {{0, 0}, {5, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ShapeMeshTest, DegenerateAndSelfCrossingInputEndsWithoutHanging) {
  EXPECT_TRUE(ShapeMesh::Fill({}).empty());
  EXPECT_TRUE(ShapeMesh::Fill({{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(ShapeMesh::Fill({{0, 0}, {1, 1}, {2, 2}}).empty()) << "a line has no inside";
  const auto bowtie = ShapeMesh::Fill({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
  EXPECT_EQ(bowtie.size() % 3, 0u);
}

TEST(ShapeMeshTest, OutlineIsABandOfTheWidthAlongThePath) {
  // A 100 square with a band 10 wide centred on its edges: 110² − 90².
  const std::vector<Vec2> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  EXPECT_NEAR(TrianglesArea(ShapeMesh::Outline(square, 10)), 110 * 110 - 90 * 90, 0.5f);
  EXPECT_TRUE(ShapeMesh::Outline(square, 0).empty());
  // A very sharp corner is bevelled, not mitred far out.
  const std::vector<Vec2> spike{{0, 0}, {100, 2}, {0, 4}};
  for (Vec2 p : ShapeMesh::Outline(spike, 4)) EXPECT_LT(p.x, 110) << "the spike's mitre runs out to " << p.x;
}

TEST(ShapeMeshTest, CurvedPathsApproachTheirCurves) {
  const float pi = std::numbers::pi_v<float>;
  const auto ellipse = ShapeMesh::EllipsePath(200, 100, ShapeMesh::SegmentsFor(100));
  EXPECT_NEAR(TrianglesArea(ShapeMesh::FillConvex(ellipse)), pi * 100 * 50, pi * 100 * 50 * 0.02f);
  const auto rounded = ShapeMesh::RectanglePath(200, 100, 20, 8);
  EXPECT_GT(ShapeMesh::SignedArea(rounded), 0) << "counter-clockwise";
  EXPECT_NEAR(ShapeMesh::SignedArea(rounded), 200 * 100 - (4 - pi) * 20 * 20, 10);
  // A radius past half the shorter side makes a stadium, not a bow tie.
  const auto stadium = ShapeMesh::RectanglePath(200, 100, 80, 8);
  EXPECT_NEAR(ShapeMesh::SignedArea(stadium), 100 * 100 + pi * 50 * 50, 60);
  EXPECT_EQ(ShapeMesh::RectanglePath(200, 100, 0, 8).size(), 4u);
}

}  // namespace
