#include "scenes/FreeModeScene.h"

#include "audio/SfxKeys.h"
#include "audio/SoundLoading.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/figure/Figure.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "input/ClickableObjectScript.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/controls/CategoriesScript.h"
#include "modes/free/ActionScript.h"
#include "modes/free/BelowThresholdScalerScript.h"
#include "modes/free/DragonScript.h"
#include "modes/free/GameControllerScript.h"
#include "modes/free/LineScript.h"
#include "modes/free/LoadingScript.h"
#include "modes/free/LockScript.h"
#include "modes/free/MeterScript.h"
#include "modes/free/SelectionScript.h"
#include "modes/free/ThresholdBottomMoverScript.h"
#include "modes/free/ThresholdTopMoverScript.h"
#include "scenes/ActivityServices.h"
#include "scenes/ControlsBuilder.h"
#include "scenes/PopupBuilder.h"
#include "scenes/SceneBasics.h"
#include "scenes/kit/SceneKit.h"
#include "shell/AspectRatioMatcherScript.h"
#include "shell/RectMoverOverThreshold.h"
#include "shell/RectScalerOverThresholdScript.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "shell/Util.h"
#include "ui/FaderScript.h"
#include "ui/SkeletonFaderScript.h"

namespace Tarnvale::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vec2;
using Action = FreeModeScene::Action;
using Category = FreeModeScene::Category;

// Where things go, in units of the 1920 x 1080 canvas. What hangs on the centre keeps
// inside x -720..720 and, between the bars of a 19.5:9 screen, y -309..328.
namespace Layout {
// The bars hang on the top and bottom edges, the tabs on the left, the buttons on the right.
constexpr Vec2 kTutorialButton{670, 0};
constexpr Vec2 kRedLight{-560, 10};
constexpr Placement kWheel{.position = {190, -32}, .size = {210, 210}, .scale = 0.5f};
constexpr Placement kTabs{.anchor = Anchor::LEFT, .position = {110, 0}, .size = {150, 630}};
constexpr Placement kButtons{.anchor = Anchor::RIGHT, .position = {-300, -45}, .size = {675, 645}, .scale = 0.8f};
// The cells of the buttons' area, in its own units; a button's rectangle is what takes
// the child's finger, a little larger than the block it shows.
constexpr Vec2 kCell{225, 215};
constexpr Vec2 kButton{190, 190};

// The instruction line across the top, under the title.
constexpr Placement kLine{.position = {0, 268}, .size = {960, 110}};
constexpr Placement kLineText{.position = {0, 268}, .size = {780, 70}};
constexpr int kLineTextSize = 52;
constexpr int kLineTextMinSize = 36;

// Between the tabs and the buttons: the dial over the meter on the left, the schematic
// over the dragon on the right.
constexpr Placement kLoading{.position = {-385, 60}, .size = {340, 340}, .scale = 0.75f};
constexpr Placement kLoadingText{.position = {-385, -88}, .size = {300, 48}};
constexpr int kLoadingTextSize = 40;
constexpr Placement kLock{.position = {-230, 150}, .size = {110, 110}};
constexpr Placement kMeter{.position = {-372, -200}, .size = {428, 172}, .scale = 0.72f};
constexpr Placement kMeterText{.position = {0, 24}, .size = {350, 74}};
constexpr int kMeterTextSize = 56;
constexpr int kMeterTextMinSize = 44;
constexpr Placement kSelection{.position = {-35, 125}, .size = {368, 272}, .scale = 0.62f};
constexpr Placement kDragonBase{.position = {-35, -230}, .size = {620, 190}, .scale = 0.62f};
// The dragon's feet, at about -180 of its own, stand on the top of the base, at about 10.
constexpr float kDragonAboveBase = 190;

// A screen wider than 16:9 shows the canvas's full width but only 886 units of its height:
// the tabs shrink to fit under the home button, the dragon rises clear of the stop
// button's bump, and the schematic makes room for it in the width there is to spare.
constexpr float kWideTabsScale = 0.9f;
constexpr Vec2 kWideDragonShift{0, 55};
constexpr Vec2 kWideSelectionShift{295, -30};
}  // namespace Layout

constexpr Vec2 kCentre{0.5f, 0.5f};

