// The puzzle scene of PuzzleSceneRig.h with the real program editor, wired as a scene
// builder wires it: the palette of five blocks (the air attack's on the right) made
// from the block template, the program area "Sequence" over the container, the input
// blocker over both, the tutorial hint, the bottom bar with its play button (reachable
// while the blocker is up) and the dragging layer on top.
//
// The fixture builds programs with the finger: it drags the blocks from the palette
// into the grid and out of it, presses play and stop on the bar, and reads what the
// child sees (where each block is, what it shows, whether it takes hits).
#pragma once

#include <string>
#include <vector>

#include "PuzzleSceneRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "modes/puzzle/ActionScript.h"
#include "modes/puzzle/SequenceScript.h"

namespace Engine {
class Figure;
}

namespace PuzzleSceneTest {

using Block = Tarnvale::PuzzleMode::ActionScript;
using BlockState = Block::State;

// Names and places of the editor's objects; canvas units are screen pixels at 1920 x 1080.
inline constexpr const char* kProgramName = "Sequence";
inline constexpr const char* kActionsName = "Actions";
inline constexpr const char* kBlockerName = "InputBlocker";
inline constexpr const char* kGuideName = "TutorialGuide";
inline constexpr const char* kBarFigureName = "BottomBarFigure";
inline constexpr const char* kPlayButtonName = "PlayButton";
inline constexpr const char* kDraggingLayerName = "DraggingLayer";
inline constexpr Engine::Vec2 kProgramCentre{480, 600};
inline constexpr Engine::Vec2 kActionsCentre{460, 150};
// Below the program area, above the palette; and nowhere near anything that takes drops.
inline constexpr float kBelowProgramY = 300;
inline constexpr Engine::Vec2 kEmptySpot{620, 980};
// The palette's shift on screens wider than 16:9, as the scene sets it.
inline constexpr float kYOver169 = 12;
// Where the scene puts the palette's blocks, left to right, on levels with the air attack.
inline constexpr float kPaletteX[] = {-400, -200, 0, 200, 400};

// Builds the editor, the bar and the dragging layer under the canvas of the puzzle scene.
void BuildEditor(Engine::GameObject* canvas);

class PuzzleEditorFixture : public PuzzleSceneFixture {
 protected:
  PuzzleEditorFixture();

  static Tarnvale::PuzzleMode::SequenceScript& Editor();
  // The palette block of `type` that the child would take (the scene's, or the copy that
  // took its place); throws when there is none.
  static Block& PaletteBlock(PuzzleActionType type);
  static Block& ProgramBlock(int index);
  static Program ProgramTypes();
  static Engine::Vec2 ScreenPoint(const Block& block);
  static Engine::Vec2 LocalPoint(const Block& block);
  // Where cell `index` of the program lies on the screen.
  static Engine::Vec2 CellPoint(int index);
  static Engine::Figure& Figure(const std::string& object);
  // The animation on track 0, or "".
  static std::string Current(Engine::Figure& figure);
  static std::string Current(const Block& block);
  static bool AreaTakesDrops();

  // Takes the block and moves it through the points in turn (ten frames a leg), then
  // holds it over the last one for `frames` frames; the finger stays down.
  void HoldAlong(Block& block, const std::vector<Engine::Vec2>& points, int frames = 15);
  // The same over `point`, reached from below the program through the column of
  // `point`, so that the finger crosses no block of the program on its way.
  void HoldOver(Block& block, Engine::Vec2 point, int frames = 15);
  // Appends the palette block of each letter ("ULUA", as Blocks) to the program, one by
  // one, each let go over the first free cell and left to settle.
  void AddBlocks(const std::string& letters);
  // Drags a program block out of the program and lets it go on the empty spot.
  void TakeOut(int index);
  void Settle() { RunFrames(15); }
  void PressPlay() { Tap(kPlayButtonName); }
  // Builds the program, presses play and runs until the end-of-level popup has opened.
  void PlayWithEditor(const std::string& letters);
};

}  // namespace PuzzleSceneTest
