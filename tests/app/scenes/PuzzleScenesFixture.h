// The puzzle scenes as the app builds them, driven through the headless harness at
// 60 Hz with the pointer: a level opened from a store that has it unlocked and current,
// its start popup closed with taps on its button, programs built by dragging blocks from
// the palette (the finger of PuzzleProgramHand, or the fixture's own drags) and played.
// The fixture records the levels' notices by frame and reads what the child sees.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "modes/puzzle/ActionScript.h"
#include "modes/puzzle/PuzzleActionType.h"

namespace PuzzleScenes {

using Tarnvale::PuzzleMode::PuzzleActionType;
using Program = std::vector<PuzzleActionType>;
using Block = Tarnvale::PuzzleMode::ActionScript;

// "Up,Left,Up,AirAttack", as the puzzle tool reads programs.
Program Blocks(const std::string& names);

// The names a script addresses the scenes' objects by.
inline constexpr const char* kConfirmButton = "PopupConfirm";
inline constexpr const char* kRepeatPopupButton = "PopupRepeat";
inline constexpr const char* kNextButton = "PopupNext";
inline constexpr const char* kPlayButton = "PlayButton";
inline constexpr const char* kRepeatButton = "RepeatButton";
inline constexpr const char* kProgramArea = "Sequence";

struct Notices {
  std::vector<std::int64_t> containerReady, restartFire, replayLevel;
  std::vector<int> levelWin;
  std::vector<std::string> levelLost;
  std::vector<bool> resetLevel;
};

class PuzzleScenesFixture : public testing::Test {
 protected:
  PuzzleScenesFixture();
  // Nothing but the app's diagnostic lines in the log: no name the code asked of an
  // asset was missing, nothing threw.
  void TearDown() override;

  // Stores `level` as unlocked and current, loads its scene on a screen of that size and
  // runs the first frame.
  void Open(int level, int width = 1920, int height = 1080);
  // Opens the level, closes its start popup if it has one and runs until the board has
  // opened and takes taps.
  void OpenReady(int level, int width = 1920, int height = 1080);
  void CloseStartPopup();
  // Builds the program with the finger and presses play.
  void Play(const std::string& blocks);
  // Presses play with the finger, on the program as it is.
  void PressPlay() { RunHand({}, true); }
  // Runs until the end-of-level popup has opened.
  void RunToTheEnd();
  void PlayToTheEnd(const std::string& blocks) {
    Play(blocks);
    RunToTheEnd();
  }
  // Appends the palette blocks of `blocks` to the program, each let go over the first
  // free cell, with the finger of the hand.
  void Build(const std::string& blocks);
  // Taps the button of the open popup once it answers.
  void TapPopupButton(const std::string& name);
  void RunUntilScene(const std::string& name);

  void RunFrames(int frames) { harness.RunFrames(frames); }
  static std::int64_t Now();
  static Engine::GameObject& Object(const std::string& name);
  static Block& PaletteBlock(PuzzleActionType type);
  static Program ProgramTypes();
  // Where cell `index` of the program lies on the screen.
  static Engine::Vec2 CellPoint(int index);
  static Engine::Vec2 CentreOf(const std::string& name);

  Engine::Headless::Harness harness;
  Engine::Headless::PointerScript pointer{harness};
  Notices notices;

 private:
  void RunHand(const Program& program, bool andPlay);

  Engine::Subscriptions subscriptions_;
};

}  // namespace PuzzleScenes
