// A Sequence Mode scene for tests, wired as a scene builder wires it: the scene frame,
// the services and notice popups, the signal and effect players, the controller, the
// palette (four movements, two engines) made from the block template, the program area
// with its slots and container, the category tabs, the bottom bar with its play button,
// the input blocker over everything the child edits, the stop and home buttons above it
// and the dragging layer on top. The figures of the fixtures folder stand in for the
// activity's art.
//
// The assets come from a folder of the test's own: signal clips of known lengths (so
// every transfer is timed to the frame), the effects, and copies of the popups' and
// bars' art and of the English texts. A clip removed from it is gone for good.
//
// The toy hears only the loudspeaker: the signals, with the frame each began in, come
// from its record.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "SequenceNotices.h"
#include "engine/backend/headless/Harness.h"
#include "engine/backend/headless/PointerScript.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "modes/controls/CategoriesScript.h"
#include "modes/sequence/ActionScript.h"
#include "modes/sequence/GameControllerScript.h"
#include "modes/sequence/SequenceScript.h"
#include "signalling/DragonAction.h"
#include "support/TempDir.h"

namespace Engine {
class Figure;
}

namespace SequenceModeTest {

using Action = Tarnvale::DragonAction::ActionType;
using Category = Tarnvale::CategoriesScript::Category;
using Block = Tarnvale::SequenceMode::ActionScript;
using BlockState = Tarnvale::SequenceMode::ActionScript::State;

struct BlockSpec {
  Action action;
  Category category;
  Engine::Vec2 rest;  // local position in its category's parent
};
inline const std::vector<BlockSpec> kPalette = {
    {Action::Up, Category::Movements, {-600, 0}},   {Action::Down, Category::Movements, {-450, 0}},
    {Action::Left, Category::Movements, {-300, 0}}, {Action::Right, Category::Movements, {-150, 0}},
    {Action::Fly, Category::Engines, {-600, 0}},    {Action::Roar, Category::Engines, {-450, 0}},
};

// Names and places of the rig's objects; canvas units are screen pixels at 1920 x 1080.
inline constexpr const char* kProgramName = "Sequence";
inline constexpr const char* kSlotsName = "Slots";
inline constexpr const char* kContainerName = "Container";
inline constexpr const char* kBlockerName = "InputBlocker";
inline constexpr const char* kPlayButtonName = "PlayButton";
inline constexpr const char* kBottomBarName = "BottomBar";
inline constexpr const char* kStopButtonName = "StopButton";
inline constexpr const char* kStopFigureName = "StopButtonFigure";
inline constexpr const char* kMovementsTabName = "MovementsTab";
inline constexpr const char* kEnginesTabName = "EnginesTab";
inline constexpr const char* kTopBarName = "TopBar";
inline constexpr const char* kLowBarName = "LowBar";
inline constexpr const char* kCorrectedBarName = "CorrectedBar";
inline constexpr const char* kScaledName = "Scaled";
inline constexpr Engine::Vec2 kProgramCentre{1000, 600};
inline constexpr Engine::Vec2 kPaletteCentre{960, 200};
inline constexpr Engine::Vec2 kShapeCentre{960, 540};
inline constexpr Engine::Vec2 kEmptySpot{960, 900};
// The corrections the scaled element asks for, by screen shape.
inline constexpr Engine::Vec2 kBelowCorrection{0, 30};
inline constexpr Engine::Vec2 kThirdCorrection{-20, 0};
inline constexpr Engine::Vec2 kFourthCorrection{-40, 0};

// The lengths of the rig's signal clips: whole frames, distinct where a transfer test
// counts on them.
double ClipLength(const std::string& code);
inline constexpr double kEffectLength = 0.1;

// The builder of the scene "SequenceMode", and a plain "SplashScene" to leave to.
void RegisterScenes();

class SequenceModeFixture : public testing::Test {
 protected:
  SequenceModeFixture();
  // A fault that escapes a component is only logged: the log may hold nothing but the
  // app's diagnostic lines and the lines a test expects.
  void TearDown() override;

  // Loads the scene and runs its first frame; the introduction counts as seen unless
  // the test cleared it.
  void Open();
  // Opens and runs until the child may start.
  void OpenReady();
  void ForgetTutorial();
  // A fresh app within one test, for the next case of a table.
  void StartOver();
  // The signal clip of `code` is gone from the assets, or back.
  void RemoveClip(const std::string& code);
  void RestoreClip(const std::string& code);
  void ExpectLogLine(const std::string& line) { expectedLines.push_back(line); }

  void RunFrames(int frames) { harness.RunFrames(frames); }
  static std::int64_t Frame();

  // Drags the block from where it is to `to` (screen pixels) in `steps` moves, and
  // releases it there.
  void DragBlock(Block& block, Engine::Vec2 to, int steps = 10);
  // Drags the palette block of `action` onto the next free slot and lets the program
  // settle.
  void AddToProgram(Action action);
  // Drags a program block out of the program and lets it fade away.
  void TakeOut(int index);
  // Taps the play button and runs until the transfer is over.
  void SendProgram();

  static Tarnvale::SequenceMode::SequenceScript& Program();
  static Tarnvale::SequenceMode::GameControllerScript& Controller();
  // The block of `action` resting on the palette (the scene's, or the copy that took
  // its place).
  static Block& PaletteBlock(Action action);
  static Block& ProgramBlock(int index);
  static std::vector<Action> ProgramActions();
  static Engine::Vec2 ScreenPoint(const Block& block);
  static Engine::Vec2 LocalPoint(const Block& block);
  // Where slot `index` of the program lies on the screen.
  static Engine::Vec2 SlotScreenPoint(int index);
  static bool TouchOn();

  // Signals begun since the app started.
  static std::vector<Heard> Signals();
  static std::vector<std::string> Codes();
  static std::size_t Effects(const std::string& key);
  static Engine::Figure& Figure(const std::string& object);
  // The animation on the track, or "" when there is none.
  static std::string Current(const std::string& object, int track);
  static std::string Current(Engine::Figure& figure, int track);

  Engine::Headless::Harness harness;
  Engine::Headless::PointerScript pointer{harness};
  std::vector<std::string> expectedLines;

 private:
  void Prepare();

  TestSupport::TempDir assets_;
};

}  // namespace SequenceModeTest
