#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/backend/headless/PointerScript.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputFeed.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/CanvasGroup.h"
#include "support/Recorder.h"
#include "support/UiTree.h"

namespace {

using Engine::GameObject;
using Engine::PointerEventData;
using Engine::Vec2;
using Engine::Headless::PointerScript;
using testing::ElementsAre;
using testing::IsEmpty;
using TestSupport::CallLog;

// Writes "<object>.<notification>", with the dragged object in brackets where the
// notification carries one ("-" for none).
class Logging {
 public:
  explicit Logging(CallLog& log) : log_(log) {}

 protected:
  void Note(const Engine::Component& self, const char* what, const PointerEventData& e, bool withDragged = false) {
    std::string entry = self.Name() + "." + what;
    if (withDragged) entry += "(" + (e.pointerDrag ? e.pointerDrag.Get()->Name() : std::string("-")) + ")";
    log_.Add(entry);
  }

 private:
  CallLog& log_;
};

// Like a button: press, release, click.
class Clickable : public Engine::Component,
                  protected Logging,
                  public Engine::PointerDownHandler,
                  public Engine::PointerUpHandler,
                  public Engine::PointerClickHandler {
 public:
  explicit Clickable(CallLog& log) : Logging(log) {}
  void OnPointerDown(PointerEventData& e) override { Note(*this, "Down", e); }
  void OnPointerUp(PointerEventData& e) override { Note(*this, "Up", e); }
  void OnPointerClick(PointerEventData& e) override { Note(*this, "Click", e); }
};

// Like a program block: clickable and draggable; it stops taking hits while dragged so
// that what lies beneath can take the drop.
class Draggable : public Clickable,
                  public Engine::BeginDragHandler,
                  public Engine::DragHandler,
                  public Engine::EndDragHandler {
 public:
  using Clickable::Clickable;
  void OnBeginDrag(PointerEventData& e) override {
    Note(*this, "BeginDrag", e);
    SetHitTesting(false);
  }
  void OnDrag(PointerEventData& e) override { Note(*this, "Drag", e); }
  void OnEndDrag(PointerEventData& e) override {
    Note(*this, "EndDrag", e);
    SetHitTesting(true);
  }

 private:
  void SetHitTesting(bool on) {
    for (auto* g : gameObject().GetComponentsInChildren<Engine::Graphic>()) g->raycastTarget = on;
  }
};

// Like a drop area: drop, enter, exit.
class DropTarget : public Engine::Component,
                   protected Logging,
                   public Engine::DropHandler,
                   public Engine::PointerEnterHandler,
                   public Engine::PointerExitHandler {
 public:
  explicit DropTarget(CallLog& log) : Logging(log) {}
  void OnDrop(PointerEventData& e) override { Note(*this, "Drop", e, true); }
  void OnPointerEnter(PointerEventData& e) override { Note(*this, "Enter", e, true); }
  void OnPointerExit(PointerEventData& e) override { Note(*this, "Exit", e, true); }
};

// Consecutive repeats (the drag of every move) count once.
std::vector<std::string> Collapsed(std::vector<std::string> calls) {
  calls.erase(std::unique(calls.begin(), calls.end()), calls.end());
  return calls;
}

std::vector<std::string> Only(const std::vector<std::string>& calls, const std::string& part) {
  std::vector<std::string> out;
  for (const auto& c : calls)
    if (c.find(part) != std::string::npos) out.push_back(c);
  return out;
}

// A canvas with a program area (drop target) holding a slot (drop target), a block
// (draggable) and two buttons; empty space on the right.
class PointerEventsTest : public testing::TestWithParam<PointerScript::Device> {
 protected:
  template <class T>
  GameObject* Add(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size) {
    GameObject* o = TestSupport::MakeBox(name, parent, centre, size);
    o->AddComponent<T>(log);
    return o;
  }

  bool IsTouch() const { return GetParam() == PointerScript::Device::Touch; }

