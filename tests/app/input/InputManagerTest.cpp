/*
 * Pins down how the input manager turns raw input into events frame by frame, how touch and
 * keyboard input are switched off and on, and how its relays log and pass on clicks and drags.
 * Input comes from the scripted pointer, or from InputFeed followed by an explicit frame.
 * PolledEvents writes each keyboard, touch and mouse event as text, and the tests compare the
 * whole list, so an extra event fails just as a missing one does. Touch can only be switched in a
 * scene with an overlay canvas, which is why the fixture registers both a "Framed" scene and a
 * "Bare" one.
 */
#include "input/InputManager.h"

#include "input/InputBehaviour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/input/InputFeed.h"
#include "scenes/SceneBasics.h"
#include "shell/OverlayCanvasScript.h"

namespace Tarnvale {
namespace {

using Engine::GameObject;
using Engine::Vec2;
using Engine::Headless::PointerScript;
using testing::ElementsAre;
using testing::IsEmpty;

// Records every polled event of the manager as "<Event>(<argument>)".
class PolledEvents {
 public:
  // Recording starts here, so an instance has to exist before the input it should see. The
  // callbacks hold this object's address, so it must not be copied or moved.
  PolledEvents() {
    using IM = InputManager;
    Char(IM::KeyboardHandler::KeyDown, "KeyDown");
    Char(IM::KeyboardHandler::KeyPressed, "KeyPressed");
    subs_.Add(IM::KeyboardHandler::EscapeKeyDown, [this] { seen.push_back("EscapeKeyDown"); });
    TouchEvent(IM::TouchHandler::TouchStarted, "TouchStarted");
    TouchEvent(IM::TouchHandler::TouchMoved, "TouchMoved");
    TouchEvent(IM::TouchHandler::TouchEnded, "TouchEnded");
    Int(IM::MouseHandler::ButtonDown, "ButtonDown");
    Int(IM::MouseHandler::ButtonMoved, "ButtonMoved");
    Int(IM::MouseHandler::ButtonUp, "ButtonUp");
    Int(IM::MouseHandler::Scrolled, "Scrolled");
  }
  // Empties the record as it returns it, so two calls in a row with no input between them give an
  // empty second list.
  std::vector<std::string> Take() { return std::exchange(seen, {}); }
  std::vector<std::string> seen;

 private:
  void Char(Engine::Event<char32_t>& e, std::string name) {
    // Keeps a single byte of the character, which is enough for the ASCII letters typed in these
    // tests.
    subs_.Add(e, [this, name](char32_t c) { seen.push_back(name + "(" + std::string(1, static_cast<char>(c)) + ")"); });
  }
  void Int(Engine::Event<int>& e, std::string name) {
    subs_.Add(e, [this, name](int v) { seen.push_back(name + "(" + std::to_string(v) + ")"); });
  }
  void TouchEvent(Engine::Event<Engine::Touch>& e, std::string name) {
    // Records only the finger, so these entries say nothing about where the touch was.
    subs_.Add(e, [this, name](Engine::Touch t) { seen.push_back(name + "(" + std::to_string(t.fingerId) + ")"); });
  }
  // Declared after seen, so the subscriptions are destroyed while the list they write to is still
  // there.
  Engine::Subscriptions subs_;
};

class InputManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    Engine::Scenes::Register("Framed", [] { Scenes::SceneBasics::BuildSceneFrame(); });
    // Builds nothing, and so has no overlay canvas; the failure test depends on that.
    Engine::Scenes::Register("Bare", [] {});
    harness.LoadScene("Framed");
    harness.RunFrames(1);
  }
  Engine::Headless::Harness harness;
  PointerScript pointer{harness};
};

TEST_F(InputManagerTest, StartUpCreatesOnePersistentInputObjectThatSurvivesSceneChanges) {
  GameObject* input = InputManager::InputObject();
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->Name(), "Input Object");
  EXPECT_EQ(input->GetScene(), &Engine::Scenes::PersistentScene());
  EXPECT_NE(input->GetComponent<InputManager::InputBehaviour>(), nullptr);

  // Loading a scene again must neither replace the input object nor add a second one.
  harness.LoadScene("Framed");
  harness.RunFrames(1);
  EXPECT_EQ(InputManager::InputObject(), input);
  int count = 0;
  // The comparison adds 1 for each root with that name, so a duplicate would give 2.
  for (GameObject* root : Engine::Scenes::PersistentScene().RootObjects()) count += root->Name() == "Input Object";
  EXPECT_EQ(count, 1);
}

