#include "scenes/PuzzleScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/figure/Figure.h"
#include "engine/ui/Image.h"
#include "input/ClickableObjectScript.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/puzzle/DraggingParentScript.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/HintScript.h"
#include "modes/puzzle/PuzzleUiScript.h"
#include "modes/puzzle/SequenceScript.h"
#include "modes/puzzle/StarsScript.h"
#include "modes/puzzle/ThresholdBottomMoverScript.h"
#include "modes/puzzle/ThresholdTopMoverScript.h"
#include "scenes/ActivityServices.h"
#include "scenes/ControlsBuilder.h"
#include "scenes/PopupBuilder.h"
#include "scenes/PuzzleBoardBuilder.h"
#include "scenes/PuzzleGroundBuilder.h"
#include "scenes/PuzzlePopupBuilder.h"
#include "scenes/SceneBasics.h"
#include "scenes/kit/SceneKit.h"
#include "shell/AspectRatioAnchorScript.h"
#include "shell/RectScalerOverThresholdScript.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"

namespace Tarnvale::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vec2;
using PuzzleMode::GameControllerScript;
using PuzzleMode::GameInfo;

constexpr Vec2 kCentre{0.5f, 0.5f};

// Where things go, in units of the 1920 x 1080 canvas, from its centre.
namespace Layout {
// The bars as Free Mode has them: beyond 19:9 they move out by 13 and 7 and their
// buttons still keep inside the screen.
constexpr Placement kTopBar{.anchor = Anchor::TOP, .position = {0, -80}, .size = {1920, 160}};
constexpr Vec2 kTutorialButton{690, 0};
// The hint's button, between the title and the tutorial button. On a screen narrower
// than 16:9 the top bar has no room for it there, and it goes down to the bottom bar, to
// the same place from the bar's centre: right of the play button and the wheel.
constexpr Vec2 kHintButton{545, 0};
constexpr Vec2 kHintGlowSize{190, 190};
constexpr Vec2 kHintMarkSize{96, 96};
constexpr Vec2 kRedLight{-560, 10};
constexpr Placement kBottomBar{.anchor = Anchor::BOTTOM, .position = {0, 105}, .size = {1920, 212}};
constexpr Placement kWheel{.position = {190, -32}, .size = {210, 210}, .scale = 0.5f};

// The ground, left of the column on the right; grown on a 4:3 screen, it still keeps
// clear of the column.
constexpr Vec2 kGround{290, 0};

// The column on the right, from its centre: the shield, the fire counter and the
// stars on their plates, the repeat button. It shrinks on screens wider than 16:9,
// which show less of the canvas's height, to stay between the music button and the
// bottom bar.
constexpr Placement kColumn{.position = {842, 5}, .size = {210, 760}};
constexpr Vec2 kShield{0, 285};
constexpr Vec2 kFireCounter{0, 95};
constexpr Vec2 kStars{0, -95};
constexpr Vec2 kPlateSize{210, 104};
constexpr float kStarSize = 64;
constexpr Vec2 kRepeat{0, -305};
constexpr Vec2 kRepeatSize{140, 140};
struct WideScale {
  float scale;
  int xThreshold, yThreshold;
};
// The later rule wins where both hold.
constexpr WideScale kWideColumn[] = {{0.85f, 16, 9}, {0.8f, 19, 9}};
}  // namespace Layout

void BuildPopups() {
  GameObject* canvas = PopupBuilder::BuildPopupCanvas();
  PuzzlePopupBuilder::BuildTutorialPopup(canvas);
  PuzzlePopupBuilder::BuildEndLevelPopups(canvas);
  // The warnings go last: they open over anything else.
  PopupBuilder::BuildVolumePopup(canvas);
  PopupBuilder::BuildHeadphonesPopup(canvas);
}

// The plates behind the counters that the level shows.
void AddPlate(GameObject* column, const std::string& name, Vec2 at, bool shown) {
  if (!shown) return;
  AddImage(column, name, {.position = at, .size = Layout::kPlateSize, .pivot = kCentre},
           {.sprite = PuzzleScene::HUD_PLATE_SPRITE});
}

GameObject* BuildColumn(GameObject* parent) {
  Placement at = Layout::kColumn;
  at.pivot = kCentre;
  GameObject* column = AddRect(parent, "Column", at);
  for (const auto& [scale, x, y] : Layout::kWideColumn) {
    auto* wide = column->AddComponent<RectScalerOverThresholdScript>();
    wide->scale = scale;
    wide->xThreshold = x;
    wide->yThreshold = y;
  }
  AddPlate(column, "FireCounterPlate", Layout::kFireCounter, GameInfo::IsFireCounterEnabled());
  AddPlate(column, "StarsPlate", Layout::kStars, GameInfo::ArePointsEnabled());
  return column;
}

void BuildStars(GameObject* column) {
  GameObject* display = AddRect(column, "StarsDisplay", {.position = Layout::kStars, .size = Layout::kPlateSize});
  auto* stars = display->AddComponent<PuzzleMode::StarsScript>();
  for (int i = 0; i < PuzzleMode::StarsScript::STAR_COUNT; ++i)
    stars->stars[static_cast<std::size_t>(i)] =
        AddImage(display, "Star" + std::to_string(i + 1),
                 {.position = {static_cast<float>(i - 1) * Layout::kStarSize, 0},
                  .size = {Layout::kStarSize, Layout::kStarSize},
                  .pivot = kCentre},
                 {.sprite = PuzzleScene::INACTIVE_STAR_SPRITE, .preserveAspect = true});
  stars->activeStar = PuzzleScene::ACTIVE_STAR_SPRITE;
  stars->inactiveStar = PuzzleScene::INACTIVE_STAR_SPRITE;
}

