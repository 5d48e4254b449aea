// Where a UI object sits on its parent, said the way a scene editor says it: which point
// or edge of the parent it hangs on (its anchors), how far from there, how big, which of
// its own points is placed (the pivot) and its scale. For example:
//
//   {.anchor = Anchor::TOP_LEFT, .position = {40, -40}, .size = {160, 160}}
//       a 160 x 160 button 40 units in from the upper-left corner, on any screen shape
//   {.anchor = Anchor::STRETCH_BOTTOM, .size = {0, 200}}
//       a bar 200 units high across the whole bottom edge
//   Placement::Stretched({.left = 40, .right = 40, .top = 110, .bottom = 40})
//       the parent's rectangle less those margins
//
// Units are those of the parent's rectangle (the canvas' reference units under a canvas),
// y up.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Tarnvale::Scenes {

// The anchors: the part of the parent's rectangle, in fractions of it, that the object's
// rectangle follows. Where min and max are equal along an axis the object keeps its
// size along it; where they differ it stretches with the parent.
struct Anchors {
  Engine::Vec2 min{};
  Engine::Vec2 max{};
};

namespace Anchor {
inline constexpr Anchors CENTRE{{0.5f, 0.5f}, {0.5f, 0.5f}};
inline constexpr Anchors TOP{{0.5f, 1}, {0.5f, 1}};
inline constexpr Anchors BOTTOM{{0.5f, 0}, {0.5f, 0}};
inline constexpr Anchors LEFT{{0, 0.5f}, {0, 0.5f}};
inline constexpr Anchors RIGHT{{1, 0.5f}, {1, 0.5f}};
inline constexpr Anchors TOP_LEFT{{0, 1}, {0, 1}};
inline constexpr Anchors TOP_RIGHT{{1, 1}, {1, 1}};
inline constexpr Anchors BOTTOM_LEFT{{0, 0}, {0, 0}};
inline constexpr Anchors BOTTOM_RIGHT{{1, 0}, {1, 0}};
// Across the whole parent, and along one of its edges (the bars).
inline constexpr Anchors STRETCH{{0, 0}, {1, 1}};
inline constexpr Anchors STRETCH_TOP{{0, 1}, {1, 1}};
inline constexpr Anchors STRETCH_BOTTOM{{0, 0}, {1, 0}};
inline constexpr Anchors STRETCH_LEFT{{0, 0}, {0, 1}};
inline constexpr Anchors STRETCH_RIGHT{{1, 0}, {1, 1}};
// Across the parent's width at its middle height: a bar that spans any screen's width.
inline constexpr Anchors STRETCH_ACROSS{{0, 0.5f}, {1, 0.5f}};
}  // namespace Anchor

// Distances of a rectangle's edges inside its parent's.
struct Insets {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

struct Placement {
  Anchors anchor = Anchor::CENTRE;
  // From the anchor point to the pivot.
  Engine::Vec2 position{};
  // The size; along a stretched axis, what is added to the parent's extent (0: just as
  // long as the parent, negative: shorter).
  Engine::Vec2 size{};
  // The point of the object's own rectangle that `position` places, in fractions of it.
  // Without one: the anchor point along a fixed axis, the middle along a stretched one,
  // so that a corner button is placed by its corner and a bar by its outer edge.
  std::optional<Engine::Vec2> pivot{};
  // Grows or shrinks the object and its children about the pivot.
  float scale = 1;

  // Stretched over the whole parent, each edge `insets` inside the parent's.
  static Placement Stretched(Insets insets = {});

  Engine::Vec2 Pivot() const;
};

// Places `object` (giving it a RectTransform unless it has one) and returns its rectangle.
Engine::RectTransform* Place(Engine::GameObject* object, const Placement& at);
// A new placed object with nothing to draw: a group of others, or the holder of a
// component that brings its own looks.
Engine::GameObject* AddRect(Engine::GameObject* parent, const std::string& name, const Placement& at);

}  // namespace Tarnvale::Scenes
