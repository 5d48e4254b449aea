/*
 * Plays pointer gestures on a draggable block and a drop area, and checks which events follow and
 * in what order. The fixture builds the scene, subscribes both to the scripts' own events and to
 * the InputManager's, and writes them all into one list, so the order between the two levels is
 * tested too. Tests empty that list with Take() between steps. The fixture's tests run once with a
 * mouse and once with touch; a separate test drags a world object, where a collider and a depth
 * replace the image and the screen rectangle.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "input/ClickableObjectScript.h"
#include "input/DraggableObjectScript.h"
#include "input/DropTargetScript.h"
#include "input/InputManager.h"
#include "scenes/SceneBasics.h"
#include "shell/SmoothMovementScript.h"
#include "support/UiTree.h"

namespace Tarnvale {
namespace {

using Engine::GameObject;
using Engine::Vec2;
using Engine::Headless::PointerScript;
using testing::ElementsAre;
using testing::IsEmpty;

using IM = InputManager;

// Clear of both boxes: the block covers x 250 to 350 and y 250 to 350, the area x 1000 to 1400 and
// y 450 to 750.
constexpr Vec2 kEmptySpot{960, 950};

// A block that can be pressed and dragged, and a program area (with a slot drawn on it)
// that takes drops.
class DragAndDropTest : public testing::TestWithParam<PointerScript::Device> {
 protected:
  void SetUp() override {
    Engine::Scenes::Register("Board", [this] {
      Scenes::SceneBasics::BuildSceneFrame();
      GameObject* canvas = TestSupport::MakeCanvas("Canvas");
      area = TestSupport::MakeBox("Sequence", canvas, {1200, 600}, {400, 300});
      target = area->AddComponent<DropTargetScript>();
      // The slot is a child lying over the middle of the area, while the drop script sits on the
      // parent. Pointing at the slot therefore tests that a hit on a child counts for the area.
      TestSupport::MakeBox("Slot", area, {200, 150}, {100, 100});
      block = TestSupport::MakeBox("Block", canvas, {300, 300}, {100, 100});
      clickable = block->AddComponent<ClickableObjectScript>();
      block->AddComponent<SmoothMovementScript>();
      draggable = block->AddComponent<DraggableObjectScript>();
    });
    harness.LoadScene("Board");
    harness.RunFrames(1);
    // Drops the lines logged while loading, because one test compares the remaining INPUT lines as
    // a complete list.
    Engine::Log::Clear();
    Watch();
  }

  // Must run after the scene is built, since it dereferences the script pointers that the builder
  // fills in. The prefixes "own", "target" and "manager" tell which level raised an entry.
  void Watch() {
    // The inner lambda copies the name, because the parameter is gone once the outer lambda has
    // returned.
    const auto own = [this](std::string what) { return [this, what] { seen.push_back("own " + what); }; };
    subs.Add(clickable->PointerDown, own("PointerDown"));
    subs.Add(clickable->PointerUp, own("PointerUp"));
    subs.Add(clickable->Clicked, own("Clicked"));
    subs.Add(draggable->DragStarted, own("DragStarted"));
    subs.Add(draggable->DragEnded, own("DragEnded"));
    const auto targets = [this](std::string what) {
      return [this, what](GameObject* dragged) { seen.push_back("target " + what + "(" + dragged->Name() + ")"); };
    };
    subs.Add(target->Dropped, targets("Dropped"));
    subs.Add(target->DropAreaEntered, targets("DropAreaEntered"));
    subs.Add(target->DropAreaExited, targets("DropAreaExited"));
    const auto one = [this](std::string what) {
      return [this, what](GameObject* o) { seen.push_back("manager " + what + "(" + o->Name() + ")"); };
    };
    const auto two = [this](std::string what) {
      return [this, what](GameObject* d, GameObject* t) {
        seen.push_back("manager " + what + "(" + d->Name() + "," + t->Name() + ")");
      };
    };
    subs.Add(IM::ClickHandler::PointerDown, one("PointerDown"));
    subs.Add(IM::ClickHandler::PointerUp, one("PointerUp"));
    subs.Add(IM::ClickHandler::Clicked, one("Clicked"));
    subs.Add(IM::DragAndDropHandler::DragStarted, one("DragStarted"));
    subs.Add(IM::DragAndDropHandler::DragEnded, one("DragEnded"));
    subs.Add(IM::DragAndDropHandler::Dropped, two("Dropped"));
    subs.Add(IM::DragAndDropHandler::DropAreaEntered, two("DropAreaEntered"));
    subs.Add(IM::DragAndDropHandler::DropAreaExited, two("DropAreaExited"));
  }
  // Hands over the entries and leaves the list empty, so the next expectation sees only what
  // happened since this call.
  std::vector<std::string> Take() { return std::exchange(seen, {}); }
  Vec2 BlockCentre() const { return block->GetComponent<Engine::RectTransform>()->ScreenRect().Center(); }
  // For a UI object this flag decides whether the pointer can hit the image; the world test below
  // looks at the collider instead.
  bool BlockTakesHits() const { return block->GetComponent<Engine::Image>()->raycastTarget; }

  // Has to stay above pointer: members are initialised in declaration order, and pointer is
  // constructed from the harness.
  Engine::Headless::Harness harness;
  PointerScript pointer{harness, GetParam()};
  // These five pointers own nothing; the scene builder sets them, so they are null before the
  // scene has been loaded.
  GameObject* area = nullptr;
  GameObject* block = nullptr;
  DropTargetScript* target = nullptr;
  ClickableObjectScript* clickable = nullptr;
  DraggableObjectScript* draggable = nullptr;
  std::vector<std::string> seen;
  // Declared after seen and so destroyed before it, while the list that the callbacks write to
  // still exists.
  Engine::Subscriptions subs;
};

TEST_P(DragAndDropTest, ADragEndingOnTheTargetDropsBeforeTheDragEndsAndClicksNothing) {
  pointer.Press("Block");
  EXPECT_THAT(Take(), ElementsAre("own PointerDown", "manager PointerDown(Block)"));

  pointer.MoveToPoint({320, 300});  // past the drag threshold
  EXPECT_THAT(Take(), ElementsAre("own DragStarted", "manager DragStarted(Block)"));
  EXPECT_TRUE(draggable->IsDragging());
  // The block follows the pointer, so if it kept taking hits it would cover the area beneath and
  // the drop could not find its target.
  EXPECT_FALSE(BlockTakesHits());

  pointer.MoveTo("Slot");  // over the area's slot: the area is entered once
  EXPECT_THAT(Take(), ElementsAre("target DropAreaEntered(Block)", "manager DropAreaEntered(Block,Sequence)"));

  pointer.Release();
  // The match is exact, so a Clicked from either level would fail it. The release is reported
  // first, then the drop, then the end of the drag, with the script's event ahead of the manager's
  // each time.
  EXPECT_THAT(Take(), ElementsAre("own PointerUp", "manager PointerUp(Block)", "target Dropped(Block)",
                                  "manager Dropped(Block,Sequence)", "own DragEnded", "manager DragEnded(Block)"));
  EXPECT_FALSE(draggable->IsDragging());
  EXPECT_TRUE(BlockTakesHits());
  harness.RunFrames(3);
  EXPECT_THAT(Take(), IsEmpty());  // a lifted finger's exits carry no dragged object

  // Other log lines are ignored. The four kept here pair up with the manager's start, enter, drop
  // and end events; presses and releases add no line of their own.
  std::vector<std::string> inputLines;
  for (const auto& line : Engine::Log::Lines())
    if (line.starts_with("INPUT: ")) inputLines.push_back(line);
  EXPECT_THAT(inputLines, ElementsAre("INPUT: start dragging <Block> object.",
                                      "INPUT: draggable <Block> object enters in <Sequence> drop area.",
                                      "INPUT: draggable <Block> drops on <Sequence> object.",
                                      "INPUT: stop dragging <Block> object."));
}

TEST_P(DragAndDropTest, ADragReleasedOverEmptySpaceDropsNothingButStillEnds) {
  // Nothing at the release point takes drops, so the list goes straight from PointerUp to
  // DragEnded.
  pointer.DragPoints({PointerScript::ScreenCentreOf("Block"), kEmptySpot});
  EXPECT_THAT(Take(), ElementsAre("own PointerDown", "manager PointerDown(Block)", "own DragStarted",
                                  "manager DragStarted(Block)", "own PointerUp", "manager PointerUp(Block)",
                                  "own DragEnded", "manager DragEnded(Block)"));
}

TEST_P(DragAndDropTest, ADragAcrossTheTargetEntersAndExitsItWithTheDraggedObject) {
  // Both centres are worked out before the drag begins, as arguments of the call, so the block's
  // later movement cannot shift them.
  pointer.DragPoints({PointerScript::ScreenCentreOf("Block"), PointerScript::ScreenCentreOf("Sequence"), kEmptySpot});
  std::vector<std::string> targetEvents;
  for (const auto& s : Take())
    if (s.find("DropArea") != std::string::npos || s.find("Dropped") != std::string::npos) targetEvents.push_back(s);
  EXPECT_THAT(targetEvents, ElementsAre("target DropAreaEntered(Block)", "manager DropAreaEntered(Block,Sequence)",
                                        "target DropAreaExited(Block)", "manager DropAreaExited(Block,Sequence)"));
}

TEST_P(DragAndDropTest, ThePointerOverTheTargetWithoutADragRaisesNothing) {
  // Pressed on nothing draggable, then moved over the target and released there.
  pointer.PressAt(kEmptySpot);
  // Goes over the area, onto its slot, off and back again, so both entering and leaving are tried
  // with no dragged object.
  pointer.MoveTo("Sequence");
  pointer.MoveTo("Slot");
  pointer.MoveToPoint(kEmptySpot);
  pointer.MoveTo("Sequence");
  pointer.Release();
  if (GetParam() == PointerScript::Device::Mouse) {  // a mouse also hovers unpressed
    pointer.MoveToPoint(kEmptySpot);
    pointer.MoveTo("Sequence");
  }
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_P(DragAndDropTest, TheDraggedBlockGlidesAfterThePointer) {
  pointer.Press("Block");
  // The first move starts the drag and the second gives the glide a new target, which is the one
  // checked below.
  pointer.MoveToPoint({400, 300});
  pointer.MoveToPoint({800, 500});
  EXPECT_EQ(draggable->SmoothMovement()->TargetPosition(), (Engine::Vec3{800, 500, 0}));
  // Sampled right after the move: the target is already at 800, while the block must be strictly
  // between 300 and 800.
  const Vec2 early = BlockCentre();
  EXPECT_GT(early.x, 300);
  EXPECT_LT(early.x, 800);  // on its way, not there at once
  // Long enough for the glide to come within a pixel of its target while the pointer is still held
  // down.
  harness.RunSeconds(1);
  EXPECT_NEAR(BlockCentre().x, 800, 1);
  EXPECT_NEAR(BlockCentre().y, 500, 1);
  pointer.Release();
}

TEST_P(DragAndDropTest, WithTouchDisabledNothingCanBeDragged) {
  IM::DisableTouch();
  pointer.Drag("Block", "Sequence");
  // An empty list also rules out PointerDown, so with touch disabled the press itself is not
  // reported, not merely the drag.
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_NEAR(BlockCentre().x, 300, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Devices, DragAndDropTest,
                         testing::Values(PointerScript::Device::Mouse, PointerScript::Device::Touch),
                         [](const testing::TestParamInfo<PointerScript::Device>& p) {
                           // Becomes the suffix of each test's name, so it must be unique for each
                           // device and hold only letters, digits or underscores.
                           return std::string(PointerScript::DeviceName(p.param));
                         });

// A draggable world object glides on its own depth and lets the pointer through while dragged.
TEST(WorldDraggableTest, AWorldObjectFollowsThePointerOnItsOwnDepth) {
  Engine::Headless::Harness harness;
  Engine::Scenes::Register("World", [] { Scenes::SceneBasics::BuildSceneFrame(); });
  harness.LoadScene("World");
  // Created after the scene has loaded, so the single frame run below is the one in which its
  // scripts are set up.
  GameObject* stone = GameObject::Create("Stone");
  stone->transform.localPosition = {0, 0, 5};
  auto* collider = stone->AddComponent<Engine::BoxCollider2D>();
  stone->AddComponent<SmoothMovementScript>();
  auto* draggable = stone->AddComponent<DraggableObjectScript>();
  harness.RunFrames(1);

  const Engine::Camera* camera = Engine::Camera::Main();
  // Turns a world point into the pixel to point at, so the test does not depend on the camera's
  // position or size.
  const auto screenOf = [camera](Engine::Vec3 world) { return camera->WorldToScreenPoint(world).XY(); };
  PointerScript pointer(harness);
  pointer.PressAt(screenOf({0, 0, 5}));
  pointer.MoveToPoint(screenOf({1, 0, 5}));
  // The press landed on the stone's centre, so pointing at world (2, 1) should make the glide aim
  // there with no offset.
  pointer.MoveToPoint(screenOf({2, 1, 5}));
  EXPECT_TRUE(draggable->IsDragging());
  // The world counterpart of the image flag: the collider is off during the drag and must be on
  // again after the release.
  EXPECT_FALSE(collider->Enabled());
  const Engine::Vec3 aim = draggable->SmoothMovement()->TargetPosition();
  EXPECT_NEAR(aim.x, 2, 1e-3);
  EXPECT_NEAR(aim.y, 1, 1e-3);
  // Compared exactly, because the depth must be kept as it was. The x and y values have been
  // projected to the screen, so they get a tolerance.
  EXPECT_EQ(aim.z, 5);
  harness.RunSeconds(1);
  pointer.Release();
  EXPECT_TRUE(collider->Enabled());
  EXPECT_NEAR(stone->transform.localPosition.x, 2, 1e-2);
  EXPECT_NEAR(stone->transform.localPosition.y, 1, 1e-2);
  EXPECT_EQ(stone->transform.localPosition.z, 5);
}

}  // namespace
}  // namespace Tarnvale
