#include "shell/SceneObjectExtensionMethods.h"

#include <stdexcept>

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

void SetActiveOfChildren(GameObject& go, bool active) {
  for (GameObject* child : SceneObjectExtensionMethods::GetChildren(go)) child->SetActive(active);
}

void SetRenderersInHierarchy(GameObject& go, bool on) {
  go.ForEachInHierarchy([on](GameObject& o) {
    for (Engine::Renderer* r : o.GetComponents<Engine::Renderer>()) r->SetEnabled(on);
  });
}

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

void MovePlaceBy(GameObject& go, Vec3 delta) {
  if (auto* rt = go.GetComponent<Engine::RectTransform>()) {
    rt->SetScreenPosition(rt->ScreenPosition() + delta.XY());
    return;
  }
  Engine::WorldTransform::SetPosition(go, go.WorldPosition() + delta);
}

template <class T, class Pred>
bool AnyInActiveHierarchy(const GameObject& go, Pred pred) {
  for (const T* c : go.GetComponentsInChildren<T>())
    if (pred(*c)) return true;
  return false;
}

void SetColliders(GameObject& go, bool on) {
  if (SceneObjectExtensionMethods::IsUIObject(go)) {
    for (Engine::Graphic* g : go.GetComponentsInChildren<Engine::Graphic>(true)) g->raycastTarget = on;
    return;
  }
  for (Engine::Collider2D* c : go.GetComponentsInChildren<Engine::Collider2D>(true)) c->SetEnabled(on);
  for (Engine::BoxCollider3D* c : go.GetComponentsInChildren<Engine::BoxCollider3D>(true)) c->SetEnabled(on);
}

}  // namespace

bool SceneObjectExtensionMethods::IsUIObject(const GameObject& go) {
  return go.GetComponent<Engine::RectTransform>() != nullptr;
}

bool SceneObjectExtensionMethods::HasRenderer(const GameObject& go) {
  return go.GetComponent<Engine::Renderer>() != nullptr;
}

void SceneObjectExtensionMethods::Enable(GameObject& go) { go.SetActive(true); }
void SceneObjectExtensionMethods::Disable(GameObject& go) { go.SetActive(false); }
void SceneObjectExtensionMethods::EnableChildren(GameObject& go) { SetActiveOfChildren(go, true); }
void SceneObjectExtensionMethods::DisableChildren(GameObject& go) { SetActiveOfChildren(go, false); }

void SceneObjectExtensionMethods::Show(GameObject& go) { SetRenderersInHierarchy(go, true); }
void SceneObjectExtensionMethods::Hide(GameObject& go) { SetRenderersInHierarchy(go, false); }

void SceneObjectExtensionMethods::ShowChildren(GameObject& go) {
  for (GameObject* child : GetChildren(go)) Show(*child);
}

void SceneObjectExtensionMethods::HideChildren(GameObject& go) {
  for (GameObject* child : GetChildren(go)) Hide(*child);
}

bool SceneObjectExtensionMethods::HasChildren(const GameObject& go) { return go.ChildCount() > 0; }

std::vector<GameObject*> SceneObjectExtensionMethods::GetChildren(const GameObject& go) {
  std::vector<GameObject*> children;
  children.reserve(static_cast<std::size_t>(go.ChildCount()));
  for (int i = 0; i < go.ChildCount(); ++i) children.push_back(go.Child(i));
  return children;
}

std::vector<GameObject*> SceneObjectExtensionMethods::GetChildrenDeep(const GameObject& go) {
  std::vector<GameObject*> all = GetChildren(go);
  const std::size_t direct = all.size();
  for (std::size_t i = 0; i < direct; ++i) {
    const std::vector<GameObject*> deeper = GetChildrenDeep(*all[i]);
    all.insert(all.end(), deeper.begin(), deeper.end());
  }
  return all;
}

GameObject* SceneObjectExtensionMethods::GetChild(const GameObject& go, const std::string& name) {
  GameObject* found = nullptr;
  const GameObject* parent = &go;
  for (std::size_t begin = 0;;) {
    const std::size_t end = name.find('/', begin);
    found = DirectChild(*parent, name.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    if (!found || end == std::string::npos) break;
    parent = found;
    begin = end + 1;
  }
  if (!found) throw std::runtime_error(name + " is not a child of " + go.Name());
  return found;
}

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
  const Vec3 position = go.WorldPosition();
  const float rotation = Engine::WorldTransform::Rotation(go);
  const Vec3 scale = go.WorldScale();
  go.SetParent(parent);
  const Vec3 parentScale = parent ? parent->WorldScale() : Vec3{1, 1, 1};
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

Vec3 SceneObjectExtensionMethods::GetSize(const GameObject& go) {
  if (const auto* rt = go.GetComponent<Engine::RectTransform>()) return Vec3(rt->Size());
  if (const auto* renderer = go.GetComponent<Engine::Renderer>()) return renderer->GetBounds().Size();
  return {};
}

void SceneObjectExtensionMethods::SetScale(GameObject& go, float scale) { SetScale(go, Vec3{scale, scale, scale}); }

void SceneObjectExtensionMethods::SetScale(GameObject& go, float x, float y, float z) { SetScale(go, Vec3{x, y, z}); }

void SceneObjectExtensionMethods::SetScale(GameObject& go, Vec3 scale) { go.transform.localScale = scale; }

float SceneObjectExtensionMethods::GetDistance(const GameObject& go, const GameObject& other) {
  return (GetPosition(go, BoundsPoint::Center) - GetPosition(other, BoundsPoint::Center)).Length();
}

bool SceneObjectExtensionMethods::HasColliders(const GameObject& go) {
  return IsUIObject(go) ? HasGraphicColliders(go) : HasPhysicsColliders(go);
}

bool SceneObjectExtensionMethods::HasPhysicsColliders(const GameObject& go) {
  return Has2DColliders(go) || Has3DColliders(go);
}

bool SceneObjectExtensionMethods::Has2DColliders(const GameObject& go) {
  return AnyInActiveHierarchy<Engine::Collider2D>(go, [](const Engine::Collider2D& c) { return c.Enabled(); });
}

bool SceneObjectExtensionMethods::Has3DColliders(const GameObject& go) {
  return AnyInActiveHierarchy<Engine::BoxCollider3D>(go, [](const Engine::BoxCollider3D& c) { return c.Enabled(); });
}

bool SceneObjectExtensionMethods::HasGraphicColliders(const GameObject& go) {
  return AnyInActiveHierarchy<Engine::Graphic>(go,
                                               [](const Engine::Graphic& g) { return g.Enabled() && g.raycastTarget; });
}

void SceneObjectExtensionMethods::EnableColliders(GameObject& go) { SetColliders(go, true); }
void SceneObjectExtensionMethods::DisableColliders(GameObject& go) { SetColliders(go, false); }

}  // namespace Tarnvale
