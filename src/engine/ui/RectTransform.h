// RectTransform: the rectangle of a UI object, laid out against its parent's rectangle.
//
//   size        = (anchorMax - anchorMin) * parent size + sizeDelta
//   pivot point = lerp(anchor point min, anchor point max, pivot) + anchoredPosition
//
// where the anchor points are the anchors placed on the parent's rectangle. The object's
// transform.localScale and localRotation turn and scale the rectangle about its pivot;
// transform.localPosition is not used by UI objects (their place is the anchored
// position). The rectangle of a root canvas is the whole canvas. The parent of a UI
// object is a rectangle or a canvas; under any other object it is laid out against an
// empty rectangle at the canvas origin.
//
// Spaces: canvas space is in reference units, y up, origin at the canvas' lower-left
// corner; screen space is in pixels, y up, origin at the screen's lower-left corner. A UI
// object's "position" in the sense of the scene (what a drag follows) is its pivot in
// screen space.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Affine2.h"

namespace Engine {

class Canvas;
class GameObject;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // The rectangle in its own space, whose origin is the pivot (before scale and rotation).
  Rect LocalRect() const;
  Vec2 Size() const;
  // The size of the parent's rectangle (the canvas size under a root canvas).
  Vec2 ParentSize() const;
  // Bounds of the scaled and turned rectangle in the parent's rectangle, origin at the
  // parent rectangle's lower-left corner.
  Rect RectInParent() const;
  // Corners in canvas space: lower-left, upper-left, upper-right, lower-right.
  std::array<Vec2, 4> CanvasCorners() const;
  Rect CanvasRect() const;  // bounds of the corners in canvas space
  Rect ScreenRect() const;  // the same in screen pixels

  Vec2 CanvasPosition() const;  // the pivot in canvas space
  void SetCanvasPosition(Vec2 point);
  Vec2 ScreenPosition() const;  // the pivot in screen pixels
  void SetScreenPosition(Vec2 point);

  // Own space to canvas space, and the inverse for a screen point (none while a scale is 0).
  Affine2 LocalToCanvas() const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;

  // Edges relative to the anchor points: lower-left and upper-right corner offsets.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);

  // Anchors 0,0 to 1,1 with zero offsets: the rectangle covers its parent exactly.
  void StretchOverParent();
  // Sets sizeDelta so that Size() becomes `size` with the current anchors and parent.
  void SetSize(Vec2 size);
  // Moves the object under `parent` (none: the scene root), keeping its pivot at the
  // same canvas point and its on-canvas rotation and scale.
  void SetParentKeepingPlacement(GameObject* parent);

  // The root canvas this rectangle is drawn on (none when it is on no canvas).
  Canvas* RootCanvas() const;
  // Pixels per canvas unit of the root canvas (1 when on no canvas).
  float ScaleFactor() const;
};

}  // namespace Engine
