// The triangles drawn for a filled image show exactly what Image::FillCovers says the
// fill covers (so what the child sees is what the loading ring's value means), for
// every fill method, origin and direction.
#include "engine/backend/sdl/ImageFill.h"

#include <gtest/gtest.h>

namespace {

using Engine::Image;
using Engine::Vec2;

bool InTriangles(const std::vector<Vec2>& t, Vec2 p) {
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    auto side = [&](Vec2 a, Vec2 b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    const float d1 = side(t[i], t[i + 1]), d2 = side(t[i + 1], t[i + 2]), d3 = side(t[i + 2], t[i]);
    const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
    if (!(negative && positive)) return true;
  }
  return false;
}

struct FillCase {
  Image::FillMethod method;
  int origin;
  bool clockwise;
};

bool InPieces(const Engine::Sdl::ImageFill::Pieces& pieces, Vec2 p) {
  for (const Engine::Rect& r : pieces.rects)
    if (p.x > r.x && p.x < r.x + r.width && p.y > r.y && p.y < r.y + r.height) return true;
  return InTriangles(pieces.triangles, p);
}

class ImageFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFillTest, DrawnTrianglesMatchWhatTheFillCovers) {
  Image image;
  image.type = Image::Type::Filled;
  image.fillMethod = GetParam().method;
  image.fillOrigin = GetParam().origin;
  image.fillClockwise = GetParam().clockwise;
  for (float amount : {0.0f, 0.1f, 0.25f, 0.4f, 0.5f, 0.63f, 0.9f, 1.0f}) {
    image.fillAmount = amount;
    const auto triangles = Engine::Sdl::ImageFill::Triangles(image);
    const auto pieces = Engine::Sdl::ImageFill::Split(image);
    int mismatches = 0, pieceMismatches = 0;
    // Sample points off the grid lines, so none lies exactly on a boundary.
    constexpr int kSteps = 40;
    for (int i = 0; i < kSteps; ++i)
      for (int j = 0; j < kSteps; ++j) {
        const Vec2 uv{(static_cast<float>(i) + 0.37f) / kSteps, (static_cast<float>(j) + 0.61f) / kSteps};
        mismatches += InTriangles(triangles, uv) != image.FillCovers(uv) ? 1 : 0;
        pieceMismatches += InPieces(pieces, uv) != image.FillCovers(uv) ? 1 : 0;
      }
    EXPECT_EQ(mismatches, 0) << "fill amount " << amount;
    EXPECT_EQ(pieceMismatches, 0) << "fill amount " << amount << ", split into rectangles and triangles";
    // At most one quarter is cut by the fill's edge: no more than two triangles.
    EXPECT_LE(pieces.triangles.size(), 6u) << "fill amount " << amount;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    ::testing::Values(FillCase{Image::FillMethod::Horizontal, 0, true},
                      FillCase{Image::FillMethod::Horizontal, 1, true}, FillCase{Image::FillMethod::Vertical, 0, true},
                      FillCase{Image::FillMethod::Vertical, 1, true}, FillCase{Image::FillMethod::Radial360, 0, true},
                      FillCase{Image::FillMethod::Radial360, 1, true}, FillCase{Image::FillMethod::Radial360, 2, true},
                      FillCase{Image::FillMethod::Radial360, 3, true}, FillCase{Image::FillMethod::Radial360, 0, false},
                      FillCase{Image::FillMethod::Radial360, 2, false}));

TEST(ImageFillTest, ASimpleImageShowsAllOfItself) {
  Image image;
  image.fillAmount = 0.2f;  // not a filled image: the amount does not count
  const auto triangles = Engine::Sdl::ImageFill::Triangles(image);
  EXPECT_TRUE(InTriangles(triangles, {0.9f, 0.9f}));
  EXPECT_TRUE(InTriangles(triangles, {0.1f, 0.1f}));
}

}  // namespace
