/*
 * Placement rests on one pair: GetPosition reads a point of the object, and SetPosition shifts the
 * object by the gap between that point and the wanted one, so moves, axis tweens and distances
 * share one notion of position. A RectTransform marks an object as UI; others go through world
 * transforms, renderers and colliders. The tween builders hand Tweens::To a getter for the start
 * value and a setter for each step, both going through a Ref to the object. The By forms differ:
 * they read the current value at the call and fix the end from it.
 */
#include "shell/SceneObjectExtensionMethods.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/BoxCollider3D.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Renderer.h"
#include "engine/world/WorldTransform.h"
#include "shell/ListExtensions.h"

namespace Tarnvale {

using Engine::GameObject;
using Engine::Vec3;

namespace {

// Works on a copied list, so the loop does not index the live child list while SetActive runs.
// Grandchildren keep their own active flag.
void SetActiveOfChildren(GameObject& go, bool active) {
  for (GameObject* child : SceneObjectExtensionMethods::GetChildren(go)) child->SetActive(active);
}

// Changes the renderers' enabled flag alone; active flags and colliders stay as they are.
void SetRenderersInHierarchy(GameObject& go, bool on) {
  go.ForEachInHierarchy([on](GameObject& o) {
    for (Engine::Renderer* r : o.GetComponents<Engine::Renderer>()) r->SetEnabled(on);
  });
}

// The first match in sibling order wins, so a later sibling with the same name is not reachable
// this way. The null result leaves it to the caller to decide whether a miss is an error.
GameObject* DirectChild(const GameObject& go, const std::string& name) {
  for (int i = 0; i < go.ChildCount(); ++i)
    if (go.Child(i)->Name() == name) return go.Child(i);
  return nullptr;
}

// The object's own position in the sense of the scene, before any bounds are applied.
Vec3 PlacePosition(const GameObject& go) {
  if (const auto* rt = go.GetComponent<Engine::RectTransform>()) return Vec3(rt->ScreenPosition());
  return go.WorldPosition();
}

// Taking a difference instead of a destination lets SetPosition place any bounds point without
// knowing how far it lies from the object's origin. A UI object has a two-dimensional screen
// position, so delta.z has no effect on it.
void MovePlaceBy(GameObject& go, Vec3 delta) {
  if (auto* rt = go.GetComponent<Engine::RectTransform>()) {
    rt->SetScreenPosition(rt->ScreenPosition() + delta.XY());
    return;
  }
  Engine::WorldTransform::SetPosition(go, go.WorldPosition() + delta);
}

// Whether the object or an active descendant carries a component of this kind, switched
// on or not.
template <class T>
bool AnyInActiveHierarchy(const GameObject& go) {
  return go.GetComponentInChildren<T>() != nullptr;
}

// A UI object is switched through its graphics alone; the early return leaves any physics
// colliders in its tree as they are.
void SetColliders(GameObject& go, bool on) {
  if (SceneObjectExtensionMethods::IsUIObject(go)) {
    for (Engine::Graphic* g : go.GetComponentsInChildren<Engine::Graphic>(true)) g->raycastTarget = on;
    return;
  }
  for (Engine::Collider2D* c : go.GetComponentsInChildren<Engine::Collider2D>(true)) c->SetEnabled(on);
  for (Engine::BoxCollider3D* c : go.GetComponentsInChildren<Engine::BoxCollider3D>(true)) c->SetEnabled(on);
}

// One coloured part of an object tree, with the colour it had when a fade or tint began.
struct Paint {
  // PaintsOf fills one of the two references and leaves the other null, which is why Set tests
  // both before writing.
  Engine::Ref<Engine::Graphic> graphic;
  Engine::Ref<Engine::Renderer> renderer;
  Engine::Color start;

