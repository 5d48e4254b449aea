/*
 * Assembles the two halves of a puzzle board: the animated container, which carries the shelf of
 * blocks and the hint, and the transparent area that receives the program. The shelf is hung on
 * the container before the hint, so the hint draws over the blocks. The first blocks come from
 * BuildBlock, and the palette keeps that same function as its template for more. A block leaves
 * BuildBlock unseen and without a type, and its user supplies both.
 */
#include "scenes/PuzzleBoardBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "input/DropTargetScript.h"
#include "modes/puzzle/ActionPanelScript.h"
#include "modes/puzzle/ActionScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/PuzzleContainerScript.h"
#include "modes/puzzle/SequenceScript.h"
#include "modes/puzzle/TutorialGuideScript.h"
#include "scenes/kit/SceneKit.h"
#include "shell/SceneObjectName.h"
#include "shell/SmoothMovementScript.h"
#include "shell/Util.h"
#include "ui/FaderScript.h"
#include "ui/SkeletonFaderScript.h"

namespace Tarnvale::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vec2;
using PuzzleMode::ActionScript;
using PuzzleMode::PuzzleActionType;
using Builder = PuzzleBoardBuilder;

constexpr Vec2 kCentre{0.5f, 0.5f};
// The board with its wells; the shelf hangs below it.
constexpr Vec2 kBoardSize{580, 556};
constexpr Vec2 kShelfSize{930, 176};
// Runs in step with Builder::PALETTE_X: entry i stands at PALETTE_X[i], so Up is at -378 and
// AirAttack at 378. The loop below counts these entries, so a type added here needs an x of its
// own there.
constexpr PuzzleActionType kPaletteOrder[] = {PuzzleActionType::Up, PuzzleActionType::Down, PuzzleActionType::Left,
                                              PuzzleActionType::Right, PuzzleActionType::AirAttack};

void BuildPalette(GameObject* container) {
  GameObject* shelf =
      AddRect(container, Builder::PALETTE_NAME, {.position = {0, Builder::SHELF_Y}, .size = kShelfSize});
  auto* palette = shelf->AddComponent<PuzzleMode::ActionPanelScript>();
  palette->actions = shelf;
  // A plain function pointer, so BuildBlock must stay static and keep its one-parameter signature.
  palette->actionBlockTemplate = &Builder::BuildBlock;
  for (std::size_t i = 0; i < std::size(kPaletteOrder); ++i) {
    GameObject* o = Builder::BuildBlock(shelf);
    const PuzzleActionType type = kPaletteOrder[i];
    o->SetName(Builder::PaletteName(type));
    o->GetComponent<Engine::RectTransform>()->anchoredPosition = {Builder::PALETTE_X[i], 0};
    // The template gives a block neither type nor colour. The opening blocks get both here, with
    // alpha set to 1 at once, so they stand on the shelf from the start instead of fading in.
    auto* block = o->GetComponent<ActionScript>();
    block->actionType = type;
    block->actionBlockSkel->color.a = 1;
  }
}

// Only the first level shows the hint; elsewhere it would animate unseen.
void BuildGuide(GameObject* container) {
  Engine::Figure* guide = AddFigure(container, Builder::GUIDE_NAME,
                                    {.position = {Builder::PALETTE_X[0], Builder::SHELF_Y}, .pivot = kCentre},
                                    Builder::GUIDE_FIGURE, {.animation = Builder::GUIDE_LOOP_ANIM});
  GameObject& object = guide->gameObject();
  // The group's alpha of 0 hides the hint while its figure already loops; the fader beside it
  // works on the whole object.
  object.AddComponent<Engine::CanvasGroup>()->alpha = 0;
  object.AddComponent<FaderScript>();
  object.AddComponent<PuzzleMode::TutorialGuideScript>();
  // Asked once, while building, so the level must be selected in GameInfo before the container is
  // built.
  object.SetActive(PuzzleMode::GameInfo::IsGuidedTutorial());
}

}  // namespace

std::string PuzzleBoardBuilder::PaletteName(PuzzleActionType type) {
  return PALETTE_PREFIX + std::string(Util::EnumName(type));
}

GameObject* PuzzleBoardBuilder::BuildBlock(GameObject* parent) {
  // The root image is fully transparent and is there to take the touches over the whole 172 x 183
  // rectangle; the visible figure is a child. With the pivot in the centre, a change of scale
  // leaves the block's middle where it is.
  Engine::Image* hits =
      AddImage(parent, "Block", {.size = BLOCK_SIZE, .pivot = kCentre, .scale = ActionScript::REDUCED_SCALE_ON_TAB},
               {.color = Palette::WHITE.WithAlpha(0), .raycastTarget = true});
  GameObject* o = &hits->gameObject();
  o->AddComponent<SmoothMovementScript>();
  o->AddComponent<DropTargetScript>();
  Engine::Figure* figure =
      AddFigure(o, "BlockFigure", {.pivot = kCentre}, BLOCK_FIGURE, {.color = Palette::WHITE.WithAlpha(0)});
  auto* block = o->AddComponent<ActionScript>();
  block->actionBlockSkel = figure;
  block->actionBlockFader = figure->gameObject().AddComponent<SkeletonFaderScript>();
  return o;
}

PuzzleMode::PuzzleContainerScript* PuzzleBoardBuilder::BuildContainer(GameObject* parent) {
  Engine::BuildScope scope;
  Engine::Figure* figure =
      AddFigure(parent, CONTAINER_NAME, {.position = ORIGIN, .size = kBoardSize, .pivot = kCentre}, CONTAINER_FIGURE);
  GameObject& object = figure->gameObject();
  auto* container = object.AddComponent<PuzzleMode::PuzzleContainerScript>();
  container->figure = figure;
  BuildPalette(&object);
  BuildGuide(&object);
  return container;
}

PuzzleMode::SequenceScript* PuzzleBoardBuilder::BuildProgram(GameObject* parent) {
  Engine::BuildScope scope;
  // Transparent too, since the wells are drawn by the container's figure. Its position must stay
  // the container's ORIGIN, or the cells drift off their wells.
  Engine::Image* area =
      AddImage(parent, SceneObjectName::PROGRAM_DROP_AREA, {.position = ORIGIN, .size = PROGRAM_SIZE, .pivot = kCentre},
               {.color = Palette::WHITE.WithAlpha(0), .raycastTarget = true});
  area->gameObject().AddComponent<DropTargetScript>();
  return area->gameObject().AddComponent<PuzzleMode::SequenceScript>();
}

}  // namespace Tarnvale::Scenes
