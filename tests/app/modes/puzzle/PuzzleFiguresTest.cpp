// Every animation, event, slot and attachment that the puzzle ground's code asks of its
// figures exists in the figure files, and so do the picture and the sound it uses.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/backend/headless/Harness.h"
#include "engine/figure/FigureData.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "modes/puzzle/DragonScript.h"
#include "modes/puzzle/GroundElementScript.h"
#include "modes/puzzle/GroundScript.h"
#include "modes/puzzle/HexGrid.h"
#include "modes/puzzle/ShieldScript.h"
#include "scenes/PuzzleGroundBuilder.h"

namespace {

using Tarnvale::PuzzleMode::DragonScript;
using Tarnvale::PuzzleMode::GroundElementScript;
using Tarnvale::PuzzleMode::GroundScript;
using Tarnvale::PuzzleMode::HexGrid;
using Tarnvale::PuzzleMode::ShieldScript;
using Tarnvale::PuzzleMode::TileDirection;
using Builder = Tarnvale::Scenes::PuzzleGroundBuilder;

// Gives each test its own headless harness and the lookup helpers. The helpers mostly record a
// failure and go on, so one run lists every missing name instead of stopping at the first.
class PuzzleFiguresTest : public ::testing::Test {
 protected:
  // A failed load is recorded with its path, but the null pointer is still returned. Each caller
  // has to ASSERT on the result before it dereferences it.
  static std::shared_ptr<Engine::FigureData> Load(const char* path) {
    auto data = Engine::Resources::Load<Engine::FigureData>(path);
    EXPECT_TRUE(data) << path;
    return data;
  }
  static void ExpectAnimation(const Engine::FigureData& data, const std::string& name) {
    EXPECT_TRUE(data.FindAnimation(name)) << data.Source() << ": " << name;
  }
  // The slot index must be checked before the cast: a negative index turned into std::size_t would
  // read far outside Slots(). The ASSERT leaves only this helper, so the calling test carries on
  // with its next name.
  static void ExpectAttachment(const Engine::FigureData& data, const std::string& slot, const std::string& name) {
    const int s = data.FindSlot(slot);
    ASSERT_GE(s, 0) << data.Source() << ": slot " << slot;
    EXPECT_GE(data.Slots()[static_cast<std::size_t>(s)].FindAttachment(name), 0) << slot << ": " << name;
  }
  // Gives the time of the first event with that name. A function that returns a value cannot use
  // ASSERT, so a missing event is recorded with ADD_FAILURE and answered with -1, which also fails
  // the callers' lower bounds.
  static float EventTime(const Engine::Animation& animation, const std::string& event) {
    for (const auto& e : animation.events)
      if (e.name == event) return e.time;
    ADD_FAILURE() << animation.name << " has no event " << event;
    return -1;
  }