// Figures here are placed by their origin: the centre of their rectangle.
Engine::Figure* AddArt(GameObject* parent, const std::string& name, Placement at, const char* figure,
                       const FigureStyle& style = {}) {
  at.pivot = kCentre;
  return AddFigure(parent, name, at, figure, style);
}

// A group that a fader shows and hides, starting at `alpha`.
GameObject* AddFadedGroup(GameObject* parent, const std::string& name, const Placement& at, float alpha) {
  GameObject* group = AddRect(parent, name, at);
  group->AddComponent<Engine::CanvasGroup>()->alpha = alpha;
  group->AddComponent<FaderScript>();
  return group;
}

Engine::Text* AddFadedLabel(GameObject* parent, const std::string& name, const Placement& at, float alpha,
                            const LabelStyle& style) {
  GameObject* group = AddFadedGroup(parent, name, at, alpha);
  return AddLabel(group, name + "Label", Placement::Stretched(), std::string(), style);
}

FaderScript* FaderOf(Engine::Text* label) { return label->gameObject().Parent()->GetComponent<FaderScript>(); }

Engine::AudioSource* AddSound(GameObject* parent, const std::string& name, const std::string& clip) {
  auto* source = GameObject::Create(name, parent)->AddComponent<Engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(SoundLoading::LoadOrReport(clip));
  return source;
}

void BuildBackground(GameObject* canvas) {
  AddBox(canvas, "Sky", Placement::Stretched(), Palette::SKY);
  ControlsBuilder::BuildBackgroundDrawing(canvas, {.size = {1920, 1080}});
}

// The ribbon and the words of the screen: the line's (asking for a press, naming the
// held action) and the dial's caption. The words come in together, with the dial, once
// the ribbon has unrolled; so they share one group and its fader, whose canvas-wide
// rectangle lets each sit where it belongs.
void BuildLine(GameObject* canvas) {
  Engine::Figure* ribbon = AddArt(canvas, "Line", Layout::kLine, FreeModeScene::LINE_FIGURE);
  auto* line = ribbon->gameObject().AddComponent<FreeMode::LineScript>();
  line->mySkel = ribbon;

  GameObject* words = AddFadedGroup(canvas, "LineTexts", Placement::Stretched(), 0);
  line->textFader = words->GetComponent<FaderScript>();
  const LabelStyle lineStyle{
      .fontSize = Layout::kLineTextSize, .color = Palette::INK, .minFontSize = Layout::kLineTextMinSize};
  line->pressText = AddFadedLabel(words, "PressText", Layout::kLineText, 1, lineStyle);
  line->pressTextFader = FaderOf(line->pressText.Get());
  line->actionText = AddFadedLabel(words, "ActionText", Layout::kLineText, 0, lineStyle);
  line->actionTextFader = FaderOf(line->actionText.Get());
  line->loadingText = AddLabel(words, "LoadingText", Layout::kLoadingText, std::string(),
                               {.fontSize = Layout::kLoadingTextSize, .color = Palette::INK});
}

void BuildLoading(GameObject* canvas) {
  Engine::Figure* dial = AddArt(canvas, "Loading", Layout::kLoading, FreeModeScene::LOADING_FIGURE);
  GameObject& object = dial->gameObject();
  auto* loading = object.AddComponent<FreeMode::LoadingScript>();
  loading->mySkel = dial;
  loading->loadActionSkel = AddArt(&object, "LoadingAction", {}, FreeModeScene::LOADING_ACTION_FIGURE);
  loading->startLoadSound = AddSound(&object, "ChargeSound", FreeModeScene::ChargeSound());
  loading->stopLoadSound = AddSound(&object, "DischargeSound", FreeModeScene::DischargeSound());
}

void BuildLock(GameObject* canvas) {
  Engine::Image* image =
      AddImage(canvas, "Lock", Layout::kLock, {.sprite = FreeModeScene::LOCK_OPEN_SPRITE, .preserveAspect = true});
  GameObject& object = image->gameObject();
  object.AddComponent<Engine::CanvasGroup>();
  auto* lock = object.AddComponent<FreeMode::LockScript>();
  lock->myImage = image;
  lock->myFader = object.AddComponent<FaderScript>();
  lock->unlocked = FreeModeScene::LOCK_OPEN_SPRITE;
  lock->locked = FreeModeScene::LOCK_CLOSED_SPRITE;
}

