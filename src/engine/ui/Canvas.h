// Canvas: the root of a UI tree, laid out in reference units and drawn over the scene in
// screen space. The canvas rectangle always covers the whole screen; its size in
// reference units is the screen size divided by the scale factor of the CanvasScaler on
// the same object (1 without one). A canvas below another canvas is just part of that
// tree. Root canvases draw in order of `sortingOrder` (ties: scene order), so an overlay
// canvas with a high sorting order draws, and takes hits, over all others.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class GameObject;
class Graphic;

class Canvas : public Component {
 public:
  int sortingOrder = 0;

  bool IsRootCanvas() const;
  float ScaleFactor() const;  // screen pixels per reference unit
  Vec2 Size() const;          // in reference units
  Vec2 ScreenToCanvas(Vec2 screenPoint) const;
  Vec2 CanvasToScreen(Vec2 canvasPoint) const;

  // The root canvas that `object` is drawn on, or none.
  static Canvas* RootOf(const GameObject& object);
  // Active and enabled root canvases of the loaded scenes, back to front.
  static std::vector<Canvas*> RootCanvasesInDrawOrder();
  // Active and enabled graphics of those canvases, back to front: canvases in draw
  // order, then each canvas tree depth first in sibling order.
  static std::vector<Graphic*> GraphicsInDrawOrder();
};

}  // namespace Engine