TEST_F(InputManagerTest, InitRecreatesADestroyedInputObjectAndKeepsPolling) {
  GameObject::Destroy(InputManager::InputObject());
  // The destroyed object is looked up only after a frame has run; by then the manager must report
  // null and not a stale pointer.
  harness.RunFrames(1);
  EXPECT_EQ(InputManager::InputObject(), nullptr);
  InputManager::Init();
  ASSERT_NE(InputManager::InputObject(), nullptr);

  PolledEvents events;
  pointer.Back();
  // One entry shows that the new object polls, and that only one object does.
  EXPECT_THAT(events.Take(), ElementsAre("EscapeKeyDown"));
}

TEST_F(InputManagerTest, TypedTextRaisesKeyDownAndKeyPressedForEachCharacterInOrder) {
  PolledEvents events;
  pointer.Type("ab");
  // Grouped by event and not by character: both KeyDown events come before the first KeyPressed,
  // with the typing order kept inside each group.
  EXPECT_THAT(events.Take(), ElementsAre("KeyDown(a)", "KeyDown(b)", "KeyPressed(a)", "KeyPressed(b)"));
  EXPECT_THAT(events.Take(), IsEmpty());
}

TEST_F(InputManagerTest, TheBackButtonRaisesEscapeKeyDownOnceInItsFrame) {
  PolledEvents events;
  pointer.PressKey(Engine::Key::Escape);
  // PressKey runs the frame itself, so the event is already recorded. Holding the key and letting
  // it go must add nothing.
  EXPECT_THAT(events.Take(), ElementsAre("EscapeKeyDown"));
  harness.RunFrames(5);  // held
  pointer.ReleaseKey(Engine::Key::Escape);
  EXPECT_THAT(events.Take(), IsEmpty());
}

TEST_F(InputManagerTest, KeyboardEventsCanBeSwitchedOffAndOnAgain) {
  PolledEvents events;
  InputManager::DisableKeyboardEvents();
  EXPECT_TRUE(Engine::Log::Contains("INPUT: keyboard events disabled."));
  // Input made while the events are off is lost. After they are enabled below, only the new key
  // press is reported.
  pointer.Back();
  pointer.Type("x");
  EXPECT_THAT(events.Take(), IsEmpty());

  InputManager::EnableKeyboardEvents();
  EXPECT_TRUE(Engine::Log::Contains("INPUT: keyboard events enabled."));
  pointer.Back();
  EXPECT_THAT(events.Take(), ElementsAre("EscapeKeyDown"));
}

TEST_F(InputManagerTest, TouchesRaiseTheirPhasesAndStationaryTouchesNothing) {
  PolledEvents events;
  // Uses finger 3 to tell the two reports apart: the touch events carry the finger's number, while
  // the same touch also appears as mouse button 0, always second in the frame.
  Engine::InputFeed::TouchDown(3, {100, 100});
  harness.RunFrames(1);
  EXPECT_THAT(events.Take(), ElementsAre("TouchStarted(3)", "ButtonDown(0)"));
  // A resting finger raises neither a touch event nor ButtonMoved.
  harness.RunFrames(1);  // stationary
  EXPECT_THAT(events.Take(), IsEmpty());
  Engine::InputFeed::TouchMove(3, {150, 100});
  harness.RunFrames(1);
  EXPECT_THAT(events.Take(), ElementsAre("TouchMoved(3)", "ButtonMoved(0)"));
  Engine::InputFeed::TouchUp(3, {150, 100});
  harness.RunFrames(1);
  EXPECT_THAT(events.Take(), ElementsAre("TouchEnded(3)", "ButtonUp(0)"));
}

TEST_F(InputManagerTest, AHeldMouseRaisesButtonMovedOnlyInFramesWhereItMoved) {
  PolledEvents events;
  pointer.PressAt({200, 200});
  EXPECT_THAT(events.Take(), ElementsAre("ButtonDown(0)"));
  harness.RunFrames(10);
  EXPECT_THAT(events.Take(), IsEmpty());

  pointer.MoveToPoint({210, 200});
  // Repeats the previous position, so the three moves give only two ButtonMoved events.
  pointer.MoveToPoint({210, 200});
  pointer.MoveToPoint({230, 205});
  EXPECT_THAT(events.Take(), ElementsAre("ButtonMoved(0)", "ButtonMoved(0)"));
  // Follows the pointer while a button is held, ending at the last move and not at the press.
  EXPECT_EQ(InputManager::MouseHandler::oldPosition, (Engine::Vec3{230, 205, 0}));

  pointer.Release();
  EXPECT_THAT(events.Take(), ElementsAre("ButtonUp(0)"));
}