void BuildMeter(GameObject* canvas) {
  Engine::Figure* figure = AddArt(canvas, "Meter", Layout::kMeter, FreeModeScene::METER_FIGURE);
  auto* meter = figure->gameObject().AddComponent<FreeMode::MeterScript>();
  meter->mySkel = figure;
  meter->text = AddFadedLabel(
      &figure->gameObject(), "MeterTitle", Layout::kMeterText, 0,
      {.fontSize = Layout::kMeterTextSize, .color = Palette::INK, .minFontSize = Layout::kMeterTextMinSize});
  meter->textFader = FaderOf(meter->text.Get());
}

// Moves `object` by `shift` on a screen wider than 16:9.
void ShiftWhenWide(GameObject& object, Vec2 shift) {
  auto* mover = object.AddComponent<RectMoverOverThreshold>();
  mover->xThreshold = 16;
  mover->yThreshold = 9;
  mover->anchoredPositionOffset = shift;
}

void BuildSelection(GameObject* canvas) {
  Engine::Figure* figure = AddArt(canvas, "Selection", Layout::kSelection, FreeModeScene::SELECTION_FIGURE);
  figure->gameObject().AddComponent<FreeMode::SelectionScript>()->mySkel = figure;
  ShiftWhenWide(figure->gameObject(), Layout::kWideSelectionShift);
}

void BuildDragon(GameObject* canvas) {
  Engine::Figure* base = AddArt(canvas, "DragonBase", Layout::kDragonBase, FreeModeScene::DRAGON_BASE_FIGURE);
  auto* dragon = base->gameObject().AddComponent<FreeMode::DragonScript>();
  dragon->baseSkel = base;
  Engine::Figure* figure = AddArt(&base->gameObject(), "DragonFigure", {.position = {0, Layout::kDragonAboveBase}},
                                  FreeModeScene::DRAGON_FIGURE, {.color = Palette::WHITE.WithAlpha(0)});
  dragon->dragonSkel = figure;
  dragon->dragonFader = figure->gameObject().AddComponent<SkeletonFaderScript>();
  ShiftWhenWide(base->gameObject(), Layout::kWideDragonShift);
}

// A button: the area that takes the finger, the loading ring behind the block. The
// buttons of the categories the tabs do not open on wait faded out.
void BuildButton(GameObject* area, const FreeModeScene::Button& spec) {
  const Vec2 at{spec.column * Layout::kCell.x, spec.row * Layout::kCell.y};
  Engine::Image* target =
      AddImage(area, FreeModeScene::ButtonName(spec.action),
               {.position = at, .size = Layout::kButton, .pivot = kCentre}, {.color = Palette::WHITE.WithAlpha(0)});
  GameObject& object = target->gameObject();
  auto* button = object.AddComponent<FreeMode::ActionScript>();
  button->actionType = spec.action;
  button->actionCategory = spec.category;
  button->clickableCanvas = target;
  button->actionClickable = object.AddComponent<ClickableObjectScript>();

  Engine::Figure* ring =
      AddArt(&object, "Ring", {}, FreeModeScene::LOADING_RING_FIGURE, {.color = Palette::WHITE.WithAlpha(0)});
  button->loadingSkel = ring;
  button->loadingFader = ring->gameObject().AddComponent<SkeletonFaderScript>();
  const bool shown = spec.category == Category::Movements;
  Engine::Figure* block = AddArt(&object, "Block", {}, FreeModeScene::ACTION_BLOCK_FIGURE,
                                 {.color = Palette::WHITE.WithAlpha(shown ? 1.0f : 0.0f)});
  button->actionBlockSkel = block;
  button->actionBlockFader = block->gameObject().AddComponent<SkeletonFaderScript>();
}

void BuildButtons(GameObject* canvas) {
  Placement at = Layout::kButtons;
  at.pivot = kCentre;
  GameObject* area = AddRect(canvas, "ActionButtons", at);
  for (const FreeModeScene::Button& spec : FreeModeScene::Buttons()) BuildButton(area, spec);
}

