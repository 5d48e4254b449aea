/*
 * Taps a toggle through scripted touches and checks its state, its check mark and the notices it
 * sends. A tap goes through hit testing to the toggle, which switches, shows or hides its graphic
 * and calls the subscriber that appends to `changes`.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/PointerScript.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "support/UiTree.h"

namespace {

using Engine::GameObject;
using Engine::Toggle;
using testing::ElementsAre;

class ToggleTest : public testing::Test {
 protected:
  ToggleTest() {
    GameObject* box = TestSupport::MakeBox("Music", canvas, {500, 500}, {100, 100});
    // The mark covers the middle of the box, so while it shows, a tap there hits the mark and the
    // click has to reach the toggle on its parent.
    check = TestSupport::MakeBox("Check", box, {50, 50}, {60, 60})->GetComponent<Engine::Image>();
    toggle = box->AddComponent<Toggle>();
    toggle->graphic = check;
    subscription = toggle->onValueChanged.Subscribe([this](bool on) { changes.push_back(on); });
  }

  Engine::Headless::Harness harness;
  Engine::Headless::PointerScript pointer{harness, Engine::Headless::PointerScript::Device::Touch};
  GameObject* canvas = TestSupport::MakeCanvas("Canvas");
  Engine::Image* check = nullptr;
  Toggle* toggle = nullptr;
  std::vector<bool> changes;
  Engine::Subscription subscription;
};

TEST_F(ToggleTest, AClickSwitchesItAndShowsOrHidesItsGraphic) {
  EXPECT_TRUE(toggle->IsOn());
  pointer.Tap("Music");
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FALSE(check->Enabled());
  // The hidden check mark takes no hits, so the next tap lands on the toggle itself.
  pointer.Tap("Music");
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(check->Enabled());
  EXPECT_THAT(changes, ElementsAre(false, true));

  // The silent setter still hides the mark but adds nothing to `changes`.
  toggle->SetIsOnWithoutNotify(false);
  toggle->SetIsOn(false);  // no change, no notice
  EXPECT_FALSE(check->Enabled());
  EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(ToggleTest, NotInteractableItselfOrInItsGroupItIgnoresClicks) {
  toggle->interactable = false;
  pointer.Tap("Music");
  // Switched back on first, so that the next tap is refused by the group alone.
  toggle->interactable = true;
  auto* group = canvas->AddComponent<Engine::CanvasGroup>();
  group->interactable = false;
  pointer.Tap("Check");
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_THAT(changes, testing::IsEmpty());

  group->interactable = true;
  pointer.Tap("Check");
  EXPECT_FALSE(toggle->IsOn());
}

}  // namespace
