#include "engine/backend/sdl/FigureDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/ShapeMesh.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Sdl {
namespace {

// How much a transform grows lengths (the square root of how much it grows areas).
float LengthScale(float a, float b, float c, float d) { return std::sqrt(std::fabs(a * d - b * c)); }

// A shape's fill and outline as triangles, with curves in enough segments to look round
// at `pixels` per unit.
void ShapeTriangles(const Attachment& a, float pixels, std::vector<Vec2>& fill, std::vector<Vec2>& outline) {
  std::vector<Vec2> path;
  switch (a.type) {
    case AttachmentType::Rectangle:
      path = ShapeMesh::RectanglePath(a.width, a.height, a.cornerRadius,
                                      std::max(1, ShapeMesh::SegmentsFor(a.cornerRadius * pixels) / 4));
      fill = ShapeMesh::FillConvex(path);
      break;
    case AttachmentType::Ellipse:
      path =
          ShapeMesh::EllipsePath(a.width, a.height, ShapeMesh::SegmentsFor(std::max(a.width, a.height) / 2 * pixels));
      fill = ShapeMesh::FillConvex(path);
      break;
    case AttachmentType::Polygon:
      path = a.points;
      fill = ShapeMesh::Fill(path);
      break;
    case AttachmentType::Image:
      break;
  }
  if (a.hasOutline && a.outlineWidth > 0) outline = ShapeMesh::Outline(path, a.outlineWidth);
}

}  // namespace

template <typename Place>
bool FigureDrawer::DrawRaster(const Attachment& a, const Place& place, float pixelsPerUnit, Color fill, Color outline,
                              Color tint, ShapeRasterCache::Layers layers, const ShapeRasterCache::Mesh& mesh,
                              GeometryBatch& batch) {
  // The map of the attachment's units to pixels (y up), as a turn of a scale: its first
  // column gives the turn and the x scale, the rest the y scale and a shear.
  const Vec2 origin = place({0, 0});
  const Vec2 ax = (place({1, 0}) - origin) * pixelsPerUnit, ay = (place({0, 1}) - origin) * pixelsPerUnit;
  const float scaleX = ax.Length();
  if (scaleX <= 0) return false;
  const float cs = ax.x / scaleX, sn = ax.y / scaleX;
  const float shear = cs * ay.x + sn * ay.y, scaleY = cs * ay.y - sn * ay.x;
  // A sheared part (rare: a parent scaled unevenly and a child turned) is not a turned
  // rectangle; it is drawn as triangles.
  if (std::fabs(shear) > 2e-4f * std::fabs(scaleY)) return false;
  const ShapeRasterCache::Raster* raster =
      shapes_->Get(a, scaleX, scaleY, std::atan2(sn, cs), ToSdlColor(fill), ToSdlColor(outline), layers, mesh);
  if (!raster) return false;
  const Vec2 corners[4] = {place(raster->corners[0]), place(raster->corners[1]), place(raster->corners[2]),
                           place(raster->corners[3])};
  const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  batch.Quad(raster->texture, corners, uvs, tint, {.core = raster->core, .own = raster->pixels, .runs = raster->runs});
  return true;
}

