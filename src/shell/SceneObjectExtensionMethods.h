// Operations on scene objects that every component of the app leans on: what an object
// is (UI, drawn, with a component of some kind), switching it and its children on and
// off or in and out of view, walking and rearranging the hierarchy, placing it by a
// point of its drawn bounds, switching what takes pointer hits on it, and tweens bound
// to it.
//
// Positions: a UI object's position is its pivot on the screen (pixels, z 0); any other
// object's is its world position. An object with a renderer is placed by its bounds.
// Rotations are turns about the view axis in degrees; of Euler angles only z counts.
//
// Tweens are bound to the object (destroying it ends them) and start from the values the
// object has when they begin. Fades and tints reach the object and every descendant:
// UI graphics (images, texts, figures) through their colour, other objects through their
// renderers; they ease out (cubic), moves, turns and scaling ease in and out (cubic).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Tarnvale {

class SceneObjectExtensionMethods {
 public:
  // A point of an object's drawn bounding box.
  enum class BoundsPoint { LowerLeft = 0, Center = 1, UpperRight = 2 };

  // Kind.
  static bool IsUIObject(const Engine::GameObject& go);
  static bool HasRenderer(const Engine::GameObject& go);
  template <class T>
  static bool HasComponent(const Engine::GameObject& go) {
    return go.GetComponent<T>() != nullptr;
  }

  // Activity: the object, or each direct child, active or inactive.
  static void Enable(Engine::GameObject& go);
  static void Disable(Engine::GameObject& go);
  static void EnableChildren(Engine::GameObject& go);
  static void DisableChildren(Engine::GameObject& go);

  // Visibility: every renderer of the object and of all its descendants on or off; the
  // children forms do that for each direct child.
  static void Show(Engine::GameObject& go);
  static void Hide(Engine::GameObject& go);
  static void ShowChildren(Engine::GameObject& go);
  static void HideChildren(Engine::GameObject& go);

  // Hierarchy.
  static bool HasChildren(const Engine::GameObject& go);
  static std::vector<Engine::GameObject*> GetChildren(const Engine::GameObject& go);
  // The direct children, then the deep descendants of each child in turn.
  static std::vector<Engine::GameObject*> GetChildrenDeep(const Engine::GameObject& go);
  // The child with this name, or at this path of names joined by '/'; throws
  // std::runtime_error "<name> is not a child of <object name>" when there is none.
  static Engine::GameObject* GetChild(const Engine::GameObject& go, const std::string& name);
  // The first of GetChildrenDeep with this name; throws "No <name> object found.".
  static Engine::GameObject* GetChildDeep(const Engine::GameObject& go, const std::string& name);
  // Re-parenting keeps the object where it is on the screen or in the world.
  static void AddChild(Engine::GameObject& go, Engine::GameObject& child);
  static Engine::GameObject* GetParent(const Engine::GameObject& go);
  static void SetParent(Engine::GameObject& go, Engine::GameObject* parent);
  static void SetAsLastChild(Engine::GameObject& go);
  static void SetAsTheFirstChild(Engine::GameObject& go);
  static void SetChildIndex(Engine::GameObject& go, int index);
  static int GetChildIndex(const Engine::GameObject& go);

  // Placement.
  static Engine::Vec3 GetPosition(const Engine::GameObject& go, BoundsPoint point = BoundsPoint::Center);
  // Moves the object so that the chosen point lands on `position`.
  static void SetPosition(Engine::GameObject& go, Engine::Vec3 position, BoundsPoint point = BoundsPoint::Center);
  static void SetPosition(Engine::GameObject& go, float x, float y, float z, BoundsPoint point = BoundsPoint::Center);
  static float GetRotation(const Engine::GameObject& go);
  static void SetRotation(Engine::GameObject& go, float degrees);
  static void SetRotation(Engine::GameObject& go, float x, float y, float z);
  // The UI rectangle's width and height (depth 0), else the renderer bounds' size, else 0.
  static Engine::Vec3 GetSize(const Engine::GameObject& go);
  static void SetScale(Engine::GameObject& go, float scale);
  static void SetScale(Engine::GameObject& go, float x, float y, float z);
  static void SetScale(Engine::GameObject& go, Engine::Vec3 scale);
  // Between the two centres.
  static float GetDistance(const Engine::GameObject& go, const Engine::GameObject& other);

  // Colliders. A UI object takes pointer hits through the graphics on it and its children
  // that are raycast targets; any other object through the enabled 2D or 3D colliders on
  // it and its children. The queries ask what there is, switched on or off: graphics,
  // 2D colliders, 3D colliders on the object and its active children (inactive children
  // count for nothing). HasColliders: a UI object with a graphic, or any object with a 2D
  // or a 3D collider.
  static bool HasColliders(const Engine::GameObject& go);
  static bool HasPhysicsColliders(const Engine::GameObject& go);
  static bool Has2DColliders(const Engine::GameObject& go);
  static bool Has3DColliders(const Engine::GameObject& go);
  static bool HasGraphicColliders(const Engine::GameObject& go);
  // Switch those raycast targets or colliders, inactive children's included, on or off.
  static void EnableColliders(Engine::GameObject& go);
  static void DisableColliders(Engine::GameObject& go);

  // Tweens.
  static void CancelTweens(Engine::GameObject& go);
  static Engine::Tween DelayCall(Engine::GameObject& go, double delay, std::function<void()> callback);
  // The callback `times` times, `delay` apart (the first after one delay).
  static Engine::Tween RepeatCall(Engine::GameObject& go, int times, double delay, std::function<void()> callback);
  static Engine::Tween FadeIn(Engine::GameObject& go, double time);
  static Engine::Tween FadeOut(Engine::GameObject& go, double time);
  static Engine::Tween TintColor(Engine::GameObject& go, Engine::Color color, double time);
  // The object's centre to the target; the single-axis forms leave the other two alone,
  // the By form goes to the centre it has now plus `delta`.
  static Engine::Tween MoveTo(Engine::GameObject& go, Engine::Vec3 target, double time);
  static Engine::Tween MoveXTo(Engine::GameObject& go, float x, double time);
  static Engine::Tween MoveYTo(Engine::GameObject& go, float y, double time);
  static Engine::Tween MoveZTo(Engine::GameObject& go, float z, double time);
  static Engine::Tween MoveBy(Engine::GameObject& go, Engine::Vec3 delta, double time);
  // To the z angle as given (no wrapping), or by adding to the angle it has now.
  static Engine::Tween RotateTo(Engine::GameObject& go, Engine::Vec3 euler, double time);
  static Engine::Tween RotateBy(Engine::GameObject& go, Engine::Vec3 euler, double time);
  static Engine::Tween ScaleTo(Engine::GameObject& go, float scale, double time);
};

}  // namespace Tarnvale
