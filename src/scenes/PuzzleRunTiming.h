// How long each block of a puzzle run takes in the headless scene, worked out from the
// steps of the field's rules without running the scene: the ground's waits in whole
// frames, as its routines wait them, and the blast of an air attack as the figures time
// it, in the frame in which the dragon's and the forests' animations reach their events.
// The blast's times come from the field's figures, read as a build of the field reads
// them, so that whatever keeps the scene from being built stops this too.
#pragma once

#include <array>
#include <memory>

#include "engine/core/Time.h"
#include "modes/puzzle/model/PuzzleModel.h"

namespace Engine {
class FigureData;
}

namespace Tarnvale::Scenes {

class PuzzleRunTiming {
 public:
  // Loads the field's figures through the resources in use; what cannot be loaded, or
  // an animation or event the ground waits for that a figure lacks, throws its message.
  static PuzzleRunTiming FromFigures();
  // The same from the figure data of the dragon and of a forest.
  PuzzleRunTiming(const Engine::FigureData& dragon, const Engine::FigureData& forest);

  // Frames from the start of a block to the start of the next one (or to the end of the
  // run after the last). A program is handed over between frames; its first block then
  // starts outside a frame, and the dragon's figure moves on only in the next one.
  int BlockFrames(const PuzzleMode::PuzzleModel::StepReport& step, bool startedBetweenFrames) const;
  // The same in ticks of the clock.
  Engine::Ticks BlockTicks(const PuzzleMode::PuzzleModel::StepReport& step, bool startedBetweenFrames) const;

  // Frames a routine waits for `seconds`: the first frame at least that long after the
  // one it began in, and never the same frame.
  static int WaitFrames(double seconds);
  // Advances of a figure, each one frame long, after which an animation started at 0 has
  // raised an event at `seconds`: its first advance raises what lies at 0.
  static int AdvancesUntil(double seconds);

 private:
  // By the number of the dragon's flying side (1..6, the side opposite its facing): the
  // advances of its attack until the blast reaches the first forest at distance 1..3,
  // and of a forest's attack from that side until its blast passes on.
  std::array<std::array<int, 3>, 7> dragonBlast_{};
  std::array<int, 7> forestBlast_{};
};

}  // namespace Tarnvale::Scenes
