#include "scenes/SequenceModeScene.h"

#include "engine/core/Scene.h"
#include "engine/figure/Figure.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "input/ClickableObjectScript.h"
#include "input/DropTargetScript.h"
#include "modes/blocks/LocalPosition.h"
#include "modes/controls/BottomUiScript.h"
#include "modes/controls/UpperUiScript.h"
#include "modes/sequence/ActionPanelScript.h"
#include "modes/sequence/ActionScript.h"
#include "modes/sequence/BlockNamesScript.h"
#include "modes/sequence/ContainerScript.h"
#include "modes/sequence/DraggingParentScript.h"
#include "modes/sequence/GameControllerScript.h"
#include "modes/sequence/SequenceScript.h"
#include "modes/sequence/SlotScript.h"
#include "modes/sequence/StopSequenceScript.h"
#include "modes/sequence/ThresholdBottomMoverScript.h"
#include "modes/sequence/ThresholdScalerScript.h"
#include "modes/sequence/ThresholdTopMoverScript.h"
#include "modes/sequence/TransferFailedPopupPanelScript.h"
#include "scenes/ActivityBars.h"
#include "scenes/PopupBuilder.h"
#include "scenes/SceneBasics.h"
#include "scenes/kit/SceneKit.h"
#include "shell/SceneObjectName.h"
#include "shell/SmoothMovementScript.h"
#include "ui/IntroPopupPanelScript.h"
#include "ui/SequencePopupPanelScript.h"
#include "ui/SkeletonFaderScript.h"

namespace Tarnvale::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vec2;
using Action = DragonAction::ActionType;
using Category = CategoriesScript::Category;
using SequenceMode::ActionScript;

// The palette's rows, from the middle of the reference: the four movements wide apart,
// the seventeen others close in two rows, clear of the board above them and of the
// bottom bar below.
constexpr float kMovementsY = -157;
constexpr float kMovementsFirstX = -310;
constexpr float kMovementsPitch = 240;
constexpr float kMixFirstRowY = -55;
constexpr float kMixFirstRowX = -610;
constexpr float kMixSecondRowY = -260;
constexpr float kMixSecondRowX = -519;
constexpr float kMixPitch = 182;
constexpr int kMixFirstRowCount = 9;

// On a screen narrower than 16:10 the board and its stop button grow and go up into the
// room the expanded canvas has above them, clear of the enlarged palette.
constexpr Vec2 kBoardBelowSecondThreshold{0, 100};

void ScaleWithTheScreen(GameObject* object) {
  object->AddComponent<SequenceMode::ThresholdScalerScript>()->belowSecondThresholdCorrection =
      kBoardBelowSecondThreshold;
}

GameObject* BuildPalette(GameObject* editing) {
  GameObject* palette = AddRect(editing, SequenceModeScene::PALETTE_NAME, {});
  auto* panel = palette->AddComponent<SequenceMode::ActionPanelScript>();
  panel->movements = AddRect(palette, SequenceModeScene::MOVEMENTS_NAME, {});
  panel->engines = AddRect(palette, SequenceModeScene::ENGINES_NAME, {});
  panel->actionBlockTemplate = SequenceModeScene::BuildBlock;
  for (const SequenceModeScene::PaletteBlock& entry : SequenceModeScene::PaletteBlocks()) {
    const bool movement = entry.category == Category::Movements;
    GameObject* object = SequenceModeScene::BuildBlock(movement ? panel->movements.Get() : panel->engines.Get());
    SetLocalPosition(*object->GetComponent<Engine::RectTransform>(), entry.rest);
    auto* block = object->GetComponent<ActionScript>();
    block->actionType = entry.action;
    block->actionCategory = entry.category;
    object->SetName(SequenceMode::BlockNamesScript::NameOf(*block));
    // The tabs open on the movements: the other blocks wait, invisible, for their tab.
    block->actionBlockSkel->color.a = movement ? 1.f : 0.f;
  }
  return palette;
}

