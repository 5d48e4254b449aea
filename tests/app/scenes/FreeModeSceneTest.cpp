// The Free Mode scene as the app builds it, driven through the harness at 60 Hz: the
// staged opening up to the buttons a child can press, the tabs, the music switch, and
// the screen shapes, with the floors of the layout (every button on screen, large
// enough, uncovered; no text too small to read) on each of them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/backend/headless/Device.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/figure/Figure.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "modes/controls/BackgroundDrawingScript.h"
#include "modes/controls/CategoriesScript.h"
#include "modes/controls/UpperUiScript.h"
#include "modes/free/ActionScript.h"
#include "modes/free/GameControllerScript.h"
#include "modes/free/LineScript.h"
#include "modes/free/LoadingScript.h"
#include "scenes/ControlsBuilder.h"
#include "scenes/FreeModeScene.h"
#include "scenes/SceneList.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "signalling/HFSoundPlayerScript.h"
#include "support/LayoutFloors.h"

namespace {

using Engine::GameObject;
using Engine::Vec2;
using Tarnvale::CategoriesScript;
using Tarnvale::SceneObjectName;
using Tarnvale::FreeMode::ActionScript;
using Tarnvale::FreeMode::GameControllerScript;
using Tarnvale::Scenes::ControlsBuilder;
using Tarnvale::Scenes::FreeModeScene;
using TestSupport::TakesTheFinger;
using Action = FreeModeScene::Action;
using Category = FreeModeScene::Category;
using testing::ElementsAre;
using testing::IsEmpty;
using TestSupport::ExpectButtonsWithinTheFloors;
using TestSupport::ExpectTextsWithinTheFloors;
using TestSupport::TakesTheFinger;

GameObject& Object(const std::string& name) {
  GameObject* object = GameObject::Find(name);
  if (!object) throw std::runtime_error("no active object " + name);
  return *object;
}

Engine::RectTransform& RectOf(const std::string& name) { return *Object(name).GetComponent<Engine::RectTransform>(); }

ActionScript& Button(Action action) { return *Object(FreeModeScene::ButtonName(action)).GetComponent<ActionScript>(); }

std::vector<Action> ActionsOf(Category category) {
  std::vector<Action> out;
  for (const auto& b : FreeModeScene::Buttons())
    if (b.category == category) out.push_back(b.action);
  return out;
}

const char* TabOf(Category category) {
  switch (category) {
    case Category::Movements:
      return ControlsBuilder::TAB_MOVEMENTS;
    case Category::Engines:
      return ControlsBuilder::TAB_ENGINES;
    case Category::Actions:
      return ControlsBuilder::TAB_ACTIONS;
    default:
      return ControlsBuilder::TAB_REACTIONS;
  }
}

float BlockAlpha(Action action) { return Button(action).actionBlockSkel->color.a; }

std::vector<std::string> SignalCodes() {
  std::vector<std::string> out;
  const std::string prefix = Tarnvale::HFSoundPlayerScript::HF_PREFIX;
  for (const auto& s : Engine::Headless::Loudspeaker::Current().Sounds())
    if (s.clip.rfind(prefix, 0) == 0) out.push_back(s.clip.substr(prefix.size()));
  return out;
}

class FreeModeSceneTest : public testing::Test {
 protected:
  FreeModeSceneTest() { Prepare(); }

  void Prepare() {
    Tarnvale::Scenes::RegisterScenes();
    Engine::Platform::Configure({.mobile = true, .editor = false, .development = true});
    Engine::Prefs::SetInt(Tarnvale::StateControllerScript::FREE_MODE_TUTORIAL, 1);
  }

  // Nothing the scene asked of an asset was missing, and nothing threw: the log holds
  // only the app's diagnostic lines.
  void TearDown() override {
    for (const std::string& line : Engine::Log::Lines()) {
      const bool diagnostic =
          line.rfind("INPUT: ", 0) == 0 || line.rfind("Playing HF: ", 0) == 0 || line.rfind("SCENE: ", 0) == 0;
      EXPECT_TRUE(diagnostic) << line;
    }
  }