TEST_F(InputManagerTest, APressRemembersWhereTheMouseWasForEveryButton) {
  PolledEvents events;
  Engine::InputFeed::MouseMove({50, 60});
  // Button 2 shows that presses are polled for more than the first button, and that the event
  // carries the button's index.
  Engine::InputFeed::MouseButtonDown(2);
  harness.RunFrames(1);
  EXPECT_THAT(events.Take(), ElementsAre("ButtonDown(2)"));
  // The press alone sets the old position, with no drag needed.
  EXPECT_EQ(InputManager::MouseHandler::oldPosition, (Engine::Vec3{50, 60, 0}));
  EXPECT_EQ(InputManager::MouseHandler::Position(), (Engine::Vec3{50, 60, 0}));
  Engine::InputFeed::MouseButtonUp(2);
  harness.RunFrames(1);
  EXPECT_THAT(events.Take(), ElementsAre("ButtonUp(2)"));
}

// The cast drops the fraction, so 2.7 gives 2 and -1.5 gives -1, where rounding down would give
// -2. An amount of 0.5 is still reported, as Scrolled(0), so whether there was a scroll is not
// decided by the truncated value.
TEST_F(InputManagerTest, ScrollIsTruncatedTowardsZero) {
  struct Case {
    float amount;
    const char* raised;
  };
  for (const Case c : {Case{0.5f, "Scrolled(0)"}, Case{2.7f, "Scrolled(2)"}, Case{-1.5f, "Scrolled(-1)"},
                       Case{-0.2f, "Scrolled(0)"}}) {
    // A new recorder for each case, so the entries of one amount cannot reach the next.
    PolledEvents events;
    pointer.Scroll({0, c.amount});
    EXPECT_THAT(events.Take(), ElementsAre(c.raised)) << c.amount;
  }
  PolledEvents events;
  // Sideways movement leaves the vertical amount at zero, and then no event is raised at all.
  pointer.Scroll({3, 0});  // sideways only
  harness.RunFrames(1);
  EXPECT_THAT(events.Take(), IsEmpty());
}

TEST_F(InputManagerTest, DisabledTouchPollsNoTouchesNorMouseButKeysAndTheBackButtonStillWork) {
  PolledEvents events;
  InputManager::DisableTouch();
  // Disabling touch also makes the overlay's panel take hits, and enabling it undoes that. The
  // flag has to follow the switch, or the panel would go on catching the pointer after touch is
  // back.
  EXPECT_TRUE(OverlayCanvasScript::Instance()->PanelImage()->raycastTarget);
  pointer.UseTouch(1);
  pointer.TapAt({300, 300});
  pointer.UseMouse();
  pointer.TapAt({300, 300});
  pointer.Scroll({0, 2});
  // Covers a finger tap, a mouse click and a scroll in one check; the recorder has seen all three
  // go by.
  EXPECT_THAT(events.Take(), IsEmpty());
  pointer.Back();
  pointer.Type("k");
  EXPECT_THAT(events.Take(), ElementsAre("EscapeKeyDown", "KeyDown(k)", "KeyPressed(k)"));

  InputManager::EnableTouch();
  EXPECT_FALSE(OverlayCanvasScript::Instance()->PanelImage()->raycastTarget);
  pointer.TapAt({300, 300});
  // Only mouse entries appear, because the pointer was last switched to the mouse. Nothing from
  // the taps made while touch was off turns up late.
  EXPECT_THAT(events.Take(), ElementsAre("ButtonDown(0)", "ButtonUp(0)"));
}

TEST_F(InputManagerTest, EnablingTouchTwiceLogsTwiceAndLeavesInputOn) {
  InputManager::DisableTouch();
  // Removes the line written by DisableTouch, so the list below holds just the two enabling lines.
  Engine::Log::Clear();
  InputManager::EnableTouch();
  // The second call changes no state but still writes its line. One disable followed by two
  // enables ends with input on, so the calls need not be balanced.
  InputManager::EnableTouch();
  EXPECT_THAT(Engine::Log::Lines(), ElementsAre("INPUT: touch input enabled.", "INPUT: touch input enabled."));
  EXPECT_TRUE(InputManager::TouchEvents());
  EXPECT_TRUE(InputManager::MouseEvents());
  EXPECT_FALSE(OverlayCanvasScript::Instance()->PanelImage()->raycastTarget);
}

TEST_F(InputManagerTest, SwitchingTouchInASceneWithoutOverlayFails) {
  harness.LoadScene("Bare");
  // Wrapping both functions in std::function gives the braced list a single element type to loop
  // over.
  for (const auto& op :
       {std::function<void()>(InputManager::DisableTouch), std::function<void()>(InputManager::EnableTouch)}) {
    try {
      op();
      // Reached only if the call did not throw. It records the failure and lets the loop go on to
      // the other function.
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "The scene doesn't have an Overlay Canvas.");
    }
  }
  // Without an overlay the lookup gives null; it is the two switching functions that turn this
  // into an exception.
  EXPECT_EQ(InputManager::OverlayCanvas(), nullptr);
}

