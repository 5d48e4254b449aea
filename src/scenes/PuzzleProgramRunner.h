// Runs one puzzle program on a fresh level, as the puzzle scene would: the level opens
// and lights its starting fires, play hands the program to the ground, and the run goes
// on until the last block has run or the dragon's life has ended. What the field looks
// like then is the outcome. It runs either the field's rules alone, at their own speed,
// with the times the scene would take worked out from their steps, or the field itself in
// the headless harness, frame by frame. The command-line tool and the benchmarks use it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "modes/puzzle/GroundElementScript.h"
#include "modes/puzzle/GroundScript.h"
#include "modes/puzzle/PuzzleActionType.h"
#include "modes/puzzle/TileDirection.h"
#include "modes/puzzle/model/FieldLayout.h"
#include "modes/puzzle/model/PuzzleModel.h"
#include "scenes/PuzzleRunTiming.h"

namespace Engine {
class AudioClip;
class FigureData;
}  // namespace Engine

namespace Tarnvale::Scenes {

class PuzzleProgramRunner {
 public:
  // A run that neither ends nor loses its life within this many frames is given up.
  static constexpr int MAX_FRAMES = 60 * 60 * 10;

  struct Step {
    int index = 0;
    double seconds = 0;  // virtual time since the program was handed to the ground
  };

  struct Outcome {
    int level = 0;
    PuzzleMode::GroundScript::LevelState state = PuzzleMode::GroundScript::LevelState::Stop;
    int tile = 0;
    PuzzleMode::TileDirection facing = PuzzleMode::TileDirection::South;
    int damage = 0;     // hits of the run: in the scene, the ground's Damage notices
    int life = 0;       // hits the shield has taken
    int fireCount = 0;  // as the fire counter shows it
    std::map<int, PuzzleMode::GroundElementScript::ForestState> burning;  // forests not Normal
    std::vector<Step> trace;                                              // every block that started
    bool ended = false;  // the last block ran or the life ended (LastActionExecuted or DragonLifeEnded)
  };

  // Parses "Up,Up,Left,Up" (block names of PuzzleActionType, separated by commas, spaces
  // around them allowed). Returns the problem in words, or none.
  static std::optional<std::string> Parse(std::string_view text, std::vector<PuzzleMode::PuzzleActionType>& program);

  // Text the user gave, as a message echoes it: its first `limit` bytes, then "…" when
  // there were more; every byte outside printable ASCII as \xNN and a backslash doubled,
  // so that the message stays one short readable line whatever the input holds.
  static std::string Shown(std::string_view raw, std::size_t limit = 80);

  // Runs one program on the field's rules. The first run reads the field's figures,
  // which time the blast of an air attack, and each level's opening is worked out once.
  Outcome RunModel(int level, const std::vector<PuzzleMode::PuzzleActionType>& program);

  // Runs one program on the field built in the headless harness. Figure data and sound
  // clips never change once loaded, so a runner kept for many programs reads each of
  // their files once and the later runs share what it read; everything else is made
  // afresh for every run.
  Outcome RunProgram(int level, const std::vector<PuzzleMode::PuzzleActionType>& program);
  // The same with a runner of its own.
  static Outcome Run(int level, const std::vector<PuzzleMode::PuzzleActionType>& program);

 private:
  // A level as it opens: the model refers to the layout, so neither ever moves.
  struct OpenedLevel {
    PuzzleMode::FieldLayout layout;
    PuzzleMode::PuzzleModel opened;
  };

  const OpenedLevel& Opened(int level);
  const PuzzleRunTiming& Timing();
  void UseAssets() const;

  std::vector<std::pair<std::string, std::shared_ptr<Engine::FigureData>>> figures_;
  std::vector<std::pair<std::string, std::shared_ptr<Engine::AudioClip>>> clips_;
  std::map<int, std::unique_ptr<OpenedLevel>> levels_;
  std::optional<PuzzleRunTiming> timing_;
  std::vector<PuzzleMode::PuzzleModel::StepReport> steps_;
};

}  // namespace Tarnvale::Scenes
