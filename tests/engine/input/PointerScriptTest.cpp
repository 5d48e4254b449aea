/*
 * Plays scripted presses and keys against a button on a headless canvas and checks what a
 * component on that button observes. The component notes frame numbers in its pointer handlers and
 * key events in its per-frame polling, and the tests compare those notes once the script calls
 * have returned. Every test runs with mouse and with touch, and both must give the same results.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/PointerScript.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "support/UiTree.h"

namespace {

using Engine::GameObject;
using Engine::Input;
using Engine::Key;
using Engine::Time;
using Engine::Headless::PointerScript;

// Notes the frame of each press and release, and what a frame's polling saw.
class FrameNotes : public Engine::Component, public Engine::PointerDownHandler, public Engine::PointerUpHandler {
 public:
  std::int64_t downFrame = -1, upFrame = -1;
  std::vector<std::string> keys;
  void OnPointerDown(Engine::PointerEventData&) override { downFrame = Time::FrameCount(); }
  void OnPointerUp(Engine::PointerEventData&) override { upFrame = Time::FrameCount(); }

 protected:
  void Update() override {
    // The order of these checks decides the order of notes made within one frame, so typed text is
    // noted ahead of an H press seen in the same frame.
    if (Input::GetKeyDown(Key::Escape)) keys.push_back("escape down");
    if (Input::GetKeyUp(Key::Escape)) keys.push_back("escape up");
    if (!Input::InputString().empty()) keys.push_back("typed " + Input::InputString());
    if (Input::GetKeyDown(Key::H)) keys.push_back("h down");
    if (Input::GetKeyUp(Key::H)) keys.push_back("h up");
  }
};

class PointerScriptTest : public testing::TestWithParam<PointerScript::Device> {
 protected:
  Engine::Headless::Harness harness;
  PointerScript pointer{harness, GetParam()};
  GameObject* canvas = TestSupport::MakeCanvas("Canvas");
  FrameNotes* notes = TestSupport::MakeBox("Button", canvas, {500, 500}, {100, 100})->AddComponent<FrameNotes>();
};

TEST_P(PointerScriptTest, HoldReleasesInTheFrameTheHoldTimeAfterThePress) {
  int between = 0;
  pointer.Hold("Button", 1.1, [&] {
    ++between;
    EXPECT_EQ(notes->upFrame, -1);
  });
  // 66 frames for 1.1 s is 60 a second: pressed in frame f, released in f + 66, with the callback
  // run for the 65 frames between.
  EXPECT_EQ(notes->upFrame - notes->downFrame, 66);
  EXPECT_EQ(between, 65);
  EXPECT_FALSE(pointer.IsPressed());
  EXPECT_EQ(Time::FrameCount(), notes->upFrame);
}

TEST_P(PointerScriptTest, KeysTextAndTheBackButtonReachThePolling) {
  harness.RunFrames(1);  // the notes component starts
  pointer.Back();
  pointer.Type("Hi");
  EXPECT_THAT(notes->keys, testing::ElementsAre("escape down", "escape up", "typed Hi", "h down", "h up"));
  // Nothing is pressed at this point, and a release without a press is an error.
  EXPECT_THROW(pointer.Release(), std::logic_error);
}

INSTANTIATE_TEST_SUITE_P(Devices, PointerScriptTest,
                         testing::Values(PointerScript::Device::Mouse, PointerScript::Device::Touch),
                         [](const testing::TestParamInfo<PointerScript::Device>& p) {
                           return std::string(PointerScript::DeviceName(p.param));
                         });

}  // namespace
