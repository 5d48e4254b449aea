/*
 * Plays programs on PuzzleModel and checks the state they leave. A model is built from a
 * FieldLayout and has no fire until LightStartingFires is called. Run plays a whole program;
 * BeginRun followed by Step plays a single block and returns its report. A lit forest goes from
 * half to full in one fire step and lights its neighbours in the next.
 */
#include "modes/puzzle/model/PuzzleModel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Tarnvale::PuzzleMode::FieldLayout;
using Tarnvale::PuzzleMode::ForestState;
using Tarnvale::PuzzleMode::LevelState;
using Tarnvale::PuzzleMode::PuzzleActionType;
using Tarnvale::PuzzleMode::PuzzleModel;
using Tarnvale::PuzzleMode::TileDirection;
using A = PuzzleActionType;
using D = TileDirection;
using F = ForestState;
using Burns = std::vector<PuzzleModel::Burn>;
using Program = std::vector<PuzzleActionType>;

// A level as it opens: the starting fires burn.
struct Opened {
  // The order of the members matters: layout is initialised before the model built from it, and
  // lit exists before the body fills it.
  explicit Opened(int level) : layout(FieldLayout::OfLevel(level)), model(layout) { model.LightStartingFires(&lit); }
  FieldLayout layout;
  PuzzleModel model;
  Burns lit;
};

// Holds just the tiles that are not Normal, so comparing the whole map also catches a fire where
// none should be.
std::map<int, F> Burning(const PuzzleModel& model) {
  std::map<int, F> out;
  for (int tile = 1; tile <= model.Layout().TileCount(); ++tile)
    if (model.StateOf(tile) != F::Normal) out[tile] = model.StateOf(tile);
  return out;
}

std::vector<int> Tiles(const PuzzleModel::TileList& list) { return {list.begin(), list.end()}; }

// Level 20: the dragon on 11 facing south-east, and 14, 29, 31 and 33 lit from the sides
// the level gives.
TEST(PuzzleModelTest, TheLevelOpensWithItsStartingFiresHalfLit) {
  const Opened level(20);
  EXPECT_EQ(level.lit, (Burns{{14, D::NorthEast}, {29, D::North}, {31, D::SouthWest}, {33, D::SouthEast}}));
  EXPECT_EQ(Burning(level.model), (std::map<int, F>{{14, F::Half}, {29, F::Half}, {31, F::Half}, {33, F::Half}}));
  EXPECT_EQ(Tiles(level.model.HalfBurningForests()), (std::vector<int>{14, 29, 31, 33}));
  EXPECT_EQ(level.model.FireCount(), 4);
  EXPECT_EQ(level.model.BurningFrom(29), D::North);
  EXPECT_EQ(level.model.Tile(), 11);
  EXPECT_EQ(level.model.Facing(), D::SouthEast);
  EXPECT_EQ(level.model.State(), LevelState::Stop);
  EXPECT_EQ(PuzzleModel().Layout().TileCount(), 0);
}

// What a forest lit at one step does at the next two: it grows from the side its fire
// came from, then it passes the fire on, neighbour by neighbour from the south clockwise.
TEST(PuzzleModelTest, EachFireStepShowsItsBurnsInTheOrderTheyHappen) {
  Opened level(20);
  Burns burns;
  EXPECT_TRUE(level.model.ExpandFire(&burns).burned);
  EXPECT_EQ(burns, level.lit) << "each grows from where it caught fire";
  EXPECT_EQ(Tiles(level.model.FullBurningForests()), (std::vector<int>{14, 29, 31, 33}));
  burns.clear();
  const auto step = level.model.ExpandFire(&burns);
  EXPECT_TRUE(step.burned);
  EXPECT_EQ(step.seconds, PuzzleModel::FIRE_WAIT_BURNED);
  // Each entry is a newly lit tile and the side its fire came from: 14 lights 9, whose north-east
  // neighbour is 14, and 33 lights 27 from the south-east. These four bring FireCount from 4 to 8.
  EXPECT_EQ(burns, (Burns{{9, D::NorthEast}, {24, D::NorthEast}, {35, D::SouthWest}, {27, D::SouthEast}}));
  EXPECT_EQ(Tiles(level.model.BurningForests()), (std::vector<int>{14, 29, 31, 33}));
  EXPECT_EQ(level.model.FireCount(), 8);
}