  Engine::Headless::Harness harness;
  PointerScript pointer{harness, GetParam()};
  CallLog log;
  GameObject* canvas = TestSupport::MakeCanvas("Canvas");
  GameObject* area = Add<DropTarget>("Area", canvas, {400, 500}, {600, 400});
  GameObject* slot = Add<DropTarget>("Slot", area, {150, 200}, {100, 100});
  GameObject* block = Add<Draggable>("Block", canvas, {1000, 200}, {100, 100});
  GameObject* button = Add<Clickable>("Button", canvas, {1400, 200}, {100, 100});
  GameObject* other = Add<Clickable>("Other", canvas, {1600, 200}, {100, 100});
  const Vec2 empty{1700, 900};
};

TEST_P(PointerEventsTest, ATapIsDownUpClickAndAReleaseElsewhereIsNoClick) {
  pointer.Tap("Button");
  EXPECT_THAT(log.calls, ElementsAre("Button.Down", "Button.Up", "Button.Click"));
  log.Clear();

  pointer.Press("Button");
  pointer.MoveTo("Other");
  pointer.Release();
  EXPECT_THAT(log.calls, ElementsAre("Button.Down", "Button.Up"));
}

TEST_P(PointerEventsTest, ADragEndingOnATargetDropsBeforeItEnds) {
  pointer.Drag("Block", "Slot", 10);
  const std::vector<std::string> expected{"Block.Down",       "Block.BeginDrag",   "Block.Drag", "Area.Enter(Block)",
                                          "Block.Drag",       "Slot.Enter(Block)", "Block.Drag", "Block.Up",
                                          "Slot.Drop(Block)", "Block.EndDrag"};
  std::vector<std::string> tail =
      IsTouch() ? std::vector<std::string>{"Slot.Exit(-)", "Area.Exit(-)"} : std::vector<std::string>{};
  std::vector<std::string> all = expected;
  all.insert(all.end(), tail.begin(), tail.end());
  EXPECT_EQ(Collapsed(log.calls), all);
  // The area holds the slot, yet only the nearest drop target takes the drop.
  EXPECT_THAT(Only(log.calls, "Drop"), ElementsAre("Slot.Drop(Block)"));
  EXPECT_THAT(Only(log.calls, "Click"), IsEmpty());
}

TEST_P(PointerEventsTest, ADragReleasedOverEmptySpaceEndsWithoutDrop) {
  pointer.Press("Block");
  pointer.MoveToPoint(empty);
  pointer.Release();
  EXPECT_THAT(log.calls, ElementsAre("Block.Down", "Block.BeginDrag", "Block.Drag", "Block.Up", "Block.EndDrag"));
}

TEST_P(PointerEventsTest, TheDragBeginsAtTenPixelsFromThePress) {
  const Vec2 start = PointerScript::ScreenCentreOf("Block");
  pointer.PressAt(start);
  pointer.MoveToPoint(start + Vec2(6, 7.9f));  // 9.99 px away
  pointer.Release();
  EXPECT_THAT(log.calls, ElementsAre("Block.Down", "Block.Up", "Block.Click"));
  log.Clear();

  pointer.PressAt(start);
  pointer.MoveToPoint(start + Vec2(6, 8));  // 10 px away
  EXPECT_THAT(log.calls, ElementsAre("Block.Down", "Block.BeginDrag", "Block.Drag"));
  pointer.MoveToPoint(start + Vec2(6, 8));  // no move, no drag
  pointer.MoveToPoint(start);               // back over the block: still a drag, no click
  pointer.Release();
  EXPECT_THAT(log.calls,
              ElementsAre("Block.Down", "Block.BeginDrag", "Block.Drag", "Block.Drag", "Block.Up", "Block.EndDrag"));
  const PointerEventData* state = Engine::EventSystem::Pointer(IsTouch() ? 0 : PointerEventData::kMousePointerId);
  if (IsTouch()) {
    EXPECT_EQ(state, nullptr);  // a lifted finger is forgotten
  } else {
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->dragging);
    EXPECT_FALSE(state->pointerDrag);
  }
}

TEST_P(PointerEventsTest, AfterTheReleaseExitsCarryNoDraggedObject) {
  pointer.Drag("Block", "Slot", 5);
  log.Clear();
  if (IsTouch()) {
    pointer.MoveToPoint(empty);  // the finger has gone: nothing left to leave
    EXPECT_THAT(log.calls, IsEmpty());
  } else {
    pointer.MoveToPoint(empty);  // the mouse stayed over the slot until now
    EXPECT_THAT(log.calls, ElementsAre("Slot.Exit(-)", "Area.Exit(-)"));
  }
}

TEST_P(PointerEventsTest, EnterAndExitFollowTheObjectsAndTheirParents) {
  if (IsTouch()) {
    pointer.Press("Slot");  // a finger hovers only while it is down
    log.Clear();
    pointer.MoveToPoint({150, 500});  // within the area, off the slot
    pointer.MoveToPoint(empty);
    pointer.Release();
  } else {
    pointer.MoveTo("Slot");
    pointer.MoveToPoint({150, 500});
    pointer.MoveToPoint(empty);
  }
  std::vector<std::string> expected{"Slot.Exit(-)", "Area.Exit(-)"};
  if (!IsTouch()) expected.insert(expected.begin(), {"Slot.Enter(-)", "Area.Enter(-)"});
  EXPECT_EQ(log.calls, expected);  // the area is not left while the pointer moves within it
}

TEST_P(PointerEventsTest, TheTopmostTargetTakesThePressEvenWithoutAHandler) {
  // A picture over the button without any handler swallows the tap.
  GameObject* cover = TestSupport::MakeBox("Cover", canvas, {1400, 200}, {200, 200});
  pointer.Tap("Button");
  EXPECT_THAT(log.calls, IsEmpty());

  // Letting hits through its group gives the tap back to the button.
  cover->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
  pointer.Tap("Button");
  EXPECT_THAT(log.calls, ElementsAre("Button.Down", "Button.Up", "Button.Click"));
  log.Clear();

  // A picture inside the button passes the tap up its own parents to the button.
  TestSupport::MakeBox("Icon", button, {50, 50}, {40, 40});
  pointer.Tap("Icon");
  EXPECT_THAT(log.calls, ElementsAre("Button.Down", "Button.Up", "Button.Click"));
}

