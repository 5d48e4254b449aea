// The layout check finds what it is there to find: on a real scene spoilt on purpose, and
// on a small canvas with one fault of each kind beside objects that have none.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RealFonts.h"
#include "app/screens/LayoutCheck.h"
#include "app/screens/ScreenCases.h"
#include "engine/backend/headless/Device.h"
#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "input/ClickableObjectScript.h"
#include "support/UiTree.h"

namespace ScreensTest {
namespace {

using Engine::GameObject;
using Tarnvale::Screens::CheckLayout;
using Tarnvale::Screens::LayoutFinding;
using testing::AllOf;
using testing::Contains;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

auto Finding(const std::string& objectEnd, const std::string& problem) {
  return AllOf(Field(&LayoutFinding::object, testing::EndsWith(objectEnd)),
               Field(&LayoutFinding::problem, HasSubstr(problem)));
}
auto Names(const std::string& objectEnd) {
  return Contains(Field(&LayoutFinding::object, testing::EndsWith(objectEnd)));
}

const Tarnvale::Screens::ScreenCase& CaseNamed(const std::string& name) {
  for (const auto& c : Tarnvale::Screens::ScreenCases())
    if (c.name == name) return c;
  throw std::runtime_error("no screen case " + name);
}

// Free Mode as the check sees it on a 16:9 screen: first as built, then with the line's
// label given a sentence far too long for it and the up arrow pushed past the right edge.
TEST(ScreenLayoutCheck, FindsALabelTooLongForItsBoxAndAButtonMovedOffScreen) {
  std::vector<LayoutFinding> asBuilt, broken;
  Tarnvale::Screens::RunScreenCase(CaseNamed("FreeMode"), Tarnvale::Screens::REFERENCE_SHAPE, "en", [&] {
    UseRealFonts();
    asBuilt = CheckLayout().findings;
    GameObject::Find("PressTextLabel")->GetComponent<Engine::Text>()->text =
        "Press and hold any of the buttons on the right until the ring is full, then let go";
    GameObject::Find("ActionUp")->GetComponent<Engine::RectTransform>()->anchoredPosition.x += 600;
    broken = CheckLayout().findings;
  });
  EXPECT_THAT(asBuilt, IsEmpty());
  EXPECT_THAT(broken, Contains(Finding("LineTexts/PressText/PressTextLabel", "does not fit its box at size 36")));
  EXPECT_THAT(broken, Contains(Finding("ActionButtons/ActionUp", "is partly off the screen")));
  EXPECT_THAT(broken, Not(Names("ActionDown")));
}

class ScreenLayoutCheckOnACanvas : public testing::Test {
 protected:
  ScreenLayoutCheckOnACanvas() {
    Engine::Headless::Device::SetScreenSize(1920, 1080);
    UseRealFonts();
    canvas_ = TestSupport::MakeCanvas("Canvas");
  }

  GameObject* Button(const std::string& name, Engine::Vec2 centre, Engine::Vec2 size) {
    GameObject* button = TestSupport::MakeBox(name, canvas_, centre, size);
    button->AddComponent<Tarnvale::ClickableObjectScript>();
    return button;
  }
  Engine::Text* Label(const std::string& name, Engine::Vec2 centre, Engine::Vec2 size, const std::string& text,
                      int fontSize) {
    auto* label = TestSupport::MakeBox(name, canvas_, centre, size, false)->AddComponent<Engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->raycastTarget = false;
    return label;
  }

