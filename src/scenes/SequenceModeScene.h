// The scene "SequenceMode": the program board with its six sockets, the palette of
// blocks by category (the four movements, and under the second tab every other action at
// once), the stop button of the program, the input blocker, both bars with the play
// button, the two tabs, the wheel and the background drawing, the notice popups (the
// introduction with the Sequence picture, the transfer and the transfer that failed),
// the monitors, the music and the click sounds.
//
// Draw order, from the back: the background and its drawing, the board and its sockets,
// the palette and the program's blocks, the layer a dragged block travels in, the input
// blocker (raised over all of these while a program is sent and played), the bars; the
// popups on their own canvas above, with the stop button among them: over the transfer
// notice, so that a transfer can be stopped, under the other notices.
//
// The canvases expand beyond the 1920 x 1080 reference on screens of other shapes, so
// the layout is never cut; the board, the stop button and the blocks follow the
// controller's screen factors.
//
// Names a script addresses: "Block" + action for each palette block of the selected tab
// ("BlockUp", "BlockRoar"), "Sequence" (the program area), "Slot1" to "Slot6",
// "Program1" to "Program6" (the program's blocks in order), "PlayButton",
// "StopSequenceButton", "HomeButton", "TabMovements", "TabEngines", "MusicButton",
// "TutorialButton".
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "modes/controls/CategoriesScript.h"
#include "signalling/DragonAction.h"

namespace Tarnvale::Scenes {

class SequenceModeScene {
 public:
  static constexpr const char* INTRO_FIGURE = "figures/sequence/intro";
  static constexpr const char* BLOCK_FIGURE = "figures/sequence/action-block";
  static constexpr const char* CONTAINER_FIGURE = "figures/sequence/container";
  static constexpr const char* SLOTS_FIGURE = "figures/sequence/slots";
  static constexpr const char* STOP_BUTTON_FIGURE = "figures/sequence/stop-button";

  static constexpr const char* CANVAS_NAME = "Canvas";
  static constexpr const char* EDITING_NAME = "Editing";
  static constexpr const char* BOARD_NAME = "ProgramBoard";
  static constexpr const char* CONTAINER_NAME = "Container";
  static constexpr const char* SLOT_DISPLAY_NAME = "SlotDisplay";
  static constexpr const char* SLOT_PREFIX = "Slot";  // "Slot1" .. "Slot6"
  static constexpr const char* PALETTE_NAME = "Palette";
  static constexpr const char* MOVEMENTS_NAME = "Movements";
  static constexpr const char* ENGINES_NAME = "Engines";
  static constexpr const char* DRAGGING_LAYER_NAME = "DraggingLayer";
  static constexpr const char* INPUT_BLOCKER_NAME = "InputBlocker";
  static constexpr const char* STOP_GROUP_NAME = "StopButtonGroup";
  static constexpr const char* STOP_BUTTON_NAME = "StopSequenceButton";
  static constexpr const char* BLOCK_FIGURE_NAME = "BlockFigure";

  // The board, its sockets, the program area and the stop button share one origin, the
  // middle of the row of sockets, from the middle of the reference.
  static constexpr Engine::Vec2 BOARD_ORIGIN{-120, 235};
  static constexpr Engine::Vec2 FIRST_SLOT{-500, 0};
  static constexpr float SLOT_PITCH = 200;
  static constexpr float SOCKET_SIZE = 194;
  static constexpr Engine::Vec2 STOP_BUTTON{760, 0};
  static constexpr float STOP_BUTTON_SIZE = 160;
  // What takes the drops on the program: the sockets' tray.
  static constexpr Engine::Vec2 DROP_AREA_SIZE{1250, 234};
  static constexpr float DROP_AREA_CENTRE_Y = 5;
  // What a finger takes hold of on a block, its middle above the block's origin.
  static constexpr Engine::Vec2 BLOCK_HIT_SIZE{170, 186};
  static constexpr float BLOCK_HIT_CENTRE_Y = 6;
  // The tabs' column, from the middle of the reference.
  static constexpr Engine::Vec2 TABS_ORIGIN{-845, -295};

  struct PaletteBlock {
    DragonAction::ActionType action;
    CategoriesScript::Category category;
    Engine::Vec2 rest;  // from the middle of the reference
  };
  // The palette: the movements in a row; under the second tab every other action in
  // two rows, all at once.
  static const std::vector<PaletteBlock>& PaletteBlocks();

  static void Build();
  // Registers Build as the scene "SequenceMode".
  static void Register();

  // The block template: a fresh block under `parent`, drawn transparent until it fades
  // in.
  static Engine::GameObject* BuildBlock(Engine::GameObject* parent);
};

}  // namespace Tarnvale::Scenes
