/*
 * Drives a scripted pointer over a canvas, a panel and an area nested in each other, and checks
 * which callbacks of the area's EventTrigger run and in what order. The callbacks and the Dragger
 * write to one shared log, which the tests compare with the expected lines. SetUp has to build the
 * tree before Log can add entries, because Log works on the trigger made there.
 */
#include "engine/input/EventTrigger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/PointerScript.h"
#include "engine/input/PointerHandlers.h"
#include "support/UiTree.h"

namespace {

using Engine::EventTrigger;
using Engine::EventTriggerType;
using Engine::GameObject;
using Engine::PointerEventData;
using Engine::Headless::PointerScript;
using testing::ElementsAre;
using testing::IsEmpty;

// Handles the beginning and the end of a drag but no clicks. It writes "Panel" whatever object it
// sits on, and keeps a reference to the log, which must outlive its callbacks.
class Dragger : public Engine::Component, public Engine::BeginDragHandler, public Engine::EndDragHandler {
 public:
  explicit Dragger(std::vector<std::string>& log) : log_(log) {}
  void OnBeginDrag(PointerEventData&) override { log_.push_back("Panel.BeginDrag"); }
  void OnEndDrag(PointerEventData&) override { log_.push_back("Panel.EndDrag"); }

 private:
  std::vector<std::string>& log_;
};

class EventTriggerTest : public testing::Test {
 protected:
  void SetUp() override {
    canvas = TestSupport::MakeCanvas("Canvas");
    panel = TestSupport::MakeBox("Panel", canvas, {960, 540}, {1000, 800});
    area = TestSupport::MakeBox("Area", panel, {500, 400}, {400, 400});
    trigger = area->AddComponent<EventTrigger>();
  }
  // Adds an entry that logs `name`, followed by "@" and the pressed object if there is one. The
  // name is captured by value because the entry outlives this call.
  void Log(EventTriggerType kind, const std::string& name) {
    trigger->Add(kind, [this, name](PointerEventData& e) {
      log.push_back(name + (e.pointerPress ? "@" + e.pointerPress.Get()->Name() : std::string()));
    });
  }

  Engine::Headless::Harness harness;
  PointerScript pointer{harness};
  GameObject* canvas = nullptr;
  GameObject* panel = nullptr;
  GameObject* area = nullptr;
  EventTrigger* trigger = nullptr;
  std::vector<std::string> log;
};

TEST_F(EventTriggerTest, EntriesRunForTheirOwnKindInOrder) {
  Log(EventTriggerType::PointerClick, "Click1");
  Log(EventTriggerType::PointerDown, "Down");
  Log(EventTriggerType::PointerUp, "Up");
  Log(EventTriggerType::PointerClick, "Click2");
  Log(EventTriggerType::PointerEnter, "Enter");
  Log(EventTriggerType::PointerExit, "Exit");
  pointer.Tap("Area");
  // Enter comes before the press and so names no pressed object. The two clicks run in the order
  // they were added, although other kinds were added between them.
  EXPECT_THAT(log, ElementsAre("Enter", "Down@Area", "Up@Area", "Click1@Area", "Click2@Area"));
  log.clear();
  pointer.MoveToPoint({10, 10});
  EXPECT_THAT(log, ElementsAre("Exit"));
}

TEST_F(EventTriggerTest, ReleaseAwayFromTheObjectIsNoClick) {
  Log(EventTriggerType::PointerClick, "Click");
  pointer.Press("Area");
  // This point lies outside both the area and the panel, so press and release happen over
  // different places.
  pointer.MoveToPoint({10, 10});
  pointer.Release();
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(EventTriggerTest, TakesTheClickAwayFromAParentAndLeavesItsDrag) {
  // Even without an entry, the trigger is the nearest click handler of what lies under it.
  panel->AddComponent<Dragger>(log);
  pointer.Tap("Area");
  EXPECT_THAT(log, IsEmpty());
  // The drag starts in the middle of the area and ends on the panel beside it. The trigger does
  // not claim it, so it goes up to the panel's Dragger.
  pointer.DragPoints({PointerScript::ScreenCentreOf("Area"), {600, 300}});
  EXPECT_THAT(log, ElementsAre("Panel.BeginDrag", "Panel.EndDrag"));
}

// The first callback changes the list of entries while it is being run, then destroys its own
// trigger. Neither "second" nor "added" may run after that, in this tap or the next. Only the
// component is destroyed, so the area is still there to be tapped.
TEST_F(EventTriggerTest, ACallbackMayDestroyTheTriggerOrAddEntries) {
  trigger->Add(EventTriggerType::PointerClick, [this](PointerEventData&) {
    log.push_back("first");
    trigger->Add(EventTriggerType::PointerClick, [this](PointerEventData&) { log.push_back("added"); });
    GameObject::Destroy(trigger);
  });
  Log(EventTriggerType::PointerClick, "second");
  pointer.Tap("Area");
  EXPECT_THAT(log, ElementsAre("first"));
  pointer.Tap("Area");
  EXPECT_THAT(log, ElementsAre("first"));
}

}  // namespace