void BuildRepeatButton(GameObject* column) {
  GameObject* button =
      ControlsBuilder::AddTapArea(column, PuzzleScene::REPEAT_BUTTON, Layout::kRepeat, Layout::kRepeatSize);
  auto* ui = button->AddComponent<PuzzleMode::PuzzleUiScript>();
  ui->repeatButton = button->GetComponent<ClickableObjectScript>();
  ui->repeatSkel = AddFigure(button, "RepeatButtonArt", {.pivot = kCentre}, PuzzleScene::REPEAT_BUTTON_FIGURE,
                             {.animation = PuzzleMode::PuzzleUiScript::LOOP_ANIM});
}

// Everything the child edits and watches, under one parent, so that the input blocker
// raised over it during a run leaves the bars free: the stop stays in reach.
GameObject* BuildPlayArea(GameObject* canvas) {
  GameObject* area = AddRect(canvas, "PlayArea", Placement::Stretched());
  PuzzleBoardBuilder::BuildContainer(area);
  GameObject* column = BuildColumn(area);
  PuzzleGroundBuilder::Build(GameInfo::Level(), area,
                             {.groundPosition = Layout::kGround,
                              .shieldPosition = Layout::kShield,
                              .fireCounterPosition = Layout::kFireCounter,
                              .sideParent = column});
  BuildStars(column);
  BuildRepeatButton(column);
  PuzzleMode::SequenceScript* program = PuzzleBoardBuilder::BuildProgram(area);
  program->raycastBlocker =
      AddImage(area, PuzzleScene::INPUT_BLOCKER_NAME, Placement::Stretched(), {.color = Palette::WHITE.WithAlpha(0)});
  return area;
}

// The hint's button on the top bar (on the bottom bar on a narrow screen), and its marks,
// hidden in the play area until a press puts them on the blocks.
void BuildHint(GameObject* topBar, GameObject* bottomBar, GameObject* playArea) {
  GameObject* hint = AddRect(topBar, "Hint", Placement::Stretched());
  auto* script = hint->AddComponent<PuzzleMode::HintScript>();
  GameObject* button =
      ControlsBuilder::AddTapArea(hint, PuzzleScene::HINT_BUTTON, Layout::kHintButton,
                                  {ControlsBuilder::BAR_BUTTON_SIZE, ControlsBuilder::BAR_BUTTON_SIZE});
  script->button = button->GetComponent<ClickableObjectScript>();
  button->AddComponent<AspectRatioAnchorScript>()->alternativeParent = bottomBar;
  script->buttonSkel = AddFigure(button, "HintButtonArt", {.pivot = kCentre}, PuzzleScene::HINT_BUTTON_FIGURE,
                                 {.animation = PuzzleMode::HintScript::LOOP_ANIM});
  GameObject* marks = AddRect(playArea, "HintMarks", Placement::Stretched());
  script->marksHolder = marks;
  script->glow = &AddImage(marks, "HintGlow", {.size = Layout::kHintGlowSize, .pivot = kCentre},
                           {.sprite = PuzzleScene::HINT_GLOW_SPRITE})
                      ->gameObject();
  script->mark = &AddImage(marks, "HintMark", {.size = Layout::kHintMarkSize, .pivot = kCentre},
                           {.sprite = PuzzleScene::HINT_MARK_SPRITE, .preserveAspect = true})
                      ->gameObject();
}

void BuildBars(GameObject* canvas, GameObject* playArea) {
  const auto top = ControlsBuilder::BuildTopBar(canvas, Layout::kTopBar, Layout::kTutorialButton, Layout::kRedLight);
  top.holder->AddComponent<PuzzleMode::ThresholdTopMoverScript>();
  BottomUiScript* bottom = ControlsBuilder::BuildBottomBar(canvas, Layout::kBottomBar, PuzzleScene::PLAY_BUTTON);
  bottom->gameObject().AddComponent<PuzzleMode::ThresholdBottomMoverScript>();
  ControlsBuilder::BuildWheel(&bottom->gameObject(), Layout::kWheel);
  BuildHint(top.holder, &bottom->gameObject(), playArea);
}

void BuildController() {
  auto* controller = GameObject::Create("GameController");
  controller->SetTag(SceneManager::GAME_CONTROLLER_TAG);
  controller->AddComponent<GameControllerScript>()->level = PuzzleScene::DEVELOPMENT_LEVEL;
}

}  // namespace

void PuzzleScene::Build() {
  // The scene is laid out for the level its controller will select.
  GameInfo::SetLevel(GameControllerScript::LevelToPlay(DEVELOPMENT_LEVEL));
  SceneBasics::BuildSceneFrame();
  ActivityServices::Build(MUSIC);
  BuildPopups();

  GameObject* canvas = MakeCanvas(CANVAS_NAME, {.matchWidthOrHeight = MATCH_WIDTH});
  AddBox(canvas, "Sky", Placement::Stretched(), Palette::SKY);
  GameObject* playArea = BuildPlayArea(canvas);
  BuildBars(canvas, playArea);
  // Over everything, so that a dragged block passes over it all.
  AddRect(canvas, DRAGGING_LAYER_NAME, Placement::Stretched())->AddComponent<PuzzleMode::DraggingParentScript>();
  BuildController();
}

void PuzzleScene::Register() {
  Engine::Scenes::Register(SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME, &PuzzleScene::Build);
  Engine::Scenes::Register(SceneObjectName::PUZZLE_MODE_SCENE_NAME, &PuzzleScene::Build);
}

}  // namespace Tarnvale::Scenes
