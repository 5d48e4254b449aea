#include <gtest/gtest.h>

#include "GroundFixture.h"
#include "engine/backend/headless/Loudspeaker.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace PuzzleTest {
namespace {

using Tarnvale::PuzzleMode::DragonScript;

class DragonTest : public GroundFixture {
 protected:
  Engine::Figure* Figure() const { return field.dragon->figure.Get(); }
};

// Turning plays the turn from the old flying animation to the new one, then flies on
// with the new one; the numbers are the sides opposite the facing.
TEST_F(DragonTest, TurnsPlayTheirTurningAnimationThenFly) {
  struct Case {
    TileDirection to;
    const char* turn;
    const char* fly;
  };
  Build(1);  // faces SouthEast: flies with "fly3"
  const Case turns[] = {
      {D::South, "rotate3-4", "fly4"},      // right from SouthEast wraps to South
      {D::SouthEast, "rotate4-3", "fly3"},  // left from South wraps to SouthEast
      {D::NorthEast, "rotate3-2", "fly2"}, {D::North, "rotate2-1", "fly1"}, {D::NorthWest, "rotate1-6", "fly6"},
  };
  for (const Case& c : turns) {
    SCOPED_TRACE(c.turn);
    field.dragon->SetOrientation(c.to, true);
    EXPECT_EQ(Current(Figure(), 0), c.turn);
    RunFrames(TURN + 1);
    EXPECT_EQ(Current(Figure(), 0), c.fly);
  }
  // Without the animation the new facing shows at once.
  field.dragon->SetOrientation(D::South, false);
  EXPECT_EQ(Current(Figure(), 0), "fly4");
  EXPECT_EQ(field.dragon->CurrentDirection(), 4);
}

TEST_F(DragonTest, TheFirstOrientationPlaysNoTurn) {
  Engine::Headless::Harness h;
  auto* o = Engine::GameObject::Create("Dragon");
  o->AddComponent<Engine::RectTransform>();
  auto* dragon = o->AddComponent<DragonScript>();
  dragon->figure = o->AddComponent<Engine::Figure>(
      Engine::Resources::Load<Engine::FigureData>(Tarnvale::Scenes::PuzzleGroundBuilder::DRAGON_FIGURE));
  EXPECT_EQ(dragon->CurrentDirection(), 0);
  dragon->SetOrientation(D::NorthEast, true);
  EXPECT_EQ(Current(dragon->figure.Get(), 0), "fly2");
  EXPECT_EQ(dragon->CurrentDirection(), 2);
}

// The ground is told when the blast reaches the first forest in line: at the event of
// its distance, and only then.
TEST_F(DragonTest, TheAttackCallsBackAtTheEventOfItsDistance) {
  const std::pair<int, int> cases[] = {{1, 27}, {2, 33}, {3, 39}, {-1, 39}, {7, 39}};  // distance, frame (0.45 s ...)
  for (auto [distance, frame] : cases) {
    SCOPED_TRACE(distance);
    Build(6);
    std::vector<std::int64_t> called;
    const std::int64_t start = Now();
    field.dragon->Attack([&] { called.push_back(Now() - start); }, distance);
    EXPECT_EQ(Current(Figure(), 0), "attack2");  // level 6 starts facing NorthEast
    RunFrames(90);
    EXPECT_EQ(called, (std::vector<std::int64_t>{frame}));
    EXPECT_EQ(Current(Figure(), 0), "fly2") << "flies on after the attack";
  }
}

// The roar and the blast sound together at the attack's "sfx-attack" (0.2 s).
TEST_F(DragonTest, TheAttackRoars) {
  Build(6);
  const Engine::Ticks start = Engine::Time::NowTicks();
  field.dragon->Attack([] {}, 1);
  RunFrames(90);
  const auto& speaker = Engine::Headless::Loudspeaker::Current();
  const auto roar = speaker.SoundsOf("mainRoar");
  const auto blast = speaker.SoundsOf("dragonAttack");
  ASSERT_EQ(roar.size(), 1u);
  ASSERT_EQ(blast.size(), 1u);
  EXPECT_EQ(roar[0].start - start, 12 * Engine::Headless::Harness::kFrameTicks);
  EXPECT_EQ(blast[0].start, roar[0].start);
  EXPECT_NEAR(roar[0].volume, DragonScript::ROAR_SFX_VOLUME, 1e-6);
  EXPECT_NEAR(blast[0].volume, DragonScript::ATTACK_SFX_VOLUME, 1e-6);
}

TEST_F(DragonTest, ADamageMakesTheDragonWinceOnItsOwnTrack) {
  Build(6);
  GroundScript::Damage.Raise();
  EXPECT_EQ(Current(Figure(), DragonScript::DAMAGE_TRACK), "damage_add");
  EXPECT_EQ(Current(Figure(), 0), "fly2") << "it keeps flying meanwhile";
  RunFrames(48);
  EXPECT_EQ(Current(Figure(), DragonScript::DAMAGE_TRACK), "");
}

}  // namespace
}  // namespace PuzzleTest
