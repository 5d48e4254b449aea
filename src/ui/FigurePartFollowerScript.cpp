/*
 * Start turns the element's scene position into the part's own coordinates, using the setup pose,
 * and LateUpdate maps that fixed point back through the part's current transform. Position and
 * scale follow the part; rotation moves the element but does not turn it.
 */
#include "ui/FigurePartFollowerScript.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/figure/Figure.h"
#include "engine/figure/Skeleton.h"
#include "engine/ui/RectTransform.h"

namespace Tarnvale {
namespace {

// Length of the transformed x axis, so rotation does not count: a = 0, c = 2 gives 2.
float ScaleOf(const Engine::Affine2D& t) { return std::sqrt(t.a * t.a + t.c * t.c); }

Engine::Affine2D Inverse(const Engine::Affine2D& t, const std::string& who) {
  // For scale 2 and offset (10, 4), det is 4 and the inverse takes (14, 8) to (2, 2).
  const float det = t.a * t.d - t.b * t.c;
  if (det == 0) throw std::runtime_error("Part follower <" + who + ">: the part is flat in the setup pose.");
  const float a = t.d / det, b = -t.b / det, c = -t.c / det, d = t.a / det;
  return {a, b, c, d, -(a * t.x + b * t.y), -(c * t.x + d * t.y)};
}

}  // namespace

void FigurePartFollowerScript::Start() {
  Engine::Figure* f = figure.Get();
  auto* rect = GetComponent<Engine::RectTransform>();
  if (!f || !rect) throw std::runtime_error("Part follower <" + Name() + "> must be on a UI object with a figure.");
  partIndex_ = f->Data().FindPart(part);
  if (partIndex_ < 0) throw std::runtime_error("Part follower <" + Name() + ">: no part " + part + ".");
  // A skeleton of its own in the setup pose: the figure itself may already be posed by
  // the animation it starts with.
  Engine::Skeleton setup(f->DataPtr());
  setup.SetToSetupPose();
  setup.UpdateWorldTransforms();
  const Engine::Affine2D& rest = setup.WorldTransform(partIndex_);
  inPart_ = Inverse(rest, Name()).Apply(rect->anchoredPosition);
  setupScale_ = ScaleOf(rest);
  // Places the element at once, as the figure may already be out of its setup pose.
  LateUpdate();
}

void FigurePartFollowerScript::LateUpdate() {
  Engine::Figure* f = figure.Get();
  auto* rect = GetComponent<Engine::RectTransform>();
  if (!f || !rect || partIndex_ < 0) return;
  const Engine::Affine2D& now = f->GetSkeleton().WorldTransform(partIndex_);
  rect->anchoredPosition = now.Apply(inPart_);
  // Relative to the setup pose: a part going from scale 2 to 3 gives 1.5, which replaces the
  // element's own local scale.
  const float s = setupScale_ > 0 ? ScaleOf(now) / setupScale_ : 1;
  transform().localScale = {s, s, 1};
}

}  // namespace Tarnvale
