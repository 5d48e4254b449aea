#include "scenes/PuzzleRunTiming.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/backend/headless/Harness.h"
#include "engine/figure/AnimationState.h"
#include "engine/figure/FigureData.h"
#include "modes/puzzle/DragonScript.h"
#include "modes/puzzle/GroundElementScript.h"
#include "modes/puzzle/HexGrid.h"
#include "scenes/PuzzleGroundBuilder.h"
#include "scenes/kit/SceneKit.h"

namespace Tarnvale::Scenes {
namespace {
using Engine::Headless::Harness;
using PuzzleMode::DragonScript;
using PuzzleMode::GroundElementScript;
using PuzzleMode::PuzzleModel;

double EventTime(const Engine::FigureData& figure, const char* figurePath, const std::string& animation,
                 const std::string& event) {
  const Engine::Animation* found = figure.FindAnimation(animation);
  if (found)
    for (const auto& e : found->events)
      if (e.name == event) return e.time;
  throw std::runtime_error("Figure <" + std::string(figurePath) + "> has no event <" + event + "> in <" + animation +
                           ">.");
}

// The dragon names the event of a distance the way it awaits it.
int DistanceClass(int firstForestDistance) {
  const std::string awaited = DragonScript::AttackForestEvent(firstForestDistance);
  for (int k = DragonScript::FOREST_DISTANCE_MIN; k <= DragonScript::FOREST_DISTANCE_MAX; ++k)
    if (DragonScript::AttackForestEvent(k) == awaited) return k;
  return DragonScript::FOREST_DISTANCE_MAX;
}
}  // namespace

PuzzleRunTiming PuzzleRunTiming::FromFigures() {
  std::shared_ptr<const Engine::FigureData> dragon, forest;
  for (const char* path : PuzzleGroundBuilder::FIGURES) {
    auto data = LoadFigure(path);
    if (std::string(path) == PuzzleGroundBuilder::DRAGON_FIGURE) dragon = data;
    if (std::string(path) == PuzzleGroundBuilder::FOREST_FIGURE) forest = data;
  }
  return PuzzleRunTiming(*dragon, *forest);
}

PuzzleRunTiming::PuzzleRunTiming(const Engine::FigureData& dragon, const Engine::FigureData& forest) {
  for (int side = 1; side <= 6; ++side) {
    const std::string number = std::to_string(side);
    for (int k = DragonScript::FOREST_DISTANCE_MIN; k <= DragonScript::FOREST_DISTANCE_MAX; ++k)
      dragonBlast_[side][k - 1] =
          AdvancesUntil(EventTime(dragon, PuzzleGroundBuilder::DRAGON_FIGURE, DragonScript::ATTACK_ANIM + number,
                                  DragonScript::AttackForestEvent(k)));
    forestBlast_[side] =
        AdvancesUntil(EventTime(forest, PuzzleGroundBuilder::FOREST_FIGURE, GroundElementScript::ATTACK_ANIM + number,
                                GroundElementScript::ATTACK_NEXT_EVENT));
  }
}

int PuzzleRunTiming::WaitFrames(double seconds) {
  const Engine::Ticks ticks = Engine::SecondsToTicks(seconds);
  return std::max<int>(1, static_cast<int>((ticks + Harness::kFrameTicks - 1) / Harness::kFrameTicks));
}

int PuzzleRunTiming::AdvancesUntil(double seconds) {
  // The figure adds up its frames in seconds and reaches an event within a small
  // tolerance; so does this count.
  const double frame = Engine::TicksToSeconds(Harness::kFrameTicks);
  double time = 0;
  int advances = 0;
  do {
    time += frame;
    ++advances;
  } while (seconds > time + Engine::AnimationState::kTimeEpsilon);
  return advances;
}

int PuzzleRunTiming::BlockFrames(const PuzzleModel::StepReport& step, bool startedBetweenFrames) const {
  const int after = WaitFrames(step.fire.seconds) + WaitFrames(step.damage.seconds);
  if (!step.blast) return WaitFrames(step.block.seconds) + after;
  // The dragon's attack starts as the block does. Its figure advances in that same frame
  // when the block starts in the routines of a frame, which come before the figures.
  const auto side = static_cast<std::size_t>(PuzzleMode::HexGrid::OppositeSide(step.facing));
  int frames = dragonBlast_[side][static_cast<std::size_t>(DistanceClass(step.block.firstForestDistance) - 1)] -
               (startedBetweenFrames ? 0 : 1);
  // Each forest's attack starts while the figures advance, from the figure before it:
  // the dragon, which comes after every tile, or the forest before, which comes before
  // the tiles of higher numbers. A figure later in that pass advances in the same frame.
  int before = 0;
  for (std::size_t i = 0; i < step.blastedForests; ++i) {
    const int forest = step.forests[i];
    frames += forestBlast_[side] - (before != 0 && forest > before ? 1 : 0);
    before = forest;
  }
  // The run goes on in a routine started at the blast's end.
  return frames + WaitFrames(PuzzleModel::RESTART_FIRST_WAIT) + WaitFrames(PuzzleModel::RESTART_SECOND_WAIT) + after;
}

Engine::Ticks PuzzleRunTiming::BlockTicks(const PuzzleModel::StepReport& step, bool startedBetweenFrames) const {
  return BlockFrames(step, startedBetweenFrames) * Harness::kFrameTicks;
}

}  // namespace Tarnvale::Scenes
