/*
 * Walks the active roots of the loaded scenes and pairs each graphic that takes hits with the
 * nearest listener at or above it. Graphics with no listener, or with too little left after
 * clipping to the screen, drop out. The targets hold copies, not pointers into the scene.
 */
#include "app/monkey/ScreenTargets.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Tarnvale::Monkey {
namespace {

template <class Handler>
bool Handles(const Engine::GameObject& object) {
  // A disabled handler does not count, so the search goes on to the parent.
  for (const auto& component : object.Components())
    if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return true;
  return false;
}

// The nearest object from `object` up that takes presses or clicks, as the event system
// finds the receiver of a hit.
const Engine::GameObject* Listener(const Engine::GameObject& object) {
  for (const Engine::GameObject* o = &object; o; o = o->Parent())
    if (Handles<Engine::PointerDownHandler>(*o) || Handles<Engine::PointerClickHandler>(*o) ||
        Handles<Engine::BeginDragHandler>(*o) || Handles<Engine::DropHandler>(*o))
      return o;
  return nullptr;
}

// Climbs to the root and does not stop at the listener.
bool AnyUp(const Engine::GameObject& object, bool (*test)(const Engine::GameObject&)) {
  for (const Engine::GameObject* o = &object; o; o = o->Parent())
    if (test(*o)) return true;
  return false;
}

// The part of `rect` on the screen; none when nothing of it is.
bool ClipToScreen(Engine::Rect& rect) {
  const float width = static_cast<float>(Engine::Screen::Width());
  const float height = static_cast<float>(Engine::Screen::Height());
  const float left = std::max(rect.x, 0.0f), bottom = std::max(rect.y, 0.0f);
  const float right = std::min(rect.x + rect.width, width), top = std::min(rect.y + rect.height, height);
  // Less than one pixel either way counts as off the screen, and `rect` then stays as it was. On a
  // screen 100 wide, x = -30 with width 50 becomes x = 0 with width 20.
  if (right - left < 1 || top - bottom < 1) return false;
  rect = {left, bottom, right - left, top - bottom};
  return true;
}

}  // namespace

std::vector<ScreenTarget> ScreenTargets::Collect() {
  std::vector<ScreenTarget> targets;
  for (Engine::Scene* scene : Engine::Scenes::LoadedScenes()) {
    for (int i = 0; i < scene->RootCount(); ++i) {
      Engine::GameObject* root = scene->Root(i);
      if (!root->ActiveInHierarchy()) continue;
      for (const Engine::Graphic* graphic : root->GetComponentsInChildren<Engine::Graphic>()) {
        if (!graphic->TakesHits()) continue;
        const Engine::GameObject* listener = Listener(graphic->gameObject());
        const Engine::RectTransform* rt = graphic->GetRectTransform();
        if (!listener || !rt) continue;
        // The name is the listener's but the rectangle is the graphic's, so a listener with
        // several graphics gives several targets of the same name.
        ScreenTarget target{listener->Name(), rt->ScreenRect()};
        if (!ClipToScreen(target.rect)) continue;
        // A button inside a draggable parent is draggable too, even when the button itself is the
        // listener.
        target.draggable = AnyUp(graphic->gameObject(), &Handles<Engine::BeginDragHandler>);
        target.dropTarget = AnyUp(graphic->gameObject(), &Handles<Engine::DropHandler>);
        targets.push_back(std::move(target));
      }
    }
  }
  return targets;
}

}  // namespace Tarnvale::Monkey
