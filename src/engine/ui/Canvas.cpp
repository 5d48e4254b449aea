/*
 * Finds the canvases and graphics to draw and converts between screen and canvas units. The
 * topmost canvas of a tree decides for everything below it: its scale applies to nested canvases
 * and its sortingOrder places the whole tree. The lists are gathered afresh from the loaded scenes
 * on each call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

bool Usable(const Component& c) { return c.IsActiveAndEnabled() && !c.IsDestroyed(); }

void CollectRootCanvases(const GameObject& o, std::vector<Canvas*>& out) {
  if (!o.ActiveSelf() || o.IsDestroyed()) return;
  if (auto* canvas = o.GetComponent<Canvas>()) {
    // Canvases below this one belong to its tree, drawn or not.
    if (Usable(*canvas)) out.push_back(canvas);
    // Stops even when this canvas is unusable, so a disabled one hides its whole tree.
    return;
  }
  for (int i = 0; i < o.ChildCount(); ++i) CollectRootCanvases(*o.Child(i), out);
}

// Parents come before their children and siblings follow in child order. Nested canvases are
// walked through like any other object, without regard to their sortingOrder.
void CollectGraphics(const GameObject& o, std::vector<Graphic*>& out) {
  if (!o.ActiveSelf() || o.IsDestroyed()) return;
  for (auto* g : o.GetComponents<Graphic>())
    if (Usable(*g)) out.push_back(g);
  for (int i = 0; i < o.ChildCount(); ++i) CollectGraphics(*o.Child(i), out);
}

}  // namespace

bool Canvas::IsRootCanvas() const {
  for (const GameObject* o = gameObject().Parent(); o; o = o->Parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

float Canvas::ScaleFactor() const {
  if (!IsRootCanvas()) {
    const Canvas* root = RootOf(gameObject());
    // The recursion goes one level deep, because RootOf returns a canvas with none above it.
    return root ? root->ScaleFactor() : 1.0f;
  }
  const auto* scaler = GetComponent<CanvasScaler>();
  return scaler ? scaler->ScaleFactor() : 1.0f;
}

Vec2 Canvas::Size() const {
  // A screen 1920 wide at scale 2 is 960 canvas units wide.
  const float s = ScaleFactor();
  return {static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint) const { return screenPoint / ScaleFactor(); }

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) const { return canvasPoint * ScaleFactor(); }

Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* root = nullptr;
  for (const GameObject* o = &object; o; o = o->Parent())
    if (auto* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
  std::vector<Canvas*> canvases;
  for (Scene* scene : Scenes::LoadedScenes())
    for (GameObject* root : scene->RootObjects()) CollectRootCanvases(*root, canvases);
  // Stable, so canvases of equal sortingOrder keep their scene and hierarchy order.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() {
  std::vector<Graphic*> graphics;
  for (Canvas* canvas : RootCanvasesInDrawOrder()) CollectGraphics(canvas->gameObject(), graphics);
  return graphics;
}

}  // namespace Engine
