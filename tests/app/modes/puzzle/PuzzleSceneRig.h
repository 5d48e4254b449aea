// A puzzle scene for tests, as a scene builder wires one: the scene frame, the services
// and notice popups, the level's field (ground, dragon, shield, fire counter) for the
// level the store names, the program container, the star display, the repeat button,
// two carriers of the bar movers, the end-of-level and tutorial popups and the
// controller, with the small figures of the fixtures folder where the art is still to
// come. The program editor is stood in for by a program that holds the blocks it is
// given and plays them as the editor does, with ExecuteSequence; or it is the real one,
// with its palette, its dragging layer and the bottom bar (PuzzleEditorRig.h).
//
// The fixture drives it at 60 Hz and records the scene's notices by frame.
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
#include "modes/puzzle/EndLevelPopupPanelScript.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/PuzzleActionType.h"
#include "modes/puzzle/SequenceScript.h"
#include "modes/puzzle/TutorialPopupPanelScript.h"

namespace PuzzleSceneTest {

using Tarnvale::PuzzleMode::PuzzleActionType;
using Program = std::vector<PuzzleActionType>;

// "ULUA": Up, Left, Up, AirAttack; D Down, R Right.
Program Blocks(const std::string& letters);

// Holds the program it is given, plays it as the editor does and empties itself on a
// repeat of the level, as the editor does.
class ProgramStandIn : public Tarnvale::PuzzleMode::SequenceScript {
 public:
  void Run(const Program& program);
  // A block from the palette enters the program.
  void Add();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::string> expectedLines_;
  Engine::Subscriptions subscriptions_;
};

// Names of the rig's objects.
inline constexpr const char* kContainerName = "Container";
inline constexpr const char* kRepeatButtonName = "RepeatButton";
inline constexpr const char* kTopMoverName = "TopMover";
inline constexpr const char* kBottomMoverName = "BottomMover";
inline constexpr Engine::Vec2 kMoverCentre{960, 540};
// The buttons of the open popups, as a script names them.
inline constexpr const char* kConfirmButton = "PopupConfirm";
inline constexpr const char* kRepeatButton = "PopupRepeat";
inline constexpr const char* kNextButton = "PopupNext";
inline constexpr const char* kActiveStar = "star-on";
inline constexpr const char* kInactiveStar = "star-off";
std::string StarImageName(int number);  // 1 to 3

// The scene's notices, by the frame they came in.
struct Notices {
  std::vector<std::int64_t> startOpening, actionAppear, containerReady, restartFire, nextLevel, replayLevel,
      replayAndReset, tutorialClose, tutorialInTutorial, endOpen;
  std::vector<bool> resetLevel;  // restartFire of each
  std::vector<int> levelWin;
};

// What stands on the program area.
enum class ProgramKind { StandIn, Editor };

class PuzzleSceneFixture : public testing::Test {
 protected:
  static constexpr int kFade = 12;  // frames of a standard fade

  explicit PuzzleSceneFixture(ProgramKind program = ProgramKind::StandIn);
  // Nothing but the app's diagnostic lines and the lines a test expects in the log: no
  // name the code asked of a figure or a text was missing, nothing threw.
  void TearDown() override;
  void ExpectLogLine(const std::string& line) { expectedLines_.push_back(line); }

  // Stores `level` as the one to open, loads its scene on a screen of that size and runs
  // the first frame.
  void Open(int level, int screenWidth = 1920, int screenHeight = 1080);
  // Opens the level, closes its start popup (both pages) if it has one and runs until
  // the scene has opened and takes taps.
  void OpenReady(int level);
  // Presses the tutorial popup's button until the popup has closed.
  void CloseTutorialPopup();
  void RunUntilOpened();
  // Plays the program and runs until the end-of-level popup has opened.
  void PlayToTheEnd(const Program& program);
  // Runs until the scene `name` has been loaded anew.
  void RunUntilScene(const std::string& name);

  void RunFrames(int frames) { harness.RunFrames(frames); }
  void Tap(const std::string& object) { pointer.Tap(object); }
  static std::int64_t Now();
  static bool TouchOn();
  static std::size_t Heard(const std::string& clip);
  // The frames in which the clip began.
  static std::vector<std::int64_t> FramesOf(const std::string& clip);

  static Tarnvale::PuzzleMode::GameControllerScript& Controller();
  static Tarnvale::PuzzleMode::EndLevelPopupPanelScript& EndPanel();
  static Tarnvale::PuzzleMode::TutorialPopupPanelScript& TutorialPanel();
  static ProgramStandIn& TheProgram();
  static std::string TextOf(const std::string& object);
  static Engine::GameObject& Object(const std::string& name);
  // The sprites of the star display, left to right.
  static std::vector<std::string> StarDisplay();
  // The picture a figure's slot shows, or "".
  static std::string Shown(const std::string& figureObject, const std::string& slot);
  // The alpha of a dark background of the popups ("EndLevelPopup", "TutorialPopup").
  static float BackgroundAlpha(const std::string& popup);

  Engine::Headless::Harness harness;
  Engine::Headless::PointerScript pointer{harness};
  Notices notices;

 private:
  std::vector<std::string> expectedLines_;
  Engine::Subscriptions subscriptions_;
};

}  // namespace PuzzleSceneTest
