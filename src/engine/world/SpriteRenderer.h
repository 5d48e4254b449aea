// SpriteRenderer: a sprite (by resource path) drawn as a rectangle of `size` world units
// centred on its object, turned and scaled with it, tinted by its colour.
#pragma once

#include <string>

#include "engine/world/Renderer.h"

namespace Engine {

class SpriteRenderer : public Renderer {
 public:
  std::string sprite;
  Vec2 size{1, 1};
  Color color = Color::White();

  Bounds GetBounds() const override;
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
};

}  // namespace Engine
