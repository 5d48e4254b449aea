// The program board of the puzzle scenes, as a shared scene template: the animated
// container with its sixteen wells and, on its shelf, the palette of blocks (the air
// attack's on the right) with the tutorial hint; and over the wells the program area
// "Sequence", where the child's blocks land in a grid of four a row.
//
// The container and the program area share their origin (where the art puts the wells'
// grid centre) and, on screens wider than 16:9, their scale and shift, so that each
// block of the program stays in its well. The palette and the hint hang on the
// container and follow it. The palette's blocks are named after their type
// ("PaletteUp", ..., "PaletteAirAttack"), and so is the fresh copy that takes the place
// of a block the child took.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "modes/puzzle/PuzzleActionType.h"

namespace Engine {
class GameObject;
}

namespace Tarnvale::PuzzleMode {
class PuzzleContainerScript;
class SequenceScript;
}  // namespace Tarnvale::PuzzleMode

namespace Tarnvale::Scenes {

class PuzzleBoardBuilder {
 public:
  static constexpr const char* CONTAINER_FIGURE = "figures/puzzle/container";
  static constexpr const char* BLOCK_FIGURE = "figures/puzzle/action-block";
  static constexpr const char* GUIDE_FIGURE = "figures/puzzle/tutorial-guide";
  static constexpr const char* GUIDE_LOOP_ANIM = "loop";

  static constexpr const char* CONTAINER_NAME = "Container";
  static constexpr const char* PALETTE_NAME = "Actions";
  static constexpr const char* GUIDE_NAME = "TutorialGuide";
  static constexpr const char* PALETTE_PREFIX = "Palette";

  // Where the art puts the board, in units of the 1920 x 1080 canvas: the wells' grid
  // centre (the origin of the container and the program area) and, under it, the
  // shelf's centre; the palette's blocks rest on the shelf at these x, five of them on
  // the levels with the air attack (the four of the other levels spread by the level
  // catalogue's own places).
  static constexpr Engine::Vec2 ORIGIN{-490, 128};
  static constexpr float SHELF_Y = -376.5f;
  static constexpr float PALETTE_X[] = {-378, -189, 0, 189, 378};
  // A block's rectangle at scale 1: it rests at 0.9 on the palette, 0.7 in the program.
  static constexpr Engine::Vec2 BLOCK_SIZE{172, 183};
  // The program area: the sixteen cells and a margin around them.
  static constexpr Engine::Vec2 PROGRAM_SIZE{570, 560};

  // The container with the palette and the hint, under `parent` (an object covering
  // the canvas); what is drawn over the board goes after it, the program area last.
  static PuzzleMode::PuzzleContainerScript* BuildContainer(Engine::GameObject* parent);
  // The program area, whose input blocker the scene sets.
  static PuzzleMode::SequenceScript* BuildProgram(Engine::GameObject* parent);

  // The block template of the palette: a block under `parent`, invisible until it is
  // told what it is and fades in.
  static Engine::GameObject* BuildBlock(Engine::GameObject* parent);

  // "Palette" followed by the block type's name: "PaletteAirAttack".
  static std::string PaletteName(PuzzleMode::PuzzleActionType type);
};

}  // namespace Tarnvale::Scenes