// The board with its sockets and the program area, which take the blocks.
SequenceMode::SequenceScript* BuildBoard(GameObject* editing) {
  GameObject* board = AddRect(editing, SequenceModeScene::BOARD_NAME, {.position = SequenceModeScene::BOARD_ORIGIN});
  ScaleWithTheScreen(board);
  Engine::Figure* container =
      AddFigure(board, SequenceModeScene::CONTAINER_NAME, {}, SequenceModeScene::CONTAINER_FIGURE);
  container->gameObject().AddComponent<SequenceMode::ContainerScript>()->mySkel = container;

  Engine::Figure* sockets = AddFigure(board, SequenceModeScene::SLOT_DISPLAY_NAME, {}, SequenceModeScene::SLOTS_FIGURE);
  sockets->gameObject().AddComponent<SequenceMode::SlotScript>()->mySkel = sockets;
  for (int i = 0; i < SequenceMode::GameControllerScript::ACTION_MAX; ++i)
    AddRect(&sockets->gameObject(), SequenceModeScene::SLOT_PREFIX + std::to_string(i + 1),
            {.position = SequenceModeScene::FIRST_SLOT + Vec2{SequenceModeScene::SLOT_PITCH * static_cast<float>(i), 0},
             .size = {SequenceModeScene::SOCKET_SIZE, SequenceModeScene::SOCKET_SIZE}});

  // Its origin is the board's, the middle of the sockets, which the tray is a little
  // above.
  const Vec2 area = SequenceModeScene::DROP_AREA_SIZE;
  Engine::Image* drops =
      AddHitArea(board, SceneObjectName::PROGRAM_DROP_AREA,
                 {.size = area, .pivot = Vec2{0.5f, 0.5f - SequenceModeScene::DROP_AREA_CENTRE_Y / area.y}});
  drops->gameObject().AddComponent<DropTargetScript>();
  auto* program = drops->gameObject().AddComponent<SequenceMode::SequenceScript>();
  program->startingPos = SequenceModeScene::FIRST_SLOT;
  program->xOffset = SequenceModeScene::SLOT_PITCH;
  return program;
}

// What the child edits, and over it, raised while a program is sent and played, the
// input blocker.
void BuildEditing(GameObject* canvas) {
  GameObject* editing = AddRect(canvas, SequenceModeScene::EDITING_NAME, Placement::Stretched());
  editing->AddComponent<SequenceMode::BlockNamesScript>();
  SequenceMode::SequenceScript* program = BuildBoard(editing);
  BuildPalette(editing);
  AddRect(editing, SequenceModeScene::DRAGGING_LAYER_NAME, Placement::Stretched())
      ->AddComponent<SequenceMode::DraggingParentScript>();
  Engine::Image* blocker = AddHitArea(editing, SequenceModeScene::INPUT_BLOCKER_NAME, Placement::Stretched());
  blocker->raycastTarget = false;
  program->raycastBlocker = blocker;
}

// Over the transfer notice, so that the child can stop a transfer, and under the
// introduction, the notice of a failed transfer and the warnings, which must be read
// first.
void BuildStopButton(GameObject* popupCanvas, const GameObject& transferPanel) {
  GameObject* group =
      AddRect(popupCanvas, SequenceModeScene::STOP_GROUP_NAME, {.position = SequenceModeScene::BOARD_ORIGIN});
  group->SetSiblingIndex(transferPanel.SiblingIndex() + 1);
  ScaleWithTheScreen(group);
  const float size = SequenceModeScene::STOP_BUTTON_SIZE;
  GameObject* button = &AddHitArea(group, SequenceModeScene::STOP_BUTTON_NAME,
                                   {.position = SequenceModeScene::STOP_BUTTON, .size = {size, size}})
                            ->gameObject();
  auto* stop = button->AddComponent<SequenceMode::StopSequenceScript>();
  stop->button = button->AddComponent<ClickableObjectScript>();
  stop->mySkel = AddFigure(button, "StopButtonFigure", {}, SequenceModeScene::STOP_BUTTON_FIGURE);
}

