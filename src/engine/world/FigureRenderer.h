// FigureRenderer: shows the Figure on the same object in the world rather than on a
// canvas. Figure space maps to the object's own space at `pixelsPerUnit` figure units per
// world unit, so the figure's bounds follow its pose, and its colour is the figure's.
#pragma once

#include "engine/world/Renderer.h"

namespace Engine {

class Figure;

class FigureRenderer : public Renderer {
 public:
  float pixelsPerUnit = 100;

  // The figure on the same object, or none.
  Figure* GetFigure() const;

  // The box around the posed figure; without a figure, an empty box at the object.
  Bounds GetBounds() const override;
  Color GetColor() const override;
  void SetColor(Color color) override;
};

}  // namespace Engine
