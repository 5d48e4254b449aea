#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/BoxCollider3D.h"
#include "input/ClickableObjectScript.h"
#include "input/DraggableObjectScript.h"
#include "input/DropTargetScript.h"
#include "support/UiTree.h"

namespace Tarnvale {
namespace {

using Engine::GameObject;

struct Kind {
  const char* label;
  std::function<void(GameObject*)> add;
  const char* message;  // with "%" for the object name
};

std::string MessageFor(const Kind& kind, const std::string& name) {
  std::string m = kind.message;
  return m.replace(m.find('%'), 1, name);
}

const Kind kKinds[] = {
    {"clickable", [](GameObject* o) { o->AddComponent<ClickableObjectScript>(); },
     "Clickable object <%> must have a collider."},
    {"draggable", [](GameObject* o) { o->AddComponent<DraggableObjectScript>(); },
     "Draggable object <%> must have a collider."},
    {"drop target", [](GameObject* o) { o->AddComponent<DropTargetScript>(); },
     "Drop object <%> must have a collider."},
};

// How an object can be made: whether the pointer could ever reach it.
struct Shape {
  const char* label;
  std::function<GameObject*(GameObject* canvas)> make;
  bool hitTestable;
};

const Shape kShapes[] = {
    {"UI box with an image",
     [](GameObject* c) {
       return TestSupport::MakeBox("Thing", c, {100, 100}, {50, 50});
     },
     true},
    {"UI box without a graphic",
     [](GameObject* c) {
       return TestSupport::MakeBox("Thing", c, {100, 100}, {50, 50}, false);
     },
     false},
    {"UI box whose only image takes no hits",
     [](GameObject* c) {
       auto* o = TestSupport::MakeBox("Thing", c, {100, 100}, {50, 50});
       o->GetComponent<Engine::Image>()->raycastTarget = false;
       return o;
     },
     false},
    {"UI box with an image on a child",
     [](GameObject* c) {
       auto* o = TestSupport::MakeBox("Thing", c, {100, 100}, {50, 50}, false);
       TestSupport::MakeBox("Picture", o, {25, 25}, {50, 50});
       return o;
     },
     true},
    {"world object with a 2D collider",
     [](GameObject*) {
       auto* o = GameObject::Create("Thing");
       o->AddComponent<Engine::BoxCollider2D>();
       return o;
     },
     true},
    {"world object with a 3D collider on a child",
     [](GameObject*) {
       auto* o = GameObject::Create("Thing");
       GameObject::Create("Part", o)->AddComponent<Engine::BoxCollider3D>();
       return o;
     },
     true},
    {"bare world object", [](GameObject*) { return GameObject::Create("Thing"); }, false},
};

TEST(ColliderCheckTest, AnObjectNothingOfWhichTakesHitsFailsOnItsFirstFrame) {
  for (const Kind& kind : kKinds) {
    for (const Shape& shape : kShapes) {
      SCOPED_TRACE(std::string(kind.label) + " on " + shape.label);
      Engine::Headless::Harness harness;
      GameObject* object = shape.make(TestSupport::MakeCanvas("Canvas"));
      kind.add(object);
      EXPECT_FALSE(Engine::Log::Contains(MessageFor(kind, "Thing")));  // not when created
      harness.RunFrames(1);
      EXPECT_EQ(Engine::Log::Contains(MessageFor(kind, "Thing")), !shape.hitTestable);
      harness.RunFrames(1);
      EXPECT_LE(Engine::Log::CountStartingWith(MessageFor(kind, "Thing")), 1);  // checked once
    }
  }
}

}  // namespace
}  // namespace Tarnvale