  Engine::Headless::Harness harness;
};

TEST_F(PuzzleFiguresTest, TileFigures) {
  const auto terrain = Load(Builder::TERRAIN_FIGURE);
  const auto mountain = Load(Builder::MOUNTAIN_FIGURE);
  const auto forest = Load(Builder::FOREST_FIGURE);
  ASSERT_TRUE(terrain && mountain && forest);
  for (const char* anim :
       {GroundElementScript::DRAGON_ANIM, GroundElementScript::GOAL_ANIM, GroundElementScript::GOAL_ATTACK_ANIM})
    ExpectAnimation(*terrain, anim);
  // The terrain and mountain attachments are named after KindName(kind), while the forest
  // animations carry the number itself: kind 3 asks for "ground3".
  for (int kind = 1; kind <= 4; ++kind) {
    const std::string name = GroundElementScript::KindName(kind);
    ExpectAttachment(*terrain, GroundElementScript::TERRAIN_SLOT, std::string("terreno-") + name + "1");
    ExpectAttachment(*mountain, GroundElementScript::MOUNTAIN_SLOT, "montagna-" + name);
    ExpectAttachment(*mountain, GroundElementScript::MOUNTAIN_UP_SLOT, std::string("cima-") + name);
    ExpectAnimation(*forest, "ground" + std::to_string(kind));
  }
  for (int k = 1; k <= GroundElementScript::MOUNTAIN_LOOP_NUMBER; ++k)
    ExpectAnimation(*mountain, "loop" + std::to_string(k));

  ExpectAnimation(*forest, "fire-full");
  // One round for each side of a hexagon. Side 2 needs "fire2-half-appear", "fire2-half",
  // "fire2-full-appear" and "attack2"; only "fire-full", checked above, has no side in its name.
  for (int d = 1; d <= 6; ++d) {
    const std::string fire = "fire" + std::to_string(d);
    for (const char* stage : {"-half-appear", "-half", "-full-appear"}) ExpectAnimation(*forest, fire + stage);
    const auto* attack = forest->FindAnimation("attack" + std::to_string(d));
    ASSERT_TRUE(attack) << d;
    const float next = EventTime(*attack, GroundElementScript::ATTACK_NEXT_EVENT);
    EXPECT_GT(next, 0);
    EXPECT_LT(next, attack->duration) << "the chain goes on before the attack ends";
  }
  for (int n = 1; n <= 4; ++n) {
    ExpectAnimation(*forest, "flame" + std::to_string(n) + "-appear");
    ExpectAnimation(*forest, "flame" + std::to_string(n));
  }
}

TEST_F(PuzzleFiguresTest, DragonFigure) {
  const auto dragon = Load(Builder::DRAGON_FIGURE);
  ASSERT_TRUE(dragon);
  ExpectAnimation(*dragon, DragonScript::DAMAGE_ANIM);
  // The number in the animation names is also cast to TileDirection, so this loop relies on the
  // sides being numbered 1 to 6. Each side adds two turns, named from the old side to the new one,
  // which makes twelve in all.
  for (int f = 1; f <= 6; ++f) {
    ExpectAnimation(*dragon, DragonScript::FLY_ANIM + std::to_string(f));
    // Turning one side either way from every flying animation.
    const auto side = static_cast<TileDirection>(f);
    for (TileDirection g : {HexGrid::NextSideClockwise(side), HexGrid::NextSideCounterClockwise(side)})
      ExpectAnimation(*dragon,
                      DragonScript::ROTATE_ANIM + std::to_string(f) + "-" + std::to_string(static_cast<int>(g)));
    const auto* attack = dragon->FindAnimation(DragonScript::ATTACK_ANIM + std::to_string(f));
    ASSERT_TRUE(attack) << f;
    // The sound may start with the very first frame, so 0 is accepted here, unlike for the forest
    // events below.
    EXPECT_GE(EventTime(*attack, DragonScript::SFX_EVENT), 0);
    // Starting from 0 with a strict comparison means that even the nearest forest cannot be
    // reached at the moment the attack begins.
    float previous = 0;
    for (int k = DragonScript::FOREST_DISTANCE_MIN; k <= DragonScript::FOREST_DISTANCE_MAX; ++k) {
      // A farther forest is reached later, and every one long before the attack block
      // of the ground is over.
      const float t = EventTime(*attack, DragonScript::AttackForestEvent(k));
      EXPECT_GT(t, previous);
      EXPECT_LT(t, GroundScript::ATTACK_DURATION / 2);
      previous = t;
    }
  }
}

TEST_F(PuzzleFiguresTest, ShieldFigure) {
  const auto shield = Load(Builder::SHIELD_FIGURE);
  ASSERT_TRUE(shield);
  ExpectAnimation(*shield, ShieldScript::APPEAR_ANIMATION);
  ExpectAnimation(*shield, ShieldScript::LOOP_ANIM);
  for (int life = 1; life <= 4; ++life) {
    // The number is appended to the plain name, so life 2 asks for the loop animation's name
    // followed by "2". The loop without a number is a separate animation, checked above.
    for (const char* anim : {ShieldScript::DAMAGE_ANIM, ShieldScript::LOOP_ANIM, ShieldScript::LOAD_ANIM})
      ExpectAnimation(*shield, anim + std::to_string(life));
  }
}

TEST_F(PuzzleFiguresTest, FireIconAndFireSound) {
  auto roots = Engine::Resources::DefaultRoots();
  // SetRoots takes a whole list, so the generated assets are appended to the default roots. This
  // has to happen before the two loads below.
  roots.emplace_back(TARNVALE_GENERATED_ASSETS_DIR);
  Engine::Resources::SetRoots(roots);
  EXPECT_TRUE(Engine::Resources::Load<Engine::Sprite>(Builder::FIRE_ICON));
  const auto fire = Engine::Resources::Load<Engine::AudioClip>(Builder::FIRE_SOUND);
  ASSERT_TRUE(fire);
  EXPECT_GT(fire->Length(), 0.5);
}

}  // namespace