template <typename Place>
FigureDrawer::Left FigureDrawer::DrawShape(const Attachment& a, const Place& place, float pixelsPerUnit, Color color,
                                           Color fill, Color outline, const ShapeRasterCache::Mesh& mesh,
                                           GeometryBatch& batch) {
  using Layers = ShapeRasterCache::Layers;
  const Color none{0, 0, 0, 0};
  const bool tinted = color.r != 1 || color.g != 1 || color.b != 1;
  const auto all = [](bool drawn) { return drawn ? Left::Nothing : Left::Both; };
  // A shape of one colour (no outline) is kept white and tinted and faded as it is
  // copied, so a colour that changes (a glow, a fade) does not draw it anew every frame.
  if (outline.a <= 0) {
    if (!tinted && color.a >= 1)
      return all(DrawRaster(a, place, pixelsPerUnit, fill, none, Color::White(), Layers::Both, mesh, batch));
    const Color white{1, 1, 1, a.fill.a};
    return all(
        DrawRaster(a, place, pixelsPerUnit, white, none, {fill.r, fill.g, fill.b, color.a}, Layers::Fill, mesh, batch));
  }
  // A tinted or fading shape with an outline: the fill (kept white and tinted as it is
  // copied) and then the outline, as the two are drawn one over the other. Faded as one
  // picture, the outline would hide the fill where it covers it; faded one by one, the
  // fill shows through the outline's inner half.
  if (tinted || color.a < 1) {
    if (!DrawRaster(a, place, pixelsPerUnit, {1, 1, 1, a.fill.a}, none, Color{fill.r, fill.g, fill.b, color.a},
                    Layers::Fill, mesh, batch))
      return Left::Both;
    const Color solidOutline{outline.r, outline.g, outline.b, a.outline.a};
    return DrawRaster(a, place, pixelsPerUnit, none, solidOutline, {1, 1, 1, color.a}, Layers::Outline, mesh, batch)
               ? Left::Nothing
               : Left::Outline;
  }
  return all(DrawRaster(a, place, pixelsPerUnit, fill, outline, Color::White(), Layers::Both, mesh, batch));
}

void FigureDrawer::Draw(const Figure& figure, GeometryBatch& batch) {
  const Color tint = figure.DrawnColor();
  const RectTransform* rt = figure.GetRectTransform();
  if (!rt || tint.a <= 0) return;
  const Affine2 toCanvas = rt->LocalToCanvas();
  const float figurePixels = batch.Space().scale * LengthScale(toCanvas.a, toCanvas.b, toCanvas.c, toCanvas.d);

  figure.GetSkeleton().CollectPlacements(placements_);
  for (const AttachmentPlacement& p : placements_) {
    const Attachment& a = *p.attachment;
    const Color color = tint * p.color;
    if (color.a <= 0) continue;
    auto place = [&](Vec2 local) { return toCanvas.Apply(p.transform.Apply(local)); };
    const float pixels = figurePixels * LengthScale(p.transform.a, p.transform.b, p.transform.c, p.transform.d);

    if (a.type == AttachmentType::Image) {
      const TextureCache::Entry& entry = textures_.Get(a.path);
      if (!entry.texture) continue;
      const float hw = (a.width > 0 ? a.width : static_cast<float>(entry.width)) / 2;
      const float hh = (a.height > 0 ? a.height : static_cast<float>(entry.height)) / 2;
      const Vec2 corners[4] = {place({-hw, -hh}), place({hw, -hh}), place({hw, hh}), place({-hw, hh})};
      const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
      batch.Quad(entry.texture, corners, uvs, color, {.pixels = entry.pixels, .runs = entry.runs});
      continue;
    }

    const Color fill = color * a.fill;
    const Color outline = a.hasOutline && a.outlineWidth > 0 ? color * a.outline : Color{0, 0, 0, 0};
    const auto mesh = [&](std::vector<Vec2>& fillPoints, std::vector<Vec2>& outlinePoints) {
      ShapeTriangles(a, pixels, fillPoints, outlinePoints);
    };
    const Left left =
        shapes_ ? DrawShape(a, place, batch.Space().scale, color, fill, outline, mesh, batch) : Left::Both;
    if (left == Left::Nothing) continue;
    fill_.clear();
    outline_.clear();
    mesh(fill_, outline_);
    if (left == Left::Both) {
      points_.clear();
      for (Vec2 q : fill_) points_.push_back(place(q));
      batch.Triangles(points_, fill);
    }
    if (!outline_.empty()) {
      points_.clear();
      for (Vec2 q : outline_) points_.push_back(place(q));
      batch.Triangles(points_, outline);
    }
  }
}

}  // namespace Engine::Sdl
