#include "scenes/LevelMenuScene.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/figure/Figure.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "input/ClickableObjectScript.h"
#include "menus/levelmenu/ArrowScript.h"
#include "menus/levelmenu/GameControllerScript.h"
#include "menus/levelmenu/LevelButtonScript.h"
#include "menus/levelmenu/MenuUiScript.h"
#include "menus/levelmenu/RegionParentScript.h"
#include "menus/levelmenu/RegionScript.h"
#include "menus/levelmenu/ThresholdBottomMoverScript.h"
#include "menus/levelmenu/ThresholdTopMoverScript.h"
#include "modes/controls/BottomUiScript.h"
#include "scenes/ActivityServices.h"
#include "scenes/ControlsBuilder.h"
#include "scenes/PopupBuilder.h"
#include "scenes/SceneBasics.h"
#include "scenes/kit/SceneKit.h"
#include "shell/RectScalerBelowThresholdScript.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "ui/FaderScript.h"
#include "ui/SkeletonFaderScript.h"

namespace Tarnvale::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vec2;
using Region = PuzzleLevelMenu::GameControllerScript::Region;

constexpr Vec2 kCentre{0.5f, 0.5f};

// Where things go, in units of the canvas: 1920 wide, 1080 high on a 16:9 screen, from
// 864 (20:9) to 1440 (4:3) on others. The bars hang on the top and bottom edges, the
// sign under the top bar; the strip a little under the middle, the arrows on the sides,
// level with the islands.
namespace Layout {
constexpr float kStripY = -40;
constexpr Vec2 kRegionSize{1320, 740};
// The number stands on the button's face.
constexpr Vec2 kNumber{120, 70};
constexpr int kNumberMinSize = 40;
constexpr float kArrowInset = 120;

// The sign: the region's name on its plate, the count of won levels on the badge
// beside it, the whole centred under the top bar.
constexpr Placement kHeader{.anchor = Anchor::TOP, .position = {0, -220}, .size = {900, 100}, .pivot = kCentre};
constexpr Placement kSign{.position = {-120, 0}, .size = {640, 100}};
constexpr Placement kRegionName{.position = {-120, 2}, .size = {560, 70}};
constexpr int kRegionNameSize = 56;
constexpr int kRegionNameMinSize = 40;
constexpr Placement kBadge{.position = {340, 0}, .size = {220, 88}};
// The count stands on the badge's right part, beside its tick.
constexpr Placement kCompleted{.position = {374, 0}, .size = {130, 70}};
constexpr int kCompletedSize = 56;
}  // namespace Layout

void BuildBackground(GameObject* canvas) {
  AddBox(canvas, "Sky", Placement::Stretched(), Palette::SKY);
  AddFigure(canvas, "BackgroundDrawing", {.size = {1920, 1080}, .pivot = kCentre},
            ControlsBuilder::BACKGROUND_DRAWING_FIGURE, {.animation = "loop-free"});
}

// A level button, named by its number: its figure takes the finger; the number shows
// on it once the button has appeared.
void BuildLevelButton(GameObject* picture, int level, Vec2 at) {
  const Vec2 size{LevelMenuScene::LEVEL_BUTTON_SIZE, LevelMenuScene::LEVEL_BUTTON_SIZE};
  Engine::Figure* figure = AddFigure(picture, std::to_string(level), {.position = at, .size = size, .pivot = kCentre},
                                     LevelMenuScene::LEVEL_BUTTON_FIGURE, {.raycastTarget = true});
  GameObject& object = figure->gameObject();
  auto* button = object.AddComponent<PuzzleLevelMenu::LevelButtonScript>();
  button->mySkel = figure;
  button->myClickable = object.AddComponent<ClickableObjectScript>();
  Engine::Text* number = AddLabel(&object, LevelMenuScene::NumberName(level), {.size = Layout::kNumber}, std::string(),
                                  {.fontSize = PuzzleLevelMenu::LevelButtonScript::TEXT_SIZE_WITHOUT_STARS,
                                   .color = Palette::INK,
                                   .minFontSize = Layout::kNumberMinSize});
  number->gameObject().AddComponent<Engine::CanvasGroup>()->alpha = 0;
  button->numberText = number;
  button->numberTextFader = number->gameObject().AddComponent<FaderScript>();
}

void BuildRegion(GameObject* strip, const PuzzleLevelMenu::RegionParentScript& parent, int r) {
  const auto& art = LevelMenuScene::Regions()[static_cast<std::size_t>(r)];
  const auto region = static_cast<Region>(r);
  // Each picture sits where the strip's position for its region brings it to the middle.
  Engine::Image* picture = AddImage(
      strip, art.object,
      {.position = {-parent.XOf(region), 0}, .size = Layout::kRegionSize, .scale = LevelMenuScene::REGION_SCALE},
      {.sprite = art.sprite});
  GameObject& object = picture->gameObject();
  auto* script = object.AddComponent<PuzzleLevelMenu::RegionScript>();
  script->region = region;
  script->disabledColor = LevelMenuScene::DISABLED_REGION;
  auto* narrow = object.AddComponent<RectScalerBelowThresholdScript>();
  narrow->scale = LevelMenuScene::NARROW_REGION_SCALE;
  narrow->xThreshold = 16;
  narrow->yThreshold = 10;
  const int first = PuzzleLevelMenu::GameControllerScript::GetFirstLevelByRegion(region);
  for (int i = 0; i < PuzzleLevelMenu::GameControllerScript::REGION_LEVELS; ++i)
    BuildLevelButton(&object, first + i, LevelMenuScene::ButtonSpots()[static_cast<std::size_t>(i)]);
}

