/*
 * Checks when the clickable, draggable and drop-target scripts report an object that has nothing
 * for the pointer to hit. The first test crosses the scripts in kKinds with the objects in kShapes
 * and reads the engine log before and after the first frame. The second builds a draggable whose
 * hit-testing is off from the start, turns it back on and drags it with a scripted pointer. The
 * first test judges by log text alone, so the messages in kKinds must match the scripts' wording
 * exactly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/BoxCollider3D.h"
#include "input/ClickableObjectScript.h"
#include "input/DraggableObjectScript.h"
#include "input/DropTargetScript.h"
#include "scenes/SceneBasics.h"
#include "shell/SceneObjectExtensionMethods.h"
#include "shell/SmoothMovementScript.h"
#include "support/UiTree.h"

namespace Tarnvale {
namespace {

using Engine::GameObject;

struct Kind {
  const char* label;
  std::function<void(GameObject*)> add;
  const char* message;  // with "%" for the object name
};

// Swaps the one character '%' for the name, so "Drop object <%> must have a collider." with
// "Thing" gives "Drop object <Thing> must have a collider." A message without '%' would make
// replace throw std::out_of_range, because find then returns npos.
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
  // World shapes ignore the canvas. Whatever is made has to be called "Thing", since the test
  // looks for messages with that name.
  std::function<GameObject*(GameObject* canvas)> make;
  // False means the message is expected. Hit-testing that is merely switched off still counts as
  // true, because it can be switched on again.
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
    // Copies that are to be dragged later are made with their hit-testing switched off.
    {"UI box whose hit-testing is switched off",
     [](GameObject* c) {
       auto* o = TestSupport::MakeBox("Thing", c, {100, 100}, {50, 50});
       TestSupport::MakeBox("Picture", o, {25, 25}, {50, 50});
       // Switched off only after the child exists, so both images are in place when the call is
       // made.
       SceneObjectExtensionMethods::DisableColliders(*o);
       return o;
     },
     true},
    {"UI box with only a 2D collider",
     [](GameObject* c) {
       auto* o = TestSupport::MakeBox("Thing", c, {100, 100}, {50, 50}, false);
       o->AddComponent<Engine::BoxCollider2D>();
       return o;
     },
     true},
    {"UI box whose only image is on an inactive child",
     [](GameObject* c) {
       auto* o = TestSupport::MakeBox("Thing", c, {100, 100}, {50, 50}, false);
       // An inactive child does not count, unlike a graphic or collider that is only switched off:
       // this shape is expected to fail.
       TestSupport::MakeBox("Picture", o, {25, 25}, {50, 50})->SetActive(false);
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
    {"world object whose colliders are switched off",
     [](GameObject*) {
       auto* o = GameObject::Create("Thing");
       o->AddComponent<Engine::BoxCollider2D>();
       // A 2D collider on the root and a 3D one on a child, so that both sorts are present when
       // they are switched off.
       GameObject::Create("Part", o)->AddComponent<Engine::BoxCollider3D>();
       SceneObjectExtensionMethods::DisableColliders(*o);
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
      // Each pair gets its own harness. All shapes share one name, so a message left over from an
      // earlier pair would look just like a new one.
      Engine::Headless::Harness harness;
      GameObject* object = shape.make(TestSupport::MakeCanvas("Canvas"));
      kind.add(object);
      EXPECT_FALSE(Engine::Log::Contains(MessageFor(kind, "Thing")));  // not when created
      harness.RunFrames(1);
      // Tests both directions at once: the message must appear for a shape that cannot be hit and
      // must be absent for one that can.
      EXPECT_EQ(Engine::Log::Contains(MessageFor(kind, "Thing")), !shape.hitTestable);
      harness.RunFrames(1);
      // At most one, not exactly one, because shapes that pass the check log nothing.
      EXPECT_LE(Engine::Log::CountStartingWith(MessageFor(kind, "Thing")), 1);  // checked once
    }
  }
}

// The check is the first step of a draggable's set-up: one that failed it would never
// take its glide, and the first drag after its hit-testing came back would find none.
TEST(ColliderCheckTest, ADraggableSwitchedOffBeforeItsFirstFrameIsSetUpAndDragsLater) {
  Engine::Headless::Harness harness;
  // Null until the scene builder runs; the lambda fills it in by reference.
  DraggableObjectScript* draggable = nullptr;
  Engine::Scenes::Register("Palette", [&] {
    Scenes::SceneBasics::BuildSceneFrame();
    GameObject* copy = TestSupport::MakeBox("Copy", TestSupport::MakeCanvas("Canvas"), {300, 300}, {100, 100});
    copy->AddComponent<SmoothMovementScript>();
    draggable = copy->AddComponent<DraggableObjectScript>();
    // Done inside the builder, so hit-testing is already off when the first frame sets the script
    // up.
    SceneObjectExtensionMethods::DisableColliders(*copy);
  });
  harness.LoadScene("Palette");
  harness.RunFrames(1);
  EXPECT_FALSE(Engine::Log::Contains("Draggable object <Copy> must have a collider."));
  // A glide that is present shows that set-up got past the check. This is an ASSERT because the
  // pointer is dereferenced below.
  ASSERT_NE(draggable->SmoothMovement(), nullptr);

  SceneObjectExtensionMethods::EnableColliders(draggable->gameObject());
  Engine::Headless::PointerScript pointer(harness);
  pointer.Press("Copy");
  pointer.MoveToPoint({400, 300});
  pointer.MoveToPoint({800, 500});
  EXPECT_TRUE(draggable->IsDragging());
  // The glide aims at the last pointer position, with zero as its depth.
  EXPECT_EQ(draggable->SmoothMovement()->TargetPosition(), (Engine::Vec3{800, 500, 0}));
  pointer.Release();
}

}  // namespace
}  // namespace Tarnvale
