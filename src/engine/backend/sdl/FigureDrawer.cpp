#include "engine/backend/sdl/FigureDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/ShapeMesh.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Sdl {
namespace {

// How much a transform grows lengths (the square root of how much it grows areas).
float LengthScale(float a, float b, float c, float d) { return std::sqrt(std::fabs(a * d - b * c)); }

}  // namespace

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
      batch.Quad(entry.texture, corners, uvs, color);
      continue;
    }

    std::vector<Vec2> path;
    std::vector<Vec2> fill;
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
    points_.clear();
    for (Vec2 q : fill) points_.push_back(place(q));
    batch.Triangles(points_, color * a.fill);
    if (a.hasOutline && a.outlineWidth > 0) {
      points_.clear();
      for (Vec2 q : ShapeMesh::Outline(path, a.outlineWidth)) points_.push_back(place(q));
      batch.Triangles(points_, color * a.outline);
    }
  }
}

}  // namespace Engine::Sdl