void BuildStrip(GameObject* canvas) {
  GameObject* strip =
      AddRect(canvas, LevelMenuScene::STRIP, {.position = {0, Layout::kStripY}, .size = Layout::kRegionSize});
  auto* parent = strip->AddComponent<PuzzleLevelMenu::RegionParentScript>();
  for (int r = 0; r < 4; ++r) BuildRegion(strip, *parent, r);
}

// The arrow's figure takes the finger over its round button; drawn pointing right, it is
// mirrored for the left one.
void BuildArrow(GameObject* canvas, const char* name, bool isRight) {
  const float x = isRight ? -Layout::kArrowInset : Layout::kArrowInset;
  Engine::Figure* figure = AddFigure(canvas, name,
                                     {.anchor = isRight ? Anchor::RIGHT : Anchor::LEFT,
                                      .position = {x, Layout::kStripY},
                                      .size = {LevelMenuScene::ARROW_SIZE, LevelMenuScene::ARROW_SIZE},
                                      .pivot = kCentre},
                                     LevelMenuScene::ARROW_FIGURE, {.raycastTarget = true});
  GameObject& object = figure->gameObject();
  if (!isRight) object.transform.localScale.x = -1;
  auto* arrow = object.AddComponent<PuzzleLevelMenu::ArrowScript>();
  arrow->isRight = isRight;
  arrow->myClickable = object.AddComponent<ClickableObjectScript>();
  arrow->mySkel = figure;
  arrow->mySkelFader = object.AddComponent<SkeletonFaderScript>();
}

void BuildBars(GameObject* canvas) {
  ControlsBuilder::BuildEdgeBands(canvas);
  const auto top = ControlsBuilder::BuildTopBar(canvas, ControlsBuilder::TOP_BAR_AT, std::nullopt, std::nullopt);
  top.holder->AddComponent<PuzzleLevelMenu::ThresholdTopMoverScript>();
  BottomUiScript* bottom = ControlsBuilder::BuildBottomBar(canvas, ControlsBuilder::BOTTOM_BAR_AT, std::string());
  bottom->gameObject().AddComponent<PuzzleLevelMenu::ThresholdBottomMoverScript>();
}

void BuildHeader(GameObject* canvas) {
  GameObject* header = AddRect(canvas, "Header", Layout::kHeader);
  auto* script = header->AddComponent<PuzzleLevelMenu::MenuUiScript>();
  AddImage(header, "RegionSign", Layout::kSign, {.sprite = LevelMenuScene::SIGN_SPRITE});
  script->regionText =
      AddLabel(header, LevelMenuScene::REGION_TEXT, Layout::kRegionName, std::string(),
               {.fontSize = Layout::kRegionNameSize, .color = Palette::INK, .minFontSize = Layout::kRegionNameMinSize});
  AddImage(header, "CompletedBadge", Layout::kBadge, {.sprite = LevelMenuScene::BADGE_SPRITE});
  script->completedText = AddLabel(header, LevelMenuScene::COMPLETED_TEXT, Layout::kCompleted, std::string(),
                                   {.fontSize = Layout::kCompletedSize, .color = Palette::WHITE});
}

void BuildController() {
  auto* controller = GameObject::Create("GameController");
  controller->SetTag(SceneManager::GAME_CONTROLLER_TAG);
  controller->AddComponent<PuzzleLevelMenu::GameControllerScript>();
}

}  // namespace

const std::array<LevelMenuScene::RegionArt, 4>& LevelMenuScene::Regions() {
  static const std::array<RegionArt, 4> regions{{
      {"PlateauRegion", "menus/region-plateau"},
      {"DesertRegion", "menus/region-desert"},
      {"HeathlandRegion", "menus/region-heathland"},
      {"MountainRegion", "menus/region-mountain"},
  }};
  return regions;
}

const std::array<Engine::Vec2, 5>& LevelMenuScene::ButtonSpots() {
  // On the pads of the path that winds across each island, left to right.
  static const std::array<Engine::Vec2, 5> spots{{{-480, -110}, {-240, 95}, {0, -105}, {240, 95}, {480, -110}}};
  return spots;
}

std::string LevelMenuScene::NumberName(int level) { return "Number" + std::to_string(level); }

void LevelMenuScene::Build() {
  SceneBasics::BuildSceneFrame();
  ActivityServices::Build(MUSIC);
  PopupBuilder::BuildNoticePopups();

  GameObject* canvas = MakeCanvas("Canvas", {.matchWidthOrHeight = MATCH_WIDTH});
  BuildBackground(canvas);
  BuildStrip(canvas);
  BuildArrow(canvas, ARROW_LEFT, false);
  BuildArrow(canvas, ARROW_RIGHT, true);
  BuildBars(canvas);
  BuildHeader(canvas);
  BuildController();
}

void LevelMenuScene::Register() {
  Engine::Scenes::Register(SceneObjectName::PUZZLE_LEVEL_SCENE_NAME, &LevelMenuScene::Build);
}

}  // namespace Tarnvale::Scenes