  Engine::Headless::Harness harness_;
  GameObject* canvas_ = nullptr;
};

TEST_F(ScreenLayoutCheckOnACanvas, NamesEachFaultAndNothingElse) {
  Label("Fine", {300, 900}, {400, 80}, "Fly", 48);
  Label("TooSmall", {300, 700}, {400, 80}, "Fly", 20);
  Label("Long", {300, 500}, {200, 60}, "A sentence far too long for its box", 48);
  Label("Under", {1000, 900}, {400, 80}, "ROAR", 48);
  Label("Over", {1010, 905}, {400, 80}, "ROAR", 48);
  Button("GoodButton", {1000, 500}, {160, 160});
  Button("OffScreen", {1900, 500}, {160, 160});
  Button("Tiny", {1000, 200}, {80, 80});
  Button("Below", {1400, 200}, {160, 160});
  Button("Above", {1450, 220}, {160, 160});
  // A decoration drawn over a button that takes the taps meant for it.
  TestSupport::MakeBox("Sticker", canvas_, {600, 200}, {60, 60});
  Button("Stuck", {600, 200}, {160, 160})->SetSiblingIndex(0);
  TestSupport::MakeBox("EdgeSticker", canvas_, {1370, 680}, {40, 40});
  Button("Edged", {1400, 700}, {160, 160})->SetSiblingIndex(0);
  harness_.RunFrames(1);

  const auto report = CheckLayout();
  const auto& found = report.findings;
  EXPECT_THAT(found, Contains(Finding("Canvas/TooSmall", "is drawn at 20.0 units, below the floor of 28.0")));
  EXPECT_THAT(found, Contains(Finding("Canvas/Long", "does not fit its box at size 48")));
  EXPECT_THAT(found, Contains(Finding("Canvas/Over", "overlaps Canvas/Under")));
  EXPECT_THAT(found, Contains(Finding("Canvas/OffScreen", "is partly off the screen")));
  EXPECT_THAT(found, Contains(Finding("Canvas/Tiny", "is 80.0 units on its shorter side")));
  EXPECT_THAT(found, Contains(Finding("Canvas/Below", "is covered by Canvas/Above")));
  EXPECT_THAT(found, Contains(Finding("Canvas/Stuck", "does not take a tap at its centre: Canvas/Sticker")));
  EXPECT_THAT(found, Contains(Finding("Canvas/Edged", "does not take a tap near its edge: Canvas/EdgeSticker")));
  EXPECT_EQ(found.size(), 8u) << testing::PrintToString(found);
  EXPECT_EQ(report.targets, 7);
}

// Under a layer that takes every tap (an open popup's dark background) nothing can be
// pressed, and its texts are not compared with those over it.
TEST_F(ScreenLayoutCheckOnACanvas, WhatAPopupCoversIsOutOfReach) {
  Button("Covered", {1000, 500}, {60, 60});
  Label("Behind", {1000, 900}, {400, 80}, "ROAR", 48);
  GameObject* popup = TestSupport::MakeCanvas("Popup Canvas", 10);
  TestSupport::MakeBox("Background", popup, {960, 540}, {1920, 1080});
  auto* title = TestSupport::MakeBox("Title", popup, {1000, 900}, {400, 80}, false)->AddComponent<Engine::Text>();
  title->text = "ROAR";
  title->fontSize = 48;
  title->raycastTarget = false;
  harness_.RunFrames(1);

  const auto report = CheckLayout();
  EXPECT_THAT(report.findings, IsEmpty()) << testing::PrintToString(report.findings);
  EXPECT_EQ(report.texts, 2);
  EXPECT_EQ(report.targets, 1) << "the dark background, which takes every tap";
}

// A row that names a popup nobody can open, or one that its scene lacks, stops with a
// message naming the state and the popup instead of checking a screen it never reached.
TEST(ScreenLayoutCases, AStateThatCannotBeReachedSaysWhy) {
  const auto message = [](const Tarnvale::Screens::ScreenCase& screenCase) {
    try {
      Tarnvale::Screens::RunScreenCase(screenCase, Tarnvale::Screens::REFERENCE_SHAPE, "en", [] {});
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  Tarnvale::Screens::ScreenCase unknown = CaseNamed("FreeMode");
  unknown.popups = {"NoSuchPopup"};
  EXPECT_THAT(message(unknown), AllOf(HasSubstr("FreeMode at 16:9 (1920x1080) in en"), HasSubstr("NoSuchPopup")));
  Tarnvale::Screens::ScreenCase lacking = CaseNamed("FreeMode");
  lacking.popups = {"TransferFailedPopup"};
  EXPECT_THAT(message(lacking), HasSubstr("the scene has no TransferFailedPopup"));
  Tarnvale::Screens::ScreenCase badScript = CaseNamed("FreeMode");
  badScript.script = "tap NoSuchButton\n";
  EXPECT_THAT(message(badScript), HasSubstr("NoSuchButton"));
}

}  // namespace
}  // namespace ScreensTest
