/*
 * Passes bounds and colour requests on to the figure on the same object, looked up anew at each
 * call.
 */
#include "engine/world/FigureRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"
#include "engine/world/WorldBox.h"

namespace Engine {

Figure* FigureRenderer::GetFigure() const { return gameObject().GetComponent<Figure>(); }

Bounds FigureRenderer::GetBounds() const {
  const Figure* figure = GetFigure();
  if (!figure) return {gameObject().WorldPosition(), {}};
  const Rect r = figure->GetSkeleton().Bounds();
  // At 100 pixels per unit, a skeleton 200 wide becomes 2 units wide. A value of zero or less
  // shrinks the box to a point at the object's origin.
  const float k = pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 0;
  return WorldBox::BoundsOf(gameObject(), Rect{r.x * k, r.y * k, r.width * k, r.height * k});
}

Color FigureRenderer::GetColor() const {
  const Figure* figure = GetFigure();
  return figure ? figure->color : Color::White();
}

void FigureRenderer::SetColor(Color color) {
  if (Figure* figure = GetFigure()) figure->color = color;
}

}  // namespace Engine