TEST_F(InputManagerTest, DiagnosticLinesOnlyInDevelopmentBuildsButEventsAlways) {
  for (const bool development : {true, false}) {
    // Sets the build type at run time, so one test can cover both. The log is cleared next so that
    // the count starts from zero.
    Engine::Platform::Configure({.mobile = false, .editor = false, .development = development});
    Engine::Log::Clear();
    // Made inside the loop, so each pass checks the key event with a fresh record.
    PolledEvents events;
    InputManager::DisableTouch();
    InputManager::EnableTouch();
    InputManager::DisableKeyboardEvents();
    InputManager::EnableKeyboardEvents();
    pointer.Back();
    EXPECT_THAT(events.Take(), ElementsAre("EscapeKeyDown"));
    // Four switching calls, one line each. The back key adds none, so the count is 4 in a
    // development build and 0 otherwise.
    EXPECT_EQ(Engine::Log::CountStartingWith("INPUT: "), development ? 4 : 0);
  }
}

// The relays, each with its diagnostic line and the event it raises with its objects.
TEST_F(InputManagerTest, RelaysLogTheirLineThenRaiseTheirEvent) {
  using IM = InputManager;
  // Plain objects without any input script: the relays pass on whatever object they are given.
  auto* block = GameObject::Create("Block");
  auto* area = GameObject::Create("Sequence");
  std::vector<std::string> seen;
  Engine::Subscriptions subs;
  const auto one = [&](std::string name) {
    return [&seen, name](GameObject* o) {
      // Reads the last log line at the moment the event arrives. Clicking Block gives
      // "Clicked(Block) after INPUT: <Block> object clicked.", which can only match if the line
      // was written before the event was raised.
      seen.push_back(name + "(" + o->Name() + ") after " + Engine::Log::Lines().back());
    };
  };
  const auto two = [&](std::string name) {
    return [&seen, name](GameObject* d, GameObject* t) {
      seen.push_back(name + "(" + d->Name() + "," + t->Name() + ") after " + Engine::Log::Lines().back());
    };
  };
  subs.Add(IM::ClickHandler::Clicked, one("Clicked"));
  subs.Add(IM::DragAndDropHandler::DragStarted, one("DragStarted"));
  subs.Add(IM::DragAndDropHandler::DragEnded, one("DragEnded"));
  subs.Add(IM::DragAndDropHandler::Dropped, two("Dropped"));
  subs.Add(IM::DragAndDropHandler::DropAreaEntered, two("DropAreaEntered"));
  subs.Add(IM::DragAndDropHandler::DropAreaExited, two("DropAreaExited"));

  // Called directly, with no pointer or frame involved, so the relays are tested apart from
  // polling.
  IM::ClickHandler::Click(block);
  IM::DragAndDropHandler::BeginDrag(block);
  IM::DragAndDropHandler::EnterDropArea(block, area);
  IM::DragAndDropHandler::ExitDropArea(block, area);
  IM::DragAndDropHandler::Drop(block, area);
  IM::DragAndDropHandler::EndDrag(block);
  EXPECT_THAT(seen, ElementsAre("Clicked(Block) after INPUT: <Block> object clicked.",
                                "DragStarted(Block) after INPUT: start dragging <Block> object.",
                                "DropAreaEntered(Block,Sequence) after INPUT: draggable <Block> object enters in "
                                "<Sequence> drop area.",
                                "DropAreaExited(Block,Sequence) after INPUT: draggable <Block> object exits in "
                                "<Sequence> drop area.",
                                "Dropped(Block,Sequence) after INPUT: draggable <Block> drops on <Sequence> object.",
                                "DragEnded(Block) after INPUT: stop dragging <Block> object."));

  // The press relays raise their events without a log line. Clearing here makes the empty log at
  // the end prove it.
  Engine::Log::Clear();
  std::vector<std::string> presses;
  subs.Add(IM::ClickHandler::PointerDown, [&](GameObject* o) { presses.push_back("Down " + o->Name()); });
  subs.Add(IM::ClickHandler::PointerUp, [&](GameObject* o) { presses.push_back("Up " + o->Name()); });
  IM::ClickHandler::PointDown(block);
  IM::ClickHandler::PointUp(block);
  EXPECT_THAT(presses, ElementsAre("Down Block", "Up Block"));
  EXPECT_THAT(Engine::Log::Lines(), IsEmpty());
}

}  // namespace
}  // namespace Tarnvale
