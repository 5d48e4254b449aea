/*
 * Follows single tiles of a built ground: which figure a tile shows, how it is marked, and how a
 * forest goes from normal to half to full fire and back. The tests call Burn, Attack and
 * ResetForest directly and read the outcome from the tile's state, the animation on each track and
 * the burn events the fixture records. Later animations and the passing on of a blast need frames
 * to run; state changes and events are checked at once.
 */
#include <gtest/gtest.h>

#include <set>

#include "GroundFixture.h"
#include "modes/puzzle/GameInfo.h"

namespace PuzzleTest {
namespace {

using F = ForestState;
using GroundType = GroundElementScript::GroundType;
using Tarnvale::PuzzleMode::GameInfo;

class GroundElementTest : public GroundFixture {
 protected:
  // Name of the picture in a slot, or an empty string when the slot is empty. The slot itself must
  // exist, since the result of FindSlot is used unchecked.
  static std::string Shown(Engine::Figure* figure, const char* slot) {
    const auto* attachment = figure->FindSlot(slot)->GetAttachment();
    return attachment ? attachment->name : std::string();
  }
  // Which of the three figures of a tile is shown.
  static int ShownFigures(const GroundElementScript& tile) {
    int shown = 0;
    for (const auto& skel : {tile.terrainSkel, tile.mountainSkel, tile.forestSkel})
      shown += skel->gameObject().ActiveSelf() ? 1 : 0;
    return shown;
  }
};

// One level of each region, with an open tile, a mountain and a forest of it.
TEST_F(GroundElementTest, EachTileShowsItsKindInTheLookOfTheRegion) {
  struct Case {
    int level;
    const char* kind;
    int terrain, mountain, forest;
  };
  // One level for each of the four ground kinds. The tile numbers come from those levels' own
  // tables, so a change to a level's mountains or forests has to be followed here.
  const Case cases[] = {{1, "erba", 3, 1, 18}, {6, "sabbia", 2, 10, 19}, {11, "terra", 4, 1, 5}, {16, "neve", 4, 1, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Build(c.level);
    const std::string kind = c.kind;
    EXPECT_EQ(Tile(c.terrain).Ground(), GroundType::Terrain);
    EXPECT_EQ(Tile(c.terrain).ActiveSkel(), Tile(c.terrain).terrainSkel.Get());
    EXPECT_EQ(Shown(Tile(c.terrain).ActiveSkel(), "terreno"), "terreno-" + kind + "1");

    EXPECT_EQ(Tile(c.mountain).Ground(), GroundType::Mountain);
    auto* mountain = Tile(c.mountain).ActiveSkel();
    EXPECT_EQ(mountain, Tile(c.mountain).mountainSkel.Get());
    EXPECT_EQ(Shown(mountain, "montagna"), "montagna-" + kind);
    EXPECT_EQ(Shown(mountain, "montagna-sopra"), "cima-" + kind);
    // Only the prefix is checked, because the number after it varies from mountain to mountain.
    EXPECT_TRUE(Current(mountain, 0).starts_with("loop"));

    EXPECT_EQ(Tile(c.forest).Ground(), GroundType::Forest);
    EXPECT_EQ(Tile(c.forest).ActiveSkel(), Tile(c.forest).forestSkel.Get());
    EXPECT_EQ(Current(Tile(c.forest).ActiveSkel(), 0), "ground" + std::to_string(GameInfo::GroundKind()));

    for (auto [n, tile] : Ground().GroundElements()) {
      EXPECT_EQ(ShownFigures(*tile), 1) << "tile " << n;
      // This holds for level 6 too, although its forest 14 is a starting fire: starting fires wait
      // for the opening.
      EXPECT_EQ(tile->State(), F::Normal);
    }
  }
}

TEST_F(GroundElementTest, MountainsBreatheWithEveryOneOfTheirFourLoops) {
  std::set<std::string> loops;
  // The loops are gathered over several levels, so no single ground has to show all four.
  for (int level : {11, 12, 13, 14, 16, 20}) {
    Build(level);
    for (int m : GameInfo::Mountains()) loops.insert(Current(Tile(m).ActiveSkel(), 0));
  }
  EXPECT_EQ(loops, (std::set<std::string>{"loop1", "loop2", "loop3", "loop4"}));
}

TEST_F(GroundElementTest, TheLitPathDarkensTheOtherTiles) {
  for (int level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    Build(level);
    const bool lit = level <= 2;
    for (auto [n, tile] : Ground().GroundElements()) {
      // Level 3 is the counter-check: it has no lit path, so even tiles outside a path stay white.
      // On level 1 tile 6 is on the path and stays white, while tile 3 goes dark.
      const bool dark = lit && !GameInfo::IsTileInPath(n);
      EXPECT_EQ(tile->ActiveSkel()->color, dark ? Ground().DarkTilesColor() : Engine::Color::White()) << "tile " << n;
    }
  }
}

TEST_F(GroundElementTest, TheStartGoalAndAttackTilesAreMarked) {
  Build(1);
  EXPECT_EQ(Current(Tile(2).ActiveSkel(), 0), "dragon");
  EXPECT_EQ(Current(Tile(15).ActiveSkel(), 0), "goal");
  EXPECT_EQ(Current(Tile(3).ActiveSkel(), 0), "");
  Build(6);
  EXPECT_EQ(Current(Tile(9).ActiveSkel(), 0), "goal-attack");
}

TEST_F(GroundElementTest, BurningChangesOnlyForestsAndStopsAtFull) {
  Build(6);  // 3 open ground, 1 a mountain, 19 a forest
  for (int n : {3, 1}) {
    EXPECT_EQ(Tile(n).Burn(D::South), F::Normal);
    EXPECT_EQ(Current(Tile(n).ActiveSkel(), GroundElementScript::FIRE_TRACK), "");
  }
  EXPECT_TRUE(startedBurn.empty());

  GroundElementScript& forest = Tile(19);
  EXPECT_EQ(forest.Burn(D::SouthWest), F::Half);
  EXPECT_EQ(startedBurn.size(), 1u);
  EXPECT_EQ(Current(forest.ActiveSkel(), GroundElementScript::FIRE_TRACK), "fire2-half-appear");
  // The second burn comes from another side and the newer one wins: the picture goes from fire2,
  // south-west, to fire4, north.
  EXPECT_EQ(forest.Burn(D::North), F::Full);
  EXPECT_EQ(forest.BurningDirection(), D::North);
  EXPECT_EQ(Current(forest.ActiveSkel(), GroundElementScript::FIRE_TRACK), "fire4-full-appear");
  // Long enough for the appearance to end and the lasting "fire-full" to take its place; a third
  // burn must not restart it.
  RunFrames(30);
  EXPECT_EQ(forest.Burn(D::South), F::Full);
  EXPECT_EQ(Current(forest.ActiveSkel(), GroundElementScript::FIRE_TRACK), "fire-full") << "nothing new plays";
  // Growing from half to full raises no second event, so whoever counts fires counts this forest
  // once.
  EXPECT_EQ(startedBurn.size(), 1u);
}

TEST_F(GroundElementTest, AnAttackPutsAForestOutAndPassesTheBlastOn) {
  for (bool burning : {true, false}) {
    SCOPED_TRACE(burning ? "burning forest" : "forest not burning");
    Build(6);
    GroundElementScript& forest = Tile(19);
    if (burning) {
      // Two burns bring the forest to full, so the attack has flames to clear as well as the fire.
      forest.Burn(D::North);
      forest.Burn(D::North);
    }
    std::vector<std::int64_t> next;
    const std::int64_t start = Now();
    forest.Attack(D::NorthWest, [&] { next.push_back(Now() - start); });
    EXPECT_EQ(forest.State(), F::Normal) << "out from the moment of the attack";
    // A forest that is not burning reports nothing but still plays the attack. The second pass
    // expects 0 after the first saw 1, so it relies on Build emptying the records.
    EXPECT_EQ(stopBurn.size(), burning ? 1u : 0u);
    EXPECT_EQ(Current(forest.ActiveSkel(), GroundElementScript::ATTACK_TRACK), "attack3");
    // Each flame has a pair of tracks, its appearance on the first and its loop on the next; the +
    // 1 takes in the loop of the fourth flame.
    for (int track = GroundElementScript::FLAME_TRACK_1; track <= GroundElementScript::FLAME_TRACK_4 + 1; ++track)
      EXPECT_EQ(Current(forest.ActiveSkel(), track), "") << "flame track " << track;
    RunFrames(40);
    // The callback comes 18 frames after the attack, and the one-element list also proves that it
    // comes once in the 40 frames.
    EXPECT_EQ(next, (std::vector<std::int64_t>{18}));
    // A cleared track may be empty or may still hold the empty animation used to fade it out; both
    // count.
    auto after = forest.ActiveSkel()->GetState().GetCurrent(GroundElementScript::ATTACK_TRACK);
    EXPECT_TRUE(!after || after->IsEmptyAnimation()) << "the attack is cleared when it completes";
  }
}

TEST_F(GroundElementTest, AResetPutsABurningForestOutQuietly) {
  Build(6);
  GroundElementScript& forest = Tile(19);
  forest.ResetForest(D::South);
  EXPECT_EQ(Current(forest.ActiveSkel(), GroundElementScript::ATTACK_TRACK), "") << "nothing to put out";
  forest.Burn(D::SouthEast);
  RunFrames(30);
  forest.ResetForest(D::South);
  EXPECT_EQ(forest.State(), F::Normal);
  // Unlike an attack, a reset raises no StopBurn. The fire counter is emptied by PuzzleReset
  // instead, and an event here would count the same fire down as well.
  EXPECT_TRUE(stopBurn.empty());
  EXPECT_EQ(Current(forest.ActiveSkel(), GroundElementScript::ATTACK_TRACK), "attack1");
  EXPECT_EQ(Current(forest.ActiveSkel(), GroundElementScript::FLAME_TRACK_1 + 1), "");
  // It catches fire anew like any forest.
  EXPECT_EQ(forest.Burn(D::SouthEast), F::Half);
}

}  // namespace
}  // namespace PuzzleTest
