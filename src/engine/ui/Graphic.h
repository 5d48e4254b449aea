// Graphic: the base of everything a canvas draws (images, texts, figures). It has a
// colour, and a raycast-target flag that decides whether pointer hits may land on it.
// The hit test is virtual: the default takes the whole rectangle of its RectTransform.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform* GetRectTransform() const;
  Canvas* RootCanvas() const;

  // True when a screen point (pixels) lands on this graphic.
  virtual bool HitTest(Vec2 screenPoint) const;
  // Active, enabled, a raycast target and not under a group that lets hits through.
  bool TakesHits() const;
  // The colour as drawn: its alpha multiplied by the alphas of the canvas groups above.
  Color DrawnColor() const;
};

}  // namespace Engine
