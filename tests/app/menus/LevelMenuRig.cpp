/*
 * Assembles the level menu scene in code and gives tests the means to open it and read its state.
 * The builder is registered under the level scene's name; the fixture stores the unlocked level,
 * loads that scene and later finds objects by the names the builder gave them, so both sides must
 * agree on those names. A separate recorder turns the menu's events into text stamped with the
 * frame, and it hears only what is raised after it is constructed.
 */
#include "LevelMenuRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "input/ClickableObjectScript.h"
#include "menus/levelmenu/MenuUiScript.h"
#include "menus/levelmenu/RegionScript.h"
#include "menus/levelmenu/ThresholdBottomMoverScript.h"
#include "menus/levelmenu/ThresholdTopMoverScript.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "support/UiTree.h"
#include "ui/FaderScript.h"
#include "ui/SkeletonFaderScript.h"

namespace MenusTest {
namespace {

using Engine::GameObject;
using namespace Tarnvale;
using namespace Tarnvale::PuzzleLevelMenu;

// The object is named after its level, which is how the fixture finds it again. With five levels
// in a region the centres run from 200 to 1000 across a picture 1200 wide.
GameObject* BuildLevelButton(GameObject* picture, int level, int indexInRegion) {
  const std::string name = std::to_string(level);
  GameObject* o =
      TestSupport::MakeBox(name, picture, {200 + 200 * static_cast<float>(indexInRegion), 450}, {150, 150}, false);
  AddFigure(o, "level-button")->raycastTarget = true;
  auto* button = o->AddComponent<LevelButtonScript>();
  button->myClickable = o->AddComponent<ClickableObjectScript>();
  GameObject* label = TestSupport::MakeBox(NumberName(level), o, {75, 75}, {100, 60}, false);
  label->AddComponent<Engine::CanvasGroup>();
  auto* text = label->AddComponent<Engine::Text>();
  // The label lies over the middle of the button and would otherwise catch the taps meant for the
  // figure below it.
  text->raycastTarget = false;
  button->numberText = text;
  button->numberTextFader = label->AddComponent<FaderScript>();
  return o;
}

// Nothing is returned: tests reach an arrow by its name, and ArrowAlpha reads its visibility from
// the colour of the figure added here.
void BuildArrow(GameObject* canvas, const char* name, Engine::Vec2 centre, bool isRight) {
  GameObject* o = TestSupport::MakeBox(name, canvas, centre, {150, 150}, false);
  Engine::Figure* figure = AddFigure(o, "arrow");
  figure->raycastTarget = true;
  auto* arrow = o->AddComponent<ArrowScript>();
  arrow->isRight = isRight;
  arrow->myClickable = o->AddComponent<ClickableObjectScript>();
  arrow->mySkel = figure;
  arrow->mySkelFader = o->AddComponent<SkeletonFaderScript>();
}

void BuildLevelMenu() {
  BuildMenuServices();
  GameObject* canvas = TestSupport::MakeCanvas("Canvas");

  GameObject* stripObject = GameObject::Create(kStripName, canvas);
  auto* rect = stripObject->AddComponent<Engine::RectTransform>();
  // With anchors and pivot all at the lower left corner, the anchored x is simply how far the
  // strip is shifted from the canvas's left edge, the value StripX returns.
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
  rect->sizeDelta = {6220, 1080};
  auto* strip = stripObject->AddComponent<RegionParentScript>();
  // The order has to match both the Region values and the list of picture names, because one index
  // r picks from all three.
  const float xs[] = {strip->plateauX, strip->desertX, strip->heathlandX, strip->mountainX};
  for (int r = 0; r < 4; ++r) {
    // Subtracting the strip's x cancels the shift: for an x of -1500 the picture would sit at
    // 2460, and the strip moved there brings it to 960, the middle of the screen.
    GameObject* picture = TestSupport::MakeBox(kRegionPictures[static_cast<std::size_t>(r)], stripObject,
                                               {960 - xs[r], 540}, {1200, 900});
    picture->GetComponent<Engine::Image>()->raycastTarget = false;
    auto* region = picture->AddComponent<RegionScript>();
    region->region = static_cast<Region>(r);
    region->disabledColor = kDisabledRegion;
    // Levels are numbered through the regions: region 0 gets 1 to 5 and region 3 gets 16 to 20.
    for (int i = 0; i < GameControllerScript::REGION_LEVELS; ++i)
      BuildLevelButton(picture, r * GameControllerScript::REGION_LEVELS + i + 1, i);
  }

  BuildArrow(canvas, kLeftArrow, {100, 540}, false);
  BuildArrow(canvas, kRightArrow, {1820, 540}, true);

  auto* header = GameObject::Create("Header", canvas)->AddComponent<MenuUiScript>();
  header->regionText =
      TestSupport::MakeBox(kRegionText, canvas, {960, 1000}, {600, 80}, false)->AddComponent<Engine::Text>();
  header->completedText =
      TestSupport::MakeBox(kCompletedText, canvas, {960, 920}, {200, 60}, false)->AddComponent<Engine::Text>();

  // The three bars start from the same centre, so where they end up depends on their movers alone.
  // The last two differ only in the scale correction.
  TestSupport::MakeBox(kTopBar, canvas, kBarCentre, {400, 100}, false)->AddComponent<ThresholdTopMoverScript>();
  TestSupport::MakeBox(kBottomBar, canvas, kBarCentre, {400, 100}, false)->AddComponent<ThresholdBottomMoverScript>();
  TestSupport::MakeBox(kCorrectedBottomBar, canvas, kBarCentre, {400, 100}, false)
      ->AddComponent<ThresholdBottomMoverScript>()
      ->applyScaleCorrection = true;

  auto* controller = GameObject::Create("GameController");
  controller->SetTag(SceneManager::GAME_CONTROLLER_TAG);
  controller->AddComponent<GameControllerScript>();
}

}  // namespace

void RegisterLevelMenuScenes() {
  Engine::Scenes::Register(SceneObjectName::PUZZLE_LEVEL_SCENE_NAME, BuildLevelMenu);
  for (const char* scene : {SceneObjectName::PUZZLE_MODE_SCENE_NAME, SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME,
                            SceneObjectName::SPLASH_SCENE_NAME})
    RegisterPlainScene(scene);
}

std::string NumberName(int level) { return "Number" + std::to_string(level); }

// The helper makes one handler per kind. The cast to int lets it take regions and level numbers
// alike, so the first region is written as 0. StartOpening brings no value and needs a handler of
// its own. The handlers keep a pointer to this object, so it must stay where it was built.
LevelMenuNotices::LevelMenuNotices() {
  const auto note = [this](const char* kind) {
    return [this, kind](auto value) {
      seen.push_back(std::to_string(Frame()) + " " + kind + " " + std::to_string(static_cast<int>(value)));
    };
  };
  subs_.Add(RegionParentScript::Selected, note("Selected"));
  subs_.Add(RegionParentScript::AppearLevels, note("AppearLevels"));
  subs_.Add(LevelButtonScript::NumberAppear, note("NumberAppear"));
  subs_.Add(LevelButtonScript::LevelSelected, note("LevelSelected"));
  subs_.Add(GameControllerScript::StartOpening, [this] { seen.push_back(std::to_string(Frame()) + " StartOpening"); });
}

// The space before the kind matters: "Selected" does not pick up "LevelSelected" entries. The end
// is open, so "Number" would match "NumberAppear".
std::vector<std::string> LevelMenuNotices::Of(const std::string& kind) const {
  std::vector<std::string> out;
  for (const std::string& s : seen)
    if (s.find(" " + kind) != std::string::npos) out.push_back(s);
  return out;
}

// The level is stored before the scene opens. For 1 or less nothing is written, so the menu opens
// on whatever the store already holds.
void LevelMenuFixture::OpenMenu(int maxLevel) {
  if (maxLevel > 1) Engine::Prefs::SetInt(StateControllerScript::MAX_UNLOCKED_LEVEL, maxLevel);
  Open(SceneObjectName::PUZZLE_LEVEL_SCENE_NAME);
}

void LevelMenuFixture::OpenMenuReady(int maxLevel) {
  OpenMenu(maxLevel);
  // A failed wait is recorded as a failure but returns only from this helper, not from the test
  // that called it.
  ASSERT_TRUE(harness.RunUntil(TouchOn, 60));
}

GameControllerScript& LevelMenuFixture::Controller() { return *GameControllerScript::Instance(); }
RegionParentScript& LevelMenuFixture::Strip() { return *RegionParentScript::Instance(); }
LevelButtonScript& LevelMenuFixture::Button(int level) { return Find<LevelButtonScript>(std::to_string(level)); }
Engine::Figure& LevelMenuFixture::ButtonFigure(int level) { return Find<Engine::Figure>(std::to_string(level)); }
ArrowScript& LevelMenuFixture::Arrow(const char* name) { return Find<ArrowScript>(name); }
float LevelMenuFixture::ArrowAlpha(const char* name) { return Find<Engine::Figure>(name).color.a; }
float LevelMenuFixture::NumberAlpha(int level) { return Find<Engine::CanvasGroup>(NumberName(level)).alpha; }
float LevelMenuFixture::StripX() { return Find<Engine::RectTransform>(kStripName).anchoredPosition.x; }

// The earned slot is tried first, so it wins if both are shown. The slot's name is the constant
// followed by the star's number, with "2" at the end for star 2.
std::string LevelMenuFixture::Star(int level, int b) {
  Engine::Figure& figure = ButtonFigure(level);
  const std::string n = std::to_string(b);
  if (!Shown(figure, LevelButtonScript::ACTIVE_STAR_SLOT + n).empty()) return "earned";
  if (!Shown(figure, LevelButtonScript::STAR_SLOT + n).empty()) return "empty";
  return "";
}

std::vector<std::string> LevelMenuFixture::Stars(int level) { return {Star(level, 1), Star(level, 2), Star(level, 3)}; }

std::string LevelMenuFixture::Header() {
  return Find<Engine::Text>(kRegionText).text + " " + Find<Engine::Text>(kCompletedText).text;
}

}  // namespace MenusTest