// A state is a value: a search branches by copying it.
TEST(PuzzleModelTest, ACopyGoesItsOwnWay) {
  const Opened level(20);
  // From 11 facing south-east, the first program turns south, attacks and steps to 12; the second
  // steps to 18, turns north-east and steps to 24.
  const std::vector<PuzzleActionType> left{A::Right, A::AirAttack, A::Up}, right{A::Up, A::Left, A::Up};
  PuzzleModel one = level.model, other = level.model, again = level.model;
  one.Run(left);
  other.Run(right);
  again.Run(left);
  EXPECT_EQ(one, again) << "the same program gives the same field";
  EXPECT_NE(one, other);
  EXPECT_EQ(one.Tile(), 12);
  EXPECT_EQ(other.Tile(), 24);
  PuzzleModel fresh(level.layout);
  fresh.LightStartingFires();
  EXPECT_EQ(level.model, fresh) << "the copies left the original as it was";
}

// Level 20 from 11: the line of every air attack, and where its blast stops.
TEST(PuzzleModelTest, AnAirAttackLooksDownTheLineAndItsBlastStopsAtTheFirstMountain) {
  struct Case {
    const char* what;
    std::vector<PuzzleActionType> before;  // the blocks before the attack
    // front is 0 at the edge. A distance of 1 is the tile in front, and -1 means no forest in the
    // line. In the first case forestsInLine is 2 because 31 counts, although the mountain 25 keeps
    // the blast from reaching it.
    int front, firstForestDistance, forestsInLine;
    double seconds;
    bool blast;
    std::vector<int> forests;  // those the blast reached
  };
  const Case cases[] = {
      {"south-east: 18, the mountain 25, 31 behind it", {A::Right, A::Left}, 18, 1, 2, 2.6, true, {18}},
      {"south: 12, open 13, 14, open 15 to the edge", {A::Right}, 12, 1, 2, 2.6, true, {12, 14}},
      {"north: the mountain 10 in front", {A::Left, A::Left}, 10, -1, 0, 2.0, false, {}},
      {"north-west from 5: the edge", {A::Left, A::Left, A::Left, A::Up}, 0, -1, 0, 0.0, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Opened level(20);
    level.model.Run(c.before);
    // Run leaves the state at SequenceEnded, so a new run is opened before the single Step.
    level.model.BeginRun();
    const auto report = level.model.Step(A::AirAttack);
    EXPECT_EQ(report.block.front, c.front);
    EXPECT_EQ(report.block.firstForestDistance, c.firstForestDistance);
    EXPECT_EQ(report.block.forestsInLine, c.forestsInLine);
    EXPECT_DOUBLE_EQ(report.block.seconds, c.seconds);
    EXPECT_EQ(report.blast, c.blast);
    EXPECT_EQ(std::vector<int>(report.forests.begin(), report.forests.begin() + report.blastedForests), c.forests);
    for (int forest : c.forests) {
      EXPECT_EQ(level.model.StateOf(forest), F::Normal) << forest;
      // The sides are numbered from 1, so 0 means that no fire came from any side.
      EXPECT_EQ(level.model.BurningFrom(forest), static_cast<D>(0)) << forest;
    }
  }
}

TEST(PuzzleModelTest, TheBlastPutsOutBurningForestsAndCountsThemOut) {
  Opened level(20);
  level.model.Run(Program{A::Right});  // the starting fires are full: 14 among them
  ASSERT_EQ(level.model.StateOf(14), F::Full);
  level.model.BeginRun();
  // PutsOut is the answer for a forest whether it burns or not, but only a burning one lowers the
  // count: 12 leaves it at 4, 14 brings it to 3.
  EXPECT_EQ(level.model.BlastReaches(12), PuzzleModel::BlastHit::PutsOut) << "12 does not burn";
  EXPECT_EQ(level.model.FireCount(), 4);
  EXPECT_EQ(level.model.BlastReaches(13), PuzzleModel::BlastHit::Passes);
  EXPECT_EQ(level.model.BlastReaches(14), PuzzleModel::BlastHit::PutsOut);
  EXPECT_EQ(level.model.FireCount(), 3);
  EXPECT_EQ(Tiles(level.model.FullBurningForests()), (std::vector<int>{29, 31, 33}));
  EXPECT_EQ(level.model.BlastReaches(10), PuzzleModel::BlastHit::Ends);
  EXPECT_EQ(level.model.BlastReaches(0), PuzzleModel::BlastHit::Ends);
  // After the Right the dragon faces south, so the line runs from 14 to 15 and then off the edge,
  // which is 0.
  EXPECT_EQ(level.model.NextInLine(14), 15);
  EXPECT_EQ(level.model.NextInLine(15), 0);
}

// Level 6: the dragon walks 3 -> 6 -> 5 -> 9 -> 14 into the forest burning from the start
// and turns on it; each check there is a hit, and the fourth ends the run.
TEST(PuzzleModelTest, TheLastHitOfTheLifeEndsTheRunAndLaterOnesCountNoMore) {
  Opened level(6);
  std::vector<PuzzleModel::StepReport> steps;
  // Each step is one block. The seventh, index 6, is the Up onto 14 and the first hit; the turns
  // at 7, 8 and 9 bring the other three, and the last three blocks are not played.
  level.model.Run(Program{A::Up, A::Left, A::Up, A::Right, A::Up, A::Right, A::Up, A::Left, A::Right, A::Left, A::Right,
                          A::Left, A::Right},
                  &steps);
  ASSERT_EQ(steps.size(), 10u) << "no block starts after the fourth hit";
  EXPECT_EQ(level.model.State(), LevelState::LifeEnded);
  EXPECT_EQ(level.model.Tile(), 14);
  // Life reads LIFE_MAX once the life has ended, so the hits are read from Damage, which goes on
  // to 5 in the run below.
  EXPECT_EQ(level.model.Life(), PuzzleModel::LIFE_MAX);
  EXPECT_EQ(level.model.Damage(), 4);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].damage.hurt, i >= 6) << i;
    EXPECT_EQ(steps[i].damage.lifeEnded, i == 9) << i;
    EXPECT_EQ(steps[i].damage.seconds, i >= 6 ? PuzzleModel::DAMAGE_WAIT_HURT : PuzzleModel::DAMAGE_WAIT_UNHURT);
  }
  // Played again without a reset, the dragon still stands in the fire.
  level.model.Run(Program{A::Left});
  EXPECT_EQ(level.model.State(), LevelState::SequenceEnded);
  EXPECT_EQ(level.model.Damage(), 5);
  EXPECT_EQ(level.model.Life(), PuzzleModel::LIFE_MAX);
}

TEST(PuzzleModelTest, AResetPutsTheFieldBackAsTheLevelStarts) {
  Opened level(20);
  level.model.Run(Program{A::Up, A::AirAttack, A::Left, A::Up, A::Up});
  // The fires must differ from the opening four here, or the comparisons after Reset would prove
  // little.
  ASSERT_NE(Burning(level.model).size(), 4u);
  level.model.Reset();
  // Reset goes back to the field before any fire is lit, so the starting fires have to be lit
  // again to get the opened level.
  EXPECT_EQ(level.model, PuzzleModel(level.layout));
  EXPECT_EQ(level.model.FireCount(), 0);
  level.model.LightStartingFires();
  PuzzleModel opened(level.layout);
  opened.LightStartingFires();
  EXPECT_EQ(level.model, opened);
}

TEST(PuzzleModelTest, AnEmptyProgramEndsAtOnce) {
  Opened level(1);
  level.model.Run(Program{});
  EXPECT_EQ(level.model.State(), LevelState::SequenceEnded);
  EXPECT_EQ(level.model.Tile(), 2);
}

}  // namespace