  void Set(Engine::Color c) const {
    if (Engine::Graphic* g = graphic.Get()) g->color = c;
    if (Engine::Renderer* r = renderer.Get()) r->SetColor(c);
  }
};

// The kind is decided for each visited object, not once for the root, so a tree that mixes UI
// objects and world objects is collected in full.
std::vector<Paint> PaintsOf(GameObject& go) {
  std::vector<Paint> paints;
  go.ForEachInHierarchy([&](GameObject& o) {
    if (SceneObjectExtensionMethods::IsUIObject(o)) {
      for (Engine::Graphic* g : o.GetComponents<Engine::Graphic>()) paints.push_back({g, nullptr, g->color});
    } else {
      for (Engine::Renderer* r : o.GetComponents<Engine::Renderer>()) paints.push_back({nullptr, r, r->GetColor()});
    }
  });
  return paints;
}

// A tween of the colours of the whole tree: each part goes from the colour it has when
// the tween begins to what `target` makes of it.
Engine::Tween TweenPaints(GameObject& go, double time, std::function<Engine::Color(Engine::Color start)> target) {
  // The getter fills this list and the setter reads it. They are separate closures that outlive
  // this call, hence the shared ownership.
  auto paints = std::make_shared<std::vector<Paint>>();
  Engine::Ref<GameObject> self = &go;
  return Engine::Tweens::To(
             &go,
             [paints, self] {
               // The getter doubles as the start hook: colours are captured when the tween begins,
               // not when it is created. Returning 0 with an end value of 1 makes t the eased
               // share of the way.
               if (GameObject* o = self.Get()) *paints = PaintsOf(*o);
               return 0.0f;
             },
             [paints, target](float t) {
               // Each step is worked out from the stored start colour, never from the current one,
               // so steps do not compound. Fading out from alpha 0.8, t = 0.25 gives 0.6 and t = 1
               // gives 0.
               for (const Paint& p : *paints) p.Set(Engine::Lerp(p.start, target(p.start), t));
             },
             1.0f, time)
      .SetEase(Engine::Ease::OutCubic);
}

// A tween of one float of the object, read and written through the given functions.
Engine::Tween TweenOf(GameObject& go, std::function<float(GameObject&)> read,
                      std::function<void(GameObject&, float)> write, float to, double time) {
  // Both closures test the reference first: with no object the getter yields 0 and the setter
  // writes nothing.
  Engine::Ref<GameObject> self = &go;
  return Engine::Tweens::To(
             &go, [self, read] { return self ? read(*self.Get()) : 0.0f; },
             [self, write](float v) {
               if (GameObject* o = self.Get()) write(*o, v);
             },
             to, time)
      .SetEase(Engine::Ease::InOutCubic);
}

using Axis = float Vec3::*;

// The axis is a pointer to a Vec3 member, so one body serves x, y and z.
Engine::Tween MoveAxisTo(GameObject& go, Axis axis, float to, double time) {
  using SOE = SceneObjectExtensionMethods;
  return TweenOf(
      go, [axis](GameObject& o) { return SOE::GetPosition(o).*axis; },
      [axis](GameObject& o, float v) {
        // The whole centre is read afresh on each step and one component replaced. Tweens on two
        // different axes can therefore run together, which a centre remembered from the start
        // would prevent.
        Vec3 centre = SOE::GetPosition(o);
        centre.*axis = v;
        SOE::SetPosition(o, centre);
      },
      to, time);
}

}  // namespace

// The RectTransform alone decides; an object that has one but carries no graphic still counts as
// UI.
bool SceneObjectExtensionMethods::IsUIObject(const GameObject& go) {
  return go.GetComponent<Engine::RectTransform>() != nullptr;
}

// Looks at the object itself; a renderer on a child does not count.
bool SceneObjectExtensionMethods::HasRenderer(const GameObject& go) {
  return go.GetComponent<Engine::Renderer>() != nullptr;
}

void SceneObjectExtensionMethods::Enable(GameObject& go) { go.SetActive(true); }
void SceneObjectExtensionMethods::Disable(GameObject& go) { go.SetActive(false); }
void SceneObjectExtensionMethods::EnableChildren(GameObject& go) { SetActiveOfChildren(go, true); }
void SceneObjectExtensionMethods::DisableChildren(GameObject& go) { SetActiveOfChildren(go, false); }

void SceneObjectExtensionMethods::Show(GameObject& go) { SetRenderersInHierarchy(go, true); }
void SceneObjectExtensionMethods::Hide(GameObject& go) { SetRenderersInHierarchy(go, false); }

// Each child is switched with its whole subtree, while the object's own renderers keep their
// setting.
void SceneObjectExtensionMethods::ShowChildren(GameObject& go) {
  for (GameObject* child : GetChildren(go)) Show(*child);
}

void SceneObjectExtensionMethods::HideChildren(GameObject& go) {
  for (GameObject* child : GetChildren(go)) Hide(*child);
}

bool SceneObjectExtensionMethods::HasChildren(const GameObject& go) { return go.ChildCount() > 0; }

// Returns a snapshot of non-owning pointers in sibling order; later changes to the hierarchy do
// not show in it.
std::vector<GameObject*> SceneObjectExtensionMethods::GetChildren(const GameObject& go) {
  std::vector<GameObject*> children;
  children.reserve(static_cast<std::size_t>(go.ChildCount()));
  for (int i = 0; i < go.ChildCount(); ++i) children.push_back(go.Child(i));
  return children;
}

std::vector<GameObject*> SceneObjectExtensionMethods::GetChildrenDeep(const GameObject& go) {
  std::vector<GameObject*> all = GetChildren(go);
  // The count is taken before the loop because the loop appends to the same vector; running to the
  // growing size would visit descendants again and list them twice. With children B and C, where B
  // holds D, D holds F and C holds E, the result is B, C, D, F, E.
  const std::size_t direct = all.size();
  for (std::size_t i = 0; i < direct; ++i) {
    const std::vector<GameObject*> deeper = GetChildrenDeep(*all[i]);
    all.insert(all.end(), deeper.begin(), deeper.end());
  }
  return all;
}

// Resolves one name per pass. For "Panel/Icon" the first pass finds Panel with end at 5, and the
// second starts at 6 and looks for Icon under Panel. Since '/' always splits, a child whose own
// name contains it cannot be found here.
GameObject* SceneObjectExtensionMethods::GetChild(const GameObject& go, const std::string& name) {
  GameObject* found = nullptr;
  const GameObject* parent = &go;
  for (std::size_t begin = 0;;) {
    const std::size_t end = name.find('/', begin);
    found = DirectChild(*parent, name.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    // Stops at a missing segment or after the last one; only the first case leaves found null for
    // the throw below.
    if (!found || end == std::string::npos) break;
    parent = found;
    begin = end + 1;
  }
  if (!found) throw std::runtime_error(name + " is not a child of " + go.Name());
  return found;
}

// Lists the whole subtree on each call, so the cost grows with its size. A direct child is met
// before a deeper object of the same name.
GameObject* SceneObjectExtensionMethods::GetChildDeep(const GameObject& go, const std::string& name) {
  return ListExtensions::GetObjectByName(GetChildrenDeep(go), name);
}

void SceneObjectExtensionMethods::AddChild(GameObject& go, GameObject& child) { SetParent(child, &go); }

GameObject* SceneObjectExtensionMethods::GetParent(const GameObject& go) { return go.Parent(); }

void SceneObjectExtensionMethods::SetParent(GameObject& go, GameObject* parent) {
  if (auto* rt = go.GetComponent<Engine::RectTransform>()) {
    rt->SetParentKeepingPlacement(parent);
    return;
  }
  // The world values have to be read before the parent changes, because the same local values mean
  // another placement under the new parent.
  const Vec3 position = go.WorldPosition();
  const float rotation = Engine::WorldTransform::Rotation(go);
  const Vec3 scale = go.WorldScale();
  go.SetParent(parent);
  const Vec3 parentScale = parent ? parent->WorldScale() : Vec3{1, 1, 1};
  // Local scale is world scale divided by the parent's: 2 under a parent of 4 becomes 0.5. A
  // parent scale of 0 cannot be divided out, so the value is kept as it is.
  const auto divided = [](float value, float by) { return by == 0 ? value : value / by; };
  go.transform.localScale = {divided(scale.x, parentScale.x), divided(scale.y, parentScale.y),
                             divided(scale.z, parentScale.z)};
  Engine::WorldTransform::SetRotation(go, rotation);
  Engine::WorldTransform::SetPosition(go, position);
}

void SceneObjectExtensionMethods::SetAsLastChild(GameObject& go) { go.SetAsLastSibling(); }
void SceneObjectExtensionMethods::SetAsTheFirstChild(GameObject& go) { go.SetAsFirstSibling(); }
void SceneObjectExtensionMethods::SetChildIndex(GameObject& go, int index) { go.SetSiblingIndex(index); }
int SceneObjectExtensionMethods::GetChildIndex(const GameObject& go) { return go.SiblingIndex(); }

// Without a renderer there is no box to pick from, so the point is ignored and all three choices
// give the same position.
Vec3 SceneObjectExtensionMethods::GetPosition(const GameObject& go, BoundsPoint point) {
  const auto* renderer = go.GetComponent<Engine::Renderer>();
  if (!renderer) return PlacePosition(go);
  const Engine::Bounds bounds = renderer->GetBounds();
  switch (point) {
    case BoundsPoint::LowerLeft:
      return bounds.Min();
    case BoundsPoint::UpperRight:
      return bounds.Max();
    case BoundsPoint::Center:
      break;
  }
  return bounds.center;
}

// With the lower left corner at x 3 and a wanted x of 10, the object moves by 7, whatever its size
// or pivot.
void SceneObjectExtensionMethods::SetPosition(GameObject& go, Vec3 position, BoundsPoint point) {
  MovePlaceBy(go, position - GetPosition(go, point));
}

void SceneObjectExtensionMethods::SetPosition(GameObject& go, float x, float y, float z, BoundsPoint point) {
  SetPosition(go, Vec3{x, y, z}, point);
}

float SceneObjectExtensionMethods::GetRotation(const GameObject& go) { return Engine::WorldTransform::Rotation(go); }

void SceneObjectExtensionMethods::SetRotation(GameObject& go, float degrees) {
  Engine::WorldTransform::SetRotation(go, degrees);
}

void SceneObjectExtensionMethods::SetRotation(GameObject& go, float /*x*/, float /*y*/, float z) { SetRotation(go, z); }

// Asks the RectTransform first, whereas GetPosition asks the renderer first.
Vec3 SceneObjectExtensionMethods::GetSize(const GameObject& go) {
  if (const auto* rt = go.GetComponent<Engine::RectTransform>()) return Vec3(rt->Size());
  if (const auto* renderer = go.GetComponent<Engine::Renderer>()) return renderer->GetBounds().Size();
  return {};
}

void SceneObjectExtensionMethods::SetScale(GameObject& go, float scale) { SetScale(go, Vec3{scale, scale, scale}); }

void SceneObjectExtensionMethods::SetScale(GameObject& go, float x, float y, float z) { SetScale(go, Vec3{x, y, z}); }

// Writes the local scale, so the scales of the parents still multiply into the drawn size.
void SceneObjectExtensionMethods::SetScale(GameObject& go, Vec3 scale) { go.transform.localScale = scale; }

// UI positions are in pixels and others in world units, so the result has a meaning only between
// two objects of the same kind.
float SceneObjectExtensionMethods::GetDistance(const GameObject& go, const GameObject& other) {
  return (GetPosition(go, BoundsPoint::Center) - GetPosition(other, BoundsPoint::Center)).Length();
}

// Whether there is something to hit-test, not whether it takes hits right now: copies
// that are to be dragged are made with their hit-testing switched off, and the first-frame
// check of clickables and draggables must let them through.
bool SceneObjectExtensionMethods::HasColliders(const GameObject& go) {
  // Graphics count only when the object itself is UI; physics colliders count for either kind.
  return (IsUIObject(go) && HasGraphicColliders(go)) || HasPhysicsColliders(go);
}

bool SceneObjectExtensionMethods::HasPhysicsColliders(const GameObject& go) {
  return Has2DColliders(go) || Has3DColliders(go);
}

bool SceneObjectExtensionMethods::Has2DColliders(const GameObject& go) {
  return AnyInActiveHierarchy<Engine::Collider2D>(go);
}

bool SceneObjectExtensionMethods::Has3DColliders(const GameObject& go) {
  return AnyInActiveHierarchy<Engine::BoxCollider3D>(go);
}

bool SceneObjectExtensionMethods::HasGraphicColliders(const GameObject& go) {
  return AnyInActiveHierarchy<Engine::Graphic>(go);
}

void SceneObjectExtensionMethods::EnableColliders(GameObject& go) { SetColliders(go, true); }
void SceneObjectExtensionMethods::DisableColliders(GameObject& go) { SetColliders(go, false); }

void SceneObjectExtensionMethods::CancelTweens(GameObject& go) { Engine::Tweens::Cancel(&go); }

Engine::Tween SceneObjectExtensionMethods::DelayCall(GameObject& go, double delay, std::function<void()> callback) {
  return Engine::Tweens::DelayedCall(&go, delay, std::move(callback));
}

Engine::Tween SceneObjectExtensionMethods::RepeatCall(GameObject& go, int times, double delay,
                                                      std::function<void()> callback) {
  return Engine::Tweens::RepeatCall(&go, times, delay, std::move(callback));
}

// Starts from the alpha each part already has, so an opaque object shows no change unless it is
// made transparent beforehand.
Engine::Tween SceneObjectExtensionMethods::FadeIn(GameObject& go, double time) {
  return TweenPaints(go, time, [](Engine::Color c) { return c.WithAlpha(1); });
}

// Only alpha changes: the object stays active and its colliders keep their setting after the fade.
Engine::Tween SceneObjectExtensionMethods::FadeOut(GameObject& go, double time) {
  return TweenPaints(go, time, [](Engine::Color c) { return c.WithAlpha(0); });
}

// The given colour replaces the start colour entirely, alpha included, so tinting a transparent
// part with an opaque colour also makes it visible.
Engine::Tween SceneObjectExtensionMethods::TintColor(GameObject& go, Engine::Color color, double time) {
  return TweenPaints(go, time, [color](Engine::Color) { return color; });
}

// Writes all three components on each step, so a single-axis move running on the same object at
// the same time would compete with it.
Engine::Tween SceneObjectExtensionMethods::MoveTo(GameObject& go, Vec3 target, double time) {
  Engine::Ref<GameObject> self = &go;
  return Engine::Tweens::To(
             &go, [self] { return self ? GetPosition(*self.Get()) : Vec3{}; },
             [self](Vec3 v) {
               if (GameObject* o = self.Get()) SetPosition(*o, v);
             },
             target, time)
      .SetEase(Engine::Ease::InOutCubic);
}

Engine::Tween SceneObjectExtensionMethods::MoveXTo(GameObject& go, float x, double time) {
  return MoveAxisTo(go, &Vec3::x, x, time);
}

Engine::Tween SceneObjectExtensionMethods::MoveYTo(GameObject& go, float y, double time) {
  return MoveAxisTo(go, &Vec3::y, y, time);
}

Engine::Tween SceneObjectExtensionMethods::MoveZTo(GameObject& go, float z, double time) {
  return MoveAxisTo(go, &Vec3::z, z, time);
}

// The end is fixed at the call. Two calls made at x 0 with deltas 5 and 3 aim at 5 and 3, not at
// 8.
Engine::Tween SceneObjectExtensionMethods::MoveBy(GameObject& go, Vec3 delta, double time) {
  return MoveTo(go, GetPosition(go) + delta, time);
}

Engine::Tween SceneObjectExtensionMethods::RotateTo(GameObject& go, Vec3 euler, double time) {
  // SetRotation is overloaded, so the cast is needed to pick the form that takes degrees.
  return TweenOf(go, GetRotation, static_cast<void (*)(GameObject&, float)>(SetRotation), euler.z, time);
}

// The sum is not wrapped: an angle read as 350 turned by 20 aims at 370 and keeps its direction
// instead of running back to 10.
Engine::Tween SceneObjectExtensionMethods::RotateBy(GameObject& go, Vec3 euler, double time) {
  return RotateTo(go, {0, 0, GetRotation(go) + euler.z}, time);
}

Engine::Tween SceneObjectExtensionMethods::ScaleTo(GameObject& go, float scale, double time) {
  return Engine::Tweens::ScaleLocal(&go, {scale, scale, scale}, time).SetEase(Engine::Ease::InOutCubic);
}

}  // namespace Tarnvale