  void Open(int width = 1920, int height = 1080) {
    Engine::Headless::Device::SetScreenSize(width, height);
    harness.LoadScene(SceneObjectName::FREE_MODE_SCENE_NAME);
    harness.RunFrames(1);
  }
  void OpenReady(int width = 1920, int height = 1080) {
    Open(width, height);
    bool ready = false;
    Engine::Subscription s = Tarnvale::FreeMode::LoadingScript::LoadComplete.Subscribe([&] { ready = true; });
    ASSERT_TRUE(harness.RunUntil([&] { return ready; }, 600)) << "the opening never ended";
    // The buttons take presses from the next frame on.
    harness.RunFrames(1);
  }
  void SelectTab(Category category) {
    pointer.Tap(TabOf(category));
    harness.RunSeconds(Tarnvale::FreeMode::ActionScript::LOADING_FADE_DURATION);
  }

  Engine::Headless::Harness harness;
  Engine::Headless::PointerScript pointer{harness};
};

TEST_F(FreeModeSceneTest, TheStagedOpeningEndsWithEveryMovementButtonTakingTheFinger) {
  std::vector<std::string> seen;
  Engine::Subscriptions subs;
  const auto note = [&](const char* what) {
    return [&seen, what] { seen.push_back(std::to_string(Engine::Time::FrameCount()) + " " + what); };
  };
  subs.Add(GameControllerScript::StartOpening, note("StartOpening"));
  subs.Add(Tarnvale::BackgroundDrawingScript::AppearFree, note("AppearFree"));
  subs.Add(Tarnvale::FreeMode::LineScript::LoadingAppear, note("LoadingAppear"));
  subs.Add(Tarnvale::FreeMode::LoadingScript::LoadComplete, note("LoadComplete"));

  Open();
  const std::int64_t first = Engine::Time::FrameCount();
  // No button takes the finger while the screen opens.
  ASSERT_TRUE(harness.RunUntil(
      [&] {
        for (Action a : ActionsOf(Category::Movements))
          if (Button(a).IsEnabled() || TakesTheFinger(FreeModeScene::ButtonName(a))) return true;
        return false;
      },
      600));
  const std::int64_t ready = Engine::Time::FrameCount();

  // The start signal a frame after the first; the opening 0.5 s after the first. A
  // figure unfrozen in a frame already advances in it, so the drawing's "appear-free",
  // 0.6 s into its opening, comes 35 frames after the opening, and the end of the
  // loading indicator's 0.8 s appear animation 47 frames after the indicator unfroze.
  // The line raises LoadingAppear 0.5667 s after "appear-free": 34 frames and a bit,
  // so in the 35th.
  EXPECT_EQ(Engine::Headless::Loudspeaker::Current().SoundsOf("quorlypcm29").at(0).start,
            (first + 1) * Engine::Headless::Harness::kFrameTicks);
  const std::int64_t opening = first + 30, drawing = opening + 35, loading = drawing + 35, done = loading + 47;
  EXPECT_THAT(seen, ElementsAre(std::to_string(opening) + " StartOpening", std::to_string(drawing) + " AppearFree",
                                std::to_string(loading) + " LoadingAppear", std::to_string(done) + " LoadComplete"));
  EXPECT_EQ(ready, done);
  for (Action a : ActionsOf(Category::Movements)) {
    EXPECT_TRUE(Button(a).IsEnabled()) << FreeModeScene::ButtonName(a);
    EXPECT_TRUE(TakesTheFinger(FreeModeScene::ButtonName(a))) << FreeModeScene::ButtonName(a);
  }
  for (const auto& b : FreeModeScene::Buttons()) {
    if (b.category == Category::Movements) continue;
    EXPECT_FALSE(Button(b.action).IsEnabled()) << FreeModeScene::ButtonName(b.action);
  }

  harness.RunFrames(1);
  pointer.Tap(FreeModeScene::ButtonName(Action::Right));
  EXPECT_THAT(SignalCodes(), ElementsAre("29", "04", "05"));
}

int ActiveObjectsNamed(const GameObject& object, const std::string& name) {
  if (!object.ActiveInHierarchy()) return 0;
  int count = object.Name() == name;
  for (int i = 0; i < object.ChildCount(); ++i) count += ActiveObjectsNamed(*object.Child(i), name);
  return count;
}

// A script finds an object by its name, so each name it may use is on one object only.
TEST_F(FreeModeSceneTest, EachNameAScriptAddressesIsOnOneActiveObject) {
  OpenReady();
  std::vector<std::string> names = {FreeModeScene::STOP_BUTTON,     SceneObjectName::HOME_BUTTON,
                                    ControlsBuilder::MUSIC_BUTTON,  ControlsBuilder::TUTORIAL_BUTTON,
                                    ControlsBuilder::TAB_MOVEMENTS, ControlsBuilder::TAB_ENGINES,
                                    ControlsBuilder::TAB_ACTIONS,   ControlsBuilder::TAB_REACTIONS};
  for (const auto& b : FreeModeScene::Buttons()) names.push_back(FreeModeScene::ButtonName(b.action));
  EXPECT_EQ(FreeModeScene::ButtonName(Action::LedFlashing), "ActionLedFlashing");
  for (const std::string& name : names) {
    int count = 0;
    for (GameObject* root : Engine::Scenes::ActiveScene().RootObjects()) count += ActiveObjectsNamed(*root, name);
    EXPECT_EQ(count, 1) << name;
  }
}

TEST_F(FreeModeSceneTest, TheEnginesTabBringsInTheEngineButtonsInPlaceOfTheMovements) {
  OpenReady();
  std::vector<Category> selected;
  Engine::Subscription s = CategoriesScript::Selected.Subscribe([&](Category c) { selected.push_back(c); });
  SelectTab(Category::Engines);
  EXPECT_THAT(selected, ElementsAre(Category::Engines));
  for (Action a : ActionsOf(Category::Engines)) {
    const std::string name = FreeModeScene::ButtonName(a);
    EXPECT_TRUE(TakesTheFinger(name)) << name;
    EXPECT_FLOAT_EQ(BlockAlpha(a), 1) << name;
  }
  for (Action a : ActionsOf(Category::Movements)) {
    EXPECT_FALSE(Button(a).IsEnabled()) << FreeModeScene::ButtonName(a);
    EXPECT_FLOAT_EQ(BlockAlpha(a), 0) << FreeModeScene::ButtonName(a);
  }
  // Where the up arrow was, the finger now finds the fly button, and the toy flies.
  EXPECT_TRUE(TakesTheFinger(FreeModeScene::ButtonName(Action::Fly)));
  pointer.Tap(FreeModeScene::ButtonName(Action::Fly));
  EXPECT_THAT(SignalCodes(), ElementsAre("29", "06", "05"));
}

TEST_F(FreeModeSceneTest, TheMusicButtonSilencesTheThemeAndBringsItBack) {
  OpenReady();
  auto& speaker = Engine::Headless::Loudspeaker::Current();
  auto& bar = *Object("TopBar").GetComponent<Tarnvale::UpperUiScript>();
  const auto barAnimation = [&] { return bar.mySkel->GetState().GetCurrent(0)->AnimationName(); };
  ASSERT_TRUE(speaker.IsSounding("playTheme"));
  EXPECT_EQ(barAnimation(), Tarnvale::UpperUiScript::LOOP_ANIM);

  pointer.Tap(ControlsBuilder::MUSIC_BUTTON);
  EXPECT_TRUE(Tarnvale::AudioManager::IsMusicMute());
  EXPECT_EQ(barAnimation(), Tarnvale::UpperUiScript::LOOP_OFF_ANIM);
  harness.RunSeconds(1.1);  // the music fades out over a second, then stops
  EXPECT_FALSE(speaker.IsSounding("playTheme"));

  pointer.Tap(ControlsBuilder::MUSIC_BUTTON);
  EXPECT_FALSE(Tarnvale::AudioManager::IsMusicMute());
  EXPECT_EQ(barAnimation(), Tarnvale::UpperUiScript::LOOP_ANIM);
  EXPECT_TRUE(speaker.IsSounding("playTheme"));
  EXPECT_EQ(speaker.SoundsOf("playTheme").size(), 2u) << "the theme starts again from its beginning";
  EXPECT_THAT(SignalCodes(), ElementsAre("29")) << "the music button is no action";
}

// The back key leaves the way the home button does: a latched action hears the stop
// first, and the app goes back to the main menu instead of quitting.
TEST_F(FreeModeSceneTest, TheBackKeyStopsALatchedActionAndLeadsToTheMainMenu) {
  OpenReady();
  SelectTab(Category::Actions);
  pointer.Hold(FreeModeScene::ButtonName(Action::Attack), 1.5);
  ASSERT_TRUE(Button(Action::Attack).IsPressed()) << "latched";
  const std::vector<std::string> before = SignalCodes();
  ASSERT_NE(before.back(), "05");

  pointer.Back();
  std::vector<std::string> after = before;
  after.push_back("05");
  EXPECT_EQ(SignalCodes(), after);
  ASSERT_TRUE(harness.RunUntil(
      [] { return Tarnvale::SceneManager::CurrentSceneName() == SceneObjectName::SPLASH_SCENE_NAME; }, 180));
  EXPECT_FALSE(Engine::Platform::QuitRequested());
  EXPECT_EQ(SignalCodes(), after) << "nothing more went to the toy";
}

// What a screen shape does to the scene, and the floors of the layout on it.
struct Shape {
  int width, height;
  float match;           // of the canvas scaler
  float topBarShift;     // up, on screens wider than 19:9
  float bottomBarShift;  // down, the same
  float topBarScale;     // narrower than 16:9: the width of the screen
  float buttonScale;     // wider than 16:9
  float tabsScale;       // narrower than 16:10 larger, wider than 16:9 smaller
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class FreeModeShapeTest : public FreeModeSceneTest, public testing::WithParamInterface<Shape> {};

TEST_P(FreeModeShapeTest, TheBarsMoveThePiecesScaleAndTheFloorsHold) {
  const Shape& shape = GetParam();
  OpenReady(shape.width, shape.height);

  EXPECT_EQ(Object("Canvas").GetComponent<Engine::CanvasScaler>()->matchWidthOrHeight, shape.match);
  EXPECT_FLOAT_EQ(RectOf("TopBar").anchoredPosition.y, -80 + shape.topBarShift);
  EXPECT_FLOAT_EQ(RectOf("BottomBar").anchoredPosition.y, 105 - shape.bottomBarShift);
  EXPECT_FLOAT_EQ(Object("TopBar").transform.localScale.x, shape.topBarScale);
  EXPECT_FLOAT_EQ(Object("CategoryTabs").transform.localScale.x, shape.tabsScale);
  for (const auto& b : FreeModeScene::Buttons())
    EXPECT_FLOAT_EQ(Button(b.action).transform().localScale.x, shape.buttonScale)
        << FreeModeScene::ButtonName(b.action);

  const std::vector<std::string> always = {SceneObjectName::HOME_BUTTON,     ControlsBuilder::MUSIC_BUTTON,
                                           ControlsBuilder::TUTORIAL_BUTTON, FreeModeScene::STOP_BUTTON,
                                           ControlsBuilder::TAB_MOVEMENTS,   ControlsBuilder::TAB_ENGINES,
                                           ControlsBuilder::TAB_ACTIONS,     ControlsBuilder::TAB_REACTIONS};
  TestSupport::ExpectTextsWithinTheFloors();
  for (Category category : {Category::Movements, Category::Engines, Category::Actions, Category::Reactions}) {
    SCOPED_TRACE(TabOf(category));
    if (category != Category::Movements) SelectTab(category);
    std::vector<std::string> names = always;
    for (Action a : ActionsOf(category)) names.push_back(FreeModeScene::ButtonName(a));
    TestSupport::ExpectButtonsWithinTheFloors(names);
  }
  // A held button shows its action on the line: the longest name of the actions too.
  pointer.Press(FreeModeScene::ButtonName(Action::AvoidObstacle));
  harness.RunSeconds(0.5);
  TestSupport::ExpectTextsWithinTheFloors();
  pointer.Release();
}

INSTANTIATE_TEST_SUITE_P(Screens, FreeModeShapeTest,
                         testing::Values(Shape{1920, 1080, 1, 0, 0, 1, 1, 1},
                                         // 19.5:9, beyond 19:9: the canvas keeps its width
                                         Shape{2340, 1080, 0, 13, 7, 1, GameControllerScript::REDUCED_SCALE, 0.9f},
                                         // 4:3: the canvas keeps its height, 1440 units wide
                                         Shape{1024, 768, 1, 0, 0, 0.75f, 1, 1.1f},
                                         // 16:10: narrower than 16:9 (the top bar shrinks), but not than 16:10
                                         Shape{1280, 800, 1, 0, 0, 0.9f, 1, 1},
                                         // 18:9 is wider than 16:9 but not than 19:9
                                         Shape{2160, 1080, 0, 0, 0, 1, GameControllerScript::REDUCED_SCALE, 0.9f}));

}  // namespace