void BuildBars(GameObject* canvas) {
  ActivityBars::BuildCategories(canvas, SequenceModeScene::TABS_ORIGIN, 2);
  ActivityBars::BuildTopBar(canvas)->gameObject().AddComponent<SequenceMode::ThresholdTopMoverScript>();
  ActivityBars::BuildBottomBar(canvas)->gameObject().AddComponent<SequenceMode::ThresholdBottomMoverScript>();
}

// The popups share the scene's layout, so that the stop button among them sits on the
// board. The notice that a program could not be sent goes in under the warnings, which
// open over everything.
void BuildPopups() {
  const auto popups = PopupBuilder::BuildNoticePopups(SequenceModeScene::INTRO_FIGURE);
  popups.canvas->GetComponent<Engine::CanvasScaler>()->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;
  GameObject& failed = PopupBuilder::BuildTransferFailedPopup(popups.canvas)->gameObject();
  failed.SetSiblingIndex(popups.intro->gameObject().SiblingIndex() + 1);
  BuildStopButton(popups.canvas, popups.transfer->gameObject());
}

}  // namespace

const std::vector<SequenceModeScene::PaletteBlock>& SequenceModeScene::PaletteBlocks() {
  static const std::vector<PaletteBlock> blocks = [] {
    std::vector<PaletteBlock> out;
    for (int i = 0; i < 4; ++i)
      out.push_back({static_cast<Action>(i),
                     Category::Movements,
                     {kMovementsFirstX + kMovementsPitch * static_cast<float>(i), kMovementsY}});
    for (int a = static_cast<int>(Action::Wings); a <= static_cast<int>(Action::Reject); ++a) {
      const int i = a - static_cast<int>(Action::Wings);
      const bool firstRow = i < kMixFirstRowCount;
      const float x = firstRow ? kMixFirstRowX + kMixPitch * static_cast<float>(i)
                               : kMixSecondRowX + kMixPitch * static_cast<float>(i - kMixFirstRowCount);
      out.push_back({static_cast<Action>(a), Category::Engines, {x, firstRow ? kMixFirstRowY : kMixSecondRowY}});
    }
    return out;
  }();
  return blocks;
}

GameObject* SequenceModeScene::BuildBlock(GameObject* parent) {
  const Vec2 hit = BLOCK_HIT_SIZE;
  Engine::Image* image =
      AddHitArea(parent, "Block", {.size = hit, .pivot = Vec2{0.5f, 0.5f - BLOCK_HIT_CENTRE_Y / hit.y}});
  GameObject* object = &image->gameObject();
  object->AddComponent<SmoothMovementScript>();
  Engine::Figure* figure =
      AddFigure(object, BLOCK_FIGURE_NAME, {}, BLOCK_FIGURE, {.color = Palette::WHITE.WithAlpha(0)});
  auto* block = object->AddComponent<ActionScript>();
  block->myImage = image;
  block->actionBlockSkel = figure;
  block->actionBlockFader = figure->gameObject().AddComponent<SkeletonFaderScript>();
  return object;
}

void SequenceModeScene::Build() {
  SceneBasics::BuildSceneFrame();
  PopupBuilder::BuildPopupServices();
  SceneBasics::BuildActivityServices(SceneBasics::PLAY_MUSIC);
  BuildPopups();

  GameObject* canvas = MakeCanvas(CANVAS_NAME, {.expand = true});
  AddBox(canvas, "Background", Placement::Stretched(), Palette::SKY);
  ActivityBars::BuildBackgroundDrawing(canvas);
  BuildEditing(canvas);
  BuildBars(canvas);

  SceneBasics::BuildGameController<SequenceMode::GameControllerScript>();
}

void SequenceModeScene::Register() { Engine::Scenes::Register(SceneObjectName::SEQUENCE_MODE_SCENE_NAME, Build); }

}  // namespace Tarnvale::Scenes
