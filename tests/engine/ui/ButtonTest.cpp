/*
 * Checks that a tap reaches a button's click subscribers when the button and the groups above it
 * accept input, and that a press released elsewhere does not count. The fixture builds one button
 * on a canvas, a scripted pointer drives it through the headless harness, and `clicks` holds the
 * running total.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/PointerScript.h"
#include "engine/ui/CanvasGroup.h"
#include "support/UiTree.h"

namespace {

using Engine::GameObject;

class ButtonTest : public testing::Test {
 protected:
  ButtonTest() {
    GameObject* box = TestSupport::MakeBox("Play", canvas, {500, 500}, {100, 100});
    button = box->AddComponent<Engine::Button>();
    subscription = button->onClick.Subscribe([this] { ++clicks; });
  }

  // Members are built in this order: the pointer needs the harness, and the constructor body needs
  // the canvas.
  Engine::Headless::Harness harness;
  Engine::Headless::PointerScript pointer{harness};
  GameObject* canvas = TestSupport::MakeCanvas("Canvas");
  Engine::Button* button = nullptr;
  int clicks = 0;
  Engine::Subscription subscription;
};

TEST_F(ButtonTest, ReportsClicksOnlyWhileItAndEveryGroupAboveAreInteractable) {
  pointer.Tap("Play");
  EXPECT_EQ(clicks, 1);

  button->interactable = false;
  EXPECT_FALSE(button->IsInteractable());
  pointer.Tap("Play");
  EXPECT_EQ(clicks, 1);

  // Switched on again so that the group alone can block the next tap.
  button->interactable = true;
  auto* group = canvas->AddComponent<Engine::CanvasGroup>();
  group->interactable = false;
  EXPECT_FALSE(button->IsInteractable());
  pointer.Tap("Play");
  EXPECT_EQ(clicks, 1);

  group->interactable = true;
  pointer.Tap("Play");
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, APressThatEndsElsewhereIsNoClick) {
  TestSupport::MakeBox("Elsewhere", canvas, {1200, 500}, {100, 100});
  pointer.Press("Play");
  pointer.MoveTo("Elsewhere");
  pointer.Release();
  EXPECT_EQ(clicks, 0);
}

}  // namespace
