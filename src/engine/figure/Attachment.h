// What a slot can show: a picture (a sprite drawn as a quad) or a simple shape for art
// that has no pictures (rectangle with optional rounded corners, ellipse, polygon) with
// a fill and an optional outline. Every kind is placed on its part by an offset and a
// rotation; the desktop backend draws both kinds.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/figure/Affine2D.h"

namespace Engine {

enum class AttachmentType { Image, Rectangle, Ellipse, Polygon };

struct Attachment {
  std::string name;
  AttachmentType type = AttachmentType::Image;

  std::string path;  // image: sprite resource path
  float width = 0;   // image, rectangle, ellipse: size, centred on the offset
  float height = 0;
  std::vector<Vec2> points;  // polygon: corners in the attachment's own space

  float x = 0, y = 0;  // offset on the part
  float rotation = 0;  // degrees, counter-clockwise

  Color fill;  // shapes only; pictures are tinted by the slot colour alone
  bool hasOutline = false;
  Color outline = Color::Black();
  float outlineWidth = 0;
  float cornerRadius = 0;  // rectangle only

  Affine2D LocalTransform() const { return Affine2D::FromPose(x, y, rotation, 1, 1); }
  bool IsShape() const { return type != AttachmentType::Image; }
};

}  // namespace Engine
