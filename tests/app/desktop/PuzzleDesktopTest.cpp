// A puzzle scene in the desktop app, drawing offscreen: --level opens the level and
// --program lays its blocks into the program through the pointer and presses play, with
// the screenshot taken as long after the play as --after says.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/DesktopSettings.h"
#include "engine/backend/sdl/DesktopApp.h"
#include "engine/backend/sdl/DesktopOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/GroundScript.h"
#include "modes/puzzle/SequenceScript.h"
#include "scenes/PuzzleProgramHand.h"
#include "scenes/SceneList.h"
#include "shell/SceneObjectName.h"
#include "support/TempDir.h"

namespace {

using Tarnvale::Scenes::PuzzleProgramHand;

constexpr Engine::Ticks kFrame = Engine::kTicksPerSecond / 60;

const PuzzleProgramHand* Finger() {
  const Engine::GameObject* finger = Engine::GameObject::Find("ProgramHand");
  return finger ? finger->GetComponent<PuzzleProgramHand>() : nullptr;
}

TEST(PuzzleDesktopTest, TheProgramIsLaidAndPlayedAndTheScreenshotTimedFromThePlay) {
  Tarnvale::Scenes::RegisterScenes();
  TestSupport::TempDir dir;
  const std::string shot = (dir / "run.png").string();
  auto settings = Tarnvale::DesktopSettings();
  settings.dataFolderName.clear();  // the progress stays in memory
  // Small, to draw fast: what is drawn is not what is tested.
  const auto parsed = Engine::Sdl::DesktopOptions::Parse(
      std::vector<std::string>{"--offscreen", "--size", "480x270", "--level", "1", "--program", "Up,Up,Left,Up",
                               "--screenshot", shot, "--after", "0.5"},
      settings.options);
  ASSERT_FALSE(parsed.error) << *parsed.error;
  Engine::Sdl::DesktopApp app(parsed.options, settings);
  settings.started();
  app.Start(Tarnvale::SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME);
  ASSERT_NE(Finger(), nullptr);
  for (int i = 0; i < 1200 && Finger()->CurrentStage() != PuzzleProgramHand::Stage::Done; ++i) app.StepBy(kFrame);
  ASSERT_EQ(Finger()->CurrentStage(), PuzzleProgramHand::Stage::Done) << Finger()->Failure();
  EXPECT_EQ(Tarnvale::PuzzleMode::GameInfo::Level(), 1);
  EXPECT_EQ(Tarnvale::PuzzleMode::SequenceScript::Instance()->InstructionsCount(), 4);
  EXPECT_EQ(Tarnvale::PuzzleMode::GroundScript::Instance()->CurrentState(),
            Tarnvale::PuzzleMode::GroundScript::LevelState::Play);

  // The frame that found play pressed is the press's own.
  for (int frame = 1; frame < 30; ++frame) {
    app.StepBy(kFrame);
    ASSERT_FALSE(std::filesystem::exists(shot)) << "frame " << frame << " after the play";
  }
  app.StepBy(kFrame);
  EXPECT_TRUE(std::filesystem::exists(shot)) << "half a second after the play";
}

}  // namespace
