/*
 * Computes UI rectangles on demand by recursion up the parents. FrameOf lays an object out in its
 * parent's frame and chains the maps to canvas space, ending at a root canvas; the getters read
 * their result from that frame, and the scale factor then turns canvas units into pixels. Setters
 * go the other way, turning a wanted place or size back into anchoredPosition and sizeDelta. No
 * layout is stored, so a change to an ancestor shows at the next call, and each call costs a walk
 * up the tree.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

// A rectangle in the space of its object, and the map from that space to canvas space.
struct Frame {
  Rect rect;
  Affine2 toCanvas;
};

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 Min(Rect r) { return {r.x, r.y}; }
Vec2 SizeOf(Rect r) { return {r.width, r.height}; }

// Anchors 0 to 1 with a sizeDelta of -20 under a parent 300 wide give 280; equal anchors leave
// sizeDelta alone as the size.
Vec2 SizeIn(const RectTransform& rt, Rect parent) {
  return Mul(rt.anchorMax - rt.anchorMin, SizeOf(parent)) + rt.sizeDelta;
}

Rect LocalRectIn(const RectTransform& rt, Rect parent) {
  const Vec2 size = SizeIn(rt, parent);
  return {-rt.pivot.x * size.x, -rt.pivot.y * size.y, size.x, size.y};
}

// The result is in the parent's own space, whose origin is the parent's pivot, hence the added
// Min(parent). A parent from -150 to 150 with anchors 0 to 1 and pivot 0.5 puts the pivot at 0.
Vec2 PivotIn(const RectTransform& rt, Rect parent) {
  const Vec2 refMin = Min(parent) + Mul(rt.anchorMin, SizeOf(parent));
  const Vec2 refMax = Min(parent) + Mul(rt.anchorMax, SizeOf(parent));
  return Vec2(Lerp(refMin.x, refMax.x, rt.pivot.x), Lerp(refMin.y, refMax.y, rt.pivot.y)) + rt.anchoredPosition;
}

Affine2 LocalToParent(const RectTransform& rt, Rect parent) {
  const Transform& t = rt.transform();
  return Affine2::TranslateRotateScale(PivotIn(rt, parent), t.localRotation, {t.localScale.x, t.localScale.y});
}

const Canvas* AsRootCanvas(const GameObject& o) {
  const Canvas* c = o.GetComponent<Canvas>();
  return c && c->IsRootCanvas() ? c : nullptr;
}

Frame FrameOf(const GameObject& o);

// The frame a child of `o`'s parent is laid out in. An object whose parent is neither a
// rectangle nor a canvas is laid out against an empty rectangle at the canvas origin.
Frame ParentFrame(const GameObject& o) {
  if (!o.Parent()) return {};
  return FrameOf(*o.Parent());
}

Frame FrameOf(const GameObject& o) {
  const auto* rt = o.GetComponent<RectTransform>();
  // Tested before the rectangle, so a root canvas ends the recursion and its own anchors, scale
  // and rotation play no part. Its map only shifts the lower-left corner to the canvas origin.
  if (const Canvas* canvas = AsRootCanvas(o)) {
    const Vec2 size = canvas->Size();
    const Vec2 pivot = rt ? rt->pivot : Vec2(0.5f, 0.5f);
    const Vec2 p = Mul(pivot, size);
    return {{-p.x, -p.y, size.x, size.y}, Affine2::Translation(p)};
  }
  if (!rt) return {};
  const Frame parent = ParentFrame(o);
  // The maps apply right to left: own space to the parent's, then the parent's to the canvas.
  return {LocalRectIn(*rt, parent.rect), parent.toCanvas * LocalToParent(*rt, parent.rect)};
}

Rect Bounds(const std::array<Vec2, 4>& corners) {
  // Starting from a real corner instead of 0 keeps the bounds tight when the rectangle lies wholly
  // to one side of the origin.
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// CanvasCorners returns this order to its callers, so it must stay as it is.
std::array<Vec2, 4> Corners(Rect r, const Affine2& m) {
  return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
          m.Apply({r.x + r.width, r.y})};
}

// Rotation and scale of an object's space as seen on the canvas.
struct Placement {
  float rotation = 0;
  Vec2 scale{1, 1};
};

// Rotations add up and scales multiply, from `o` up to but not including the root canvas. A null
// object gives no rotation and a scale of 1.
Placement PlacementOf(const GameObject* o) {
  Placement p;
  for (; o && !AsRootCanvas(*o); o = o->Parent()) {
    p.rotation += o->transform.localRotation;
    p.scale = Mul(p.scale, {o->transform.localScale.x, o->transform.localScale.y});
  }
  return p;
}

}  // namespace

Rect RectTransform::LocalRect() const { return FrameOf(gameObject()).rect; }

Vec2 RectTransform::Size() const { return SizeOf(LocalRect()); }

Vec2 RectTransform::ParentSize() const {
  // A root canvas has no parent rectangle to be laid out in, so SetSize on one stores the size
  // unchanged as sizeDelta.
  if (AsRootCanvas(gameObject())) return {};
  return SizeOf(ParentFrame(gameObject()).rect);
}

Rect RectTransform::RectInParent() const {
  if (const Canvas* canvas = AsRootCanvas(gameObject())) {
    const Vec2 size = canvas->Size();
    return {0, 0, size.x, size.y};
  }
  const Rect parent = ParentFrame(gameObject()).rect;
  Rect r = Bounds(Corners(LocalRectIn(*this, parent), LocalToParent(*this, parent)));
  // The bounds are relative to the parent's pivot until here. With a parent starting at -100, a
  // left edge at -50 becomes 50.
  r.x -= parent.x;
  r.y -= parent.y;
  return r;
}

std::array<Vec2, 4> RectTransform::CanvasCorners() const {
  const Frame f = FrameOf(gameObject());
  return Corners(f.rect, f.toCanvas);
}

Rect RectTransform::CanvasRect() const { return Bounds(CanvasCorners()); }

Rect RectTransform::ScreenRect() const {
  const Rect r = CanvasRect();
  const float s = ScaleFactor();
  // Canvas and screen share their lower-left origin, so scaling is enough.
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

Affine2 RectTransform::LocalToCanvas() const { return FrameOf(gameObject()).toCanvas; }

Vec2 RectTransform::CanvasPosition() const { return LocalToCanvas().Apply({0, 0}); }

void RectTransform::SetCanvasPosition(Vec2 point) {
  if (AsRootCanvas(gameObject())) return;  // a root canvas always covers the screen
  const Frame parent = ParentFrame(gameObject());
  const auto inverse = parent.toCanvas.Inverse();
  if (!inverse) return;
  // Shifts by the distance still missing, measured in the parent's space, so it works for any
  // anchors and pivot. Without an inverse the position is left as it was.
  anchoredPosition = anchoredPosition + (inverse->Apply(point) - PivotIn(*this, parent.rect));
}

Vec2 RectTransform::ScreenPosition() const { return CanvasPosition() * ScaleFactor(); }

void RectTransform::SetScreenPosition(Vec2 point) { SetCanvasPosition(point / ScaleFactor()); }

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  const Frame f = FrameOf(gameObject());
  const auto inverse = f.toCanvas.Inverse();
  if (!inverse) return false;
  // Taking the point into the rectangle's own space lets a turned or scaled rectangle be tested as
  // an upright one.
  return f.rect.Contains(inverse->Apply(screenPoint / ScaleFactor()));
}

Vec2 RectTransform::OffsetMin() const { return anchoredPosition - Mul(sizeDelta, pivot); }

Vec2 RectTransform::OffsetMax() const { return anchoredPosition + Mul(sizeDelta, Vec2(1, 1) - pivot); }

// Moves the lower-left corner and keeps the upper-right one. With position 10, size delta 100 and
// pivot 0.5 the offsets are -40 and 60; setting the lower one to -20 gives size delta 80 and
// position 20, and the upper one is still 60.
void RectTransform::SetOffsetMin(Vec2 offset) {
  const Vec2 change = offset - OffsetMin();
  sizeDelta = sizeDelta - change;
  anchoredPosition = anchoredPosition + Mul(change, Vec2(1, 1) - pivot);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
  const Vec2 change = offset - OffsetMax();
  sizeDelta = sizeDelta + change;
  // The pivot takes its share of the growth, which keeps OffsetMin unchanged.
  anchoredPosition = anchoredPosition + Mul(change, pivot);
}

void RectTransform::StretchOverParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

// Takes off the part the anchors supply, so the size holds only until the parent's size or the
// anchors change.
void RectTransform::SetSize(Vec2 size) { sizeDelta = size - Mul(anchorMax - anchorMin, ParentSize()); }

void RectTransform::SetParentKeepingPlacement(GameObject* parent) {
  GameObject& self = gameObject();
  // Point and placement must be read before SetParent, as both depend on the old ancestors.
  // Anchors and sizeDelta are kept, so a stretched rectangle takes a new size under a parent of
  // another size.
  const Vec2 canvasPoint = CanvasPosition();
  const Placement before = PlacementOf(&self);
  self.SetParent(parent);
  const Placement parentNow = PlacementOf(self.Parent());
  Transform& t = self.transform;
  t.localRotation = before.rotation - parentNow.rotation;
  // Under a parent scale of 0 no local scale can restore the old one, so the current value stays
  // and the division is avoided.
  if (parentNow.scale.x != 0) t.localScale.x = before.scale.x / parentNow.scale.x;
  if (parentNow.scale.y != 0) t.localScale.y = before.scale.y / parentNow.scale.y;
  SetCanvasPosition(canvasPoint);
}

Canvas* RectTransform::RootCanvas() const { return Canvas::RootOf(gameObject()); }

float RectTransform::ScaleFactor() const {
  const Canvas* canvas = RootCanvas();
  return canvas ? canvas->ScaleFactor() : 1.0f;
}

}  // namespace Engine