void BuildTabs(GameObject* canvas) {
  CategoriesScript* tabs = ControlsBuilder::BuildCategoryTabs(canvas, Layout::kTabs);
  tabs->gameObject().AddComponent<FreeMode::BelowThresholdScalerScript>();
  auto* wide = tabs->gameObject().AddComponent<RectScalerOverThresholdScript>();
  wide->scale = Layout::kWideTabsScale;
  wide->xThreshold = 16;
  wide->yThreshold = 9;
}

void BuildBars(GameObject* canvas) {
  ControlsBuilder::BuildEdgeBands(canvas);
  const auto top =
      ControlsBuilder::BuildTopBar(canvas, ControlsBuilder::TOP_BAR_AT, Layout::kTutorialButton, Layout::kRedLight);
  top.holder->AddComponent<FreeMode::ThresholdTopMoverScript>();
  ControlsBuilder::ShrinkOnNarrowScreens(top);

  BottomUiScript* bottom =
      ControlsBuilder::BuildBottomBar(canvas, ControlsBuilder::BOTTOM_BAR_AT, FreeModeScene::STOP_BUTTON);
  bottom->gameObject().AddComponent<FreeMode::ThresholdBottomMoverScript>();
  ControlsBuilder::BuildWheel(&bottom->gameObject(), Layout::kWheel);
}

void BuildController() {
  auto* controller = GameObject::Create("GameController");
  controller->SetTag(SceneManager::GAME_CONTROLLER_TAG);
  controller->AddComponent<FreeMode::GameControllerScript>();
}

}  // namespace

const std::array<FreeModeScene::Button, 21>& FreeModeScene::Buttons() {
  static const std::array<Button, 21> buttons{{
      {Action::Up, Category::Movements, 0, 1},
      {Action::Left, Category::Movements, -1, 0},
      {Action::Right, Category::Movements, 1, 0},
      {Action::Down, Category::Movements, 0, -1},
      {Action::Wings, Category::Engines, -1, 0.5f},
      {Action::Fly, Category::Engines, 0, 0.5f},
      {Action::FlyLow, Category::Engines, 1, 0.5f},
      {Action::TailLeft, Category::Engines, -1, -0.5f},
      {Action::WagTail, Category::Engines, 0, -0.5f},
      {Action::TailRight, Category::Engines, 1, -0.5f},
      {Action::LedFlashing, Category::Actions, -0.5f, 0.5f},
      {Action::Roar, Category::Actions, 0.5f, 0.5f},
      {Action::SpitFire, Category::Actions, -0.5f, -0.5f},
      {Action::Attack, Category::Actions, 0.5f, -0.5f},
      {Action::Cuddle, Category::Reactions, -0.5f, 1},
      {Action::FollowMe, Category::Reactions, 0.5f, 1},
      {Action::Escape, Category::Reactions, -1, 0},
      {Action::AvoidObstacle, Category::Reactions, 0, 0},
      {Action::Fun, Category::Reactions, 1, 0},
      {Action::Scary, Category::Reactions, -0.5f, -1},
      {Action::Reject, Category::Reactions, 0.5f, -1},
  }};
  return buttons;
}

std::string FreeModeScene::ChargeSound() { return std::string(SOUND_FOLDER) + "/" + SfxKeys::ACTION_LOADING_START; }

std::string FreeModeScene::DischargeSound() { return std::string(SOUND_FOLDER) + "/" + SfxKeys::ACTION_LOADING_STOP; }

std::string FreeModeScene::ButtonName(Action action) { return "Action" + std::string(Util::EnumName(action)); }

void FreeModeScene::Build() {
  SceneBasics::BuildSceneFrame();
  ActivityServices::Build(MUSIC);
  PopupBuilder::BuildNoticePopups();

  GameObject* canvas = MakeCanvas("Canvas", {.matchWidthOrHeight = MATCH_HEIGHT});
  canvas->AddComponent<AspectRatioMatcherScript>();
  BuildBackground(canvas);
  BuildLine(canvas);
  BuildLoading(canvas);
  BuildLock(canvas);
  BuildMeter(canvas);
  BuildSelection(canvas);
  BuildDragon(canvas);
  BuildTabs(canvas);
  BuildButtons(canvas);
  BuildBars(canvas);
  BuildController();
}

void FreeModeScene::Register() {
  Engine::Scenes::Register(SceneObjectName::FREE_MODE_SCENE_NAME, &FreeModeScene::Build);
}

}  // namespace Tarnvale::Scenes