TEST_P(PointerEventsTest, ASwitchedOffSystemDispatchesNothing) {
  Engine::EventSystem::SetEnabled(false);
  pointer.Tap("Button");
  pointer.Drag("Block", "Slot", 3);
  EXPECT_THAT(log.calls, IsEmpty());

  // A press made while off is not remembered once it is back on.
  pointer.Press("Button");
  Engine::EventSystem::SetEnabled(true);
  pointer.Release();
  pointer.Tap("Button");
  EXPECT_THAT(Collapsed(log.calls), ElementsAre("Button.Down", "Button.Up", "Button.Click"));
}

INSTANTIATE_TEST_SUITE_P(Devices, PointerEventsTest,
                         testing::Values(PointerScript::Device::Mouse, PointerScript::Device::Touch),
                         [](const testing::TestParamInfo<PointerScript::Device>& p) {
                           return std::string(PointerScript::DeviceName(p.param));
                         });

class Thrower : public Engine::Component, public Engine::PointerDownHandler {
 public:
  void OnPointerDown(PointerEventData&) override { throw std::runtime_error("down failed"); }
};

class SelfDestroyer : public Engine::Component, public Engine::PointerDownHandler {
 public:
  void OnPointerDown(PointerEventData&) override { GameObject::Destroy(&gameObject()); }
};

TEST(PointerEvents, AFailingHandlerIsLoggedAndTheOthersStillHearTheTap) {
  Engine::Headless::Harness harness;
  CallLog log;
  PointerScript pointer(harness);
  GameObject* canvas = TestSupport::MakeCanvas("Canvas");
  GameObject* button = TestSupport::MakeBox("Button", canvas, {500, 500}, {100, 100});
  button->AddComponent<Thrower>();
  button->AddComponent<Clickable>(log);
  pointer.Tap("Button");
  EXPECT_TRUE(Engine::Log::Contains("down failed"));
  EXPECT_THAT(log.calls, ElementsAre("Button.Down", "Button.Up", "Button.Click"));

  // A button destroyed by its own press hears nothing more, and nothing breaks.
  log.Clear();
  GameObject* once = TestSupport::MakeBox("Once", canvas, {800, 500}, {100, 100});
  once->AddComponent<SelfDestroyer>();
  once->AddComponent<Clickable>(log);
  pointer.Press("Once");
  pointer.Release();
  EXPECT_THAT(log.calls, ElementsAre("Once.Down"));
}

TEST(PointerEvents, TwoFingersPressAndReleaseTheirOwnButtons) {
  Engine::Headless::Harness harness;
  CallLog log;
  GameObject* canvas = TestSupport::MakeCanvas("Canvas");
  for (auto [name, x] : {std::pair{"Left", 300.0f}, std::pair{"Right", 900.0f}})
    TestSupport::MakeBox(name, canvas, {x, 500}, {100, 100})->AddComponent<Clickable>(log);
  PointerScript first(harness, PointerScript::Device::Touch, 0);
  PointerScript second(harness, PointerScript::Device::Touch, 1);
  first.Press("Left");
  second.Press("Right");
  first.Release();
  second.Release();
  EXPECT_THAT(log.calls, ElementsAre("Left.Down", "Right.Down", "Left.Up", "Left.Click", "Right.Up", "Right.Click"));
}

TEST(PointerEvents, HitsAreInScreenPixelsOnAScaledCanvas) {
  Engine::Headless::Harness harness;
  Engine::Screen::SetSize(1024, 768);
  CallLog log;
  GameObject* canvas = TestSupport::MakeCanvas("Canvas", 0, 1);  // 1440 x 1080 units
  TestSupport::MakeBox("Corner", canvas, {1390, 1030}, {100, 100})->AddComponent<Clickable>(log);
  PointerScript pointer(harness);
  const Vec2 centre = PointerScript::ScreenCentreOf("Corner");
  EXPECT_NEAR(centre.x, 1390 * 768.0f / 1080, 1e-2);
  EXPECT_NEAR(centre.y, 1030 * 768.0f / 1080, 1e-2);
  pointer.TapAt(centre + Vec2(34, 34));  // inside the 71-pixel box on screen
  pointer.TapAt(centre + Vec2(37, 0));   // just outside it
  EXPECT_THAT(log.calls, ElementsAre("Corner.Down", "Corner.Up", "Corner.Click"));
  EXPECT_THROW(PointerScript::ScreenCentreOf("Missing"), std::runtime_error);
}

}  // namespace
