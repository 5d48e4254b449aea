// A puzzle level's field built in the headless harness, with a record of what the
// ground and its companions report, frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/figure/Figure.h"
#include "engine/resources/Resources.h"
#include "modes/puzzle/DragonScript.h"
#include "modes/puzzle/FireCounterScript.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/GroundElementScript.h"
#include "modes/puzzle/GroundScript.h"
#include "modes/puzzle/PuzzleActionType.h"
#include "modes/puzzle/PuzzleContainerScript.h"
#include "modes/puzzle/SequenceScript.h"
#include "modes/puzzle/ShieldScript.h"
#include "scenes/PuzzleGroundBuilder.h"

namespace PuzzleTest {

using Tarnvale::PuzzleMode::GroundElementScript;
using Tarnvale::PuzzleMode::GroundScript;
using Tarnvale::PuzzleMode::PuzzleActionType;
using Tarnvale::PuzzleMode::TileDirection;
using ForestState = GroundElementScript::ForestState;
using LevelState = GroundScript::LevelState;
using A = PuzzleActionType;
using D = TileDirection;

// Frames of the program run at 60 Hz.
inline constexpr int MOVE = 48;  // 0.8 s
inline constexpr int TURN = 18;  // 0.3 s
inline constexpr int FIRE_BURNED = 30;
inline constexpr int FIRE_UNCHANGED = 12;
inline constexpr int HURT = 36;
inline constexpr int UNHURT = 18;

// What the ground and its companions reported: the frames at which each notice was
// raised, and the field as each block started.
struct Records {
  std::int64_t playFrame = 0;
  std::vector<std::int64_t> executing, lastAction, lifeEnded, shieldLifeEnded, damage, attackEnd, reset, restarted,
      startedBurn, stopBurn, allOut;
  std::vector<int> executingIndex;
  std::vector<std::map<int, GroundElementScript::ForestState>> burningAtBlock;
  std::vector<int> tileAtBlock;
  std::vector<TileDirection> facingAtBlock;
};

class GroundFixture : public ::testing::Test, protected Records {
 protected:
  // Builds `level` for a screen of that many pixels and runs its first frame.
  void Build(int level, int screenWidth = 1920, int screenHeight = 1080) {
    // A fresh runtime for every build, so a test can build several levels in turn.
    subs.Clear();
    harness.reset();
    harness = std::make_unique<Engine::Headless::Harness>();
    Engine::Screen::SetSize(screenWidth, screenHeight);
    static_cast<Records&>(*this) = Records{};
    auto roots = Engine::Resources::DefaultRoots();
    roots.emplace_back(TARNVALE_GENERATED_ASSETS_DIR);
    Engine::Resources::SetRoots(roots);
    Tarnvale::Scenes::PuzzleGroundBuilder::BuildSoundEffectPlayer();
    field = Tarnvale::Scenes::PuzzleGroundBuilder::Build(level);
    Record();
    harness->RunFrames(1);
  }

  // The level's opening, without its wait for the container: the shield comes alive and
  // the starting fires are lit.
  void Open() {
    Tarnvale::PuzzleMode::GameControllerScript::StartOpening.Raise();
    Tarnvale::PuzzleMode::PuzzleContainerScript::ContainerReady.Raise();
  }
  void Play(const std::vector<PuzzleActionType>& program) {
    playFrame = Now();
    Tarnvale::PuzzleMode::SequenceScript::ExecuteSequence.Raise(program);
  }
  // Runs frames until the run has ended one way or the other.
  bool RunToEnd(int maxFrames = 60 * 120) {
    return harness->RunUntil([this] { return !lastAction.empty() || !lifeEnded.empty(); }, maxFrames);
  }
  void RunFrames(int frames) { harness->RunFrames(frames); }
  // No name the code asked of a figure or a resource was missing.
  void TearDown() override {
    for (const auto& line : Engine::Log::Lines()) EXPECT_EQ(line.find("not found"), std::string::npos) << line;
  }
  // Runs until the frame `frame` (counted since start-up) has run.
  void RunToFrame(std::int64_t frame) { harness->RunFrames(static_cast<int>(frame - Now())); }

  static std::int64_t Now() { return Engine::Time::FrameCount(); }
  GroundScript& Ground() const { return *field.ground; }
  GroundElementScript& Tile(int n) const { return *field.ground->Tile(n); }
  ForestState StateOf(int n) const { return Tile(n).State(); }
  // Every tile that is not Normal.
  std::map<int, ForestState> Burning() const {
    std::map<int, ForestState> out;
    for (auto [n, tile] : field.ground->GroundElements())
      if (tile->State() != ForestState::Normal) out[n] = tile->State();
    return out;
  }
  int FireCount() const { return field.fireCounter->FireCount(); }
  static std::string Current(Engine::Figure* figure, int track) {
    auto entry = figure->GetState().GetCurrent(track);
    return entry ? entry->AnimationName() : std::string();
  }

  std::unique_ptr<Engine::Headless::Harness> harness;
  Tarnvale::Scenes::PuzzleGroundBuilder::Result field;

 private:
  void Record() {
    auto at = [](std::vector<std::int64_t>& list) { return [&list] { list.push_back(Now()); }; };
    subs.Add(GroundScript::ExecutingAction, [this](int index) {
      executing.push_back(Now());
      executingIndex.push_back(index);
      burningAtBlock.push_back(Burning());
      tileAtBlock.push_back(Ground().CurrentTileIndex());
      facingAtBlock.push_back(Ground().DragonDirection());
    });
    subs.Add(GroundScript::LastActionExecuted, at(lastAction));
    subs.Add(GroundScript::DragonLifeEnded, at(lifeEnded));
    subs.Add(Tarnvale::PuzzleMode::ShieldScript::LifeEnded, at(shieldLifeEnded));
    subs.Add(GroundScript::Damage, at(damage));
    subs.Add(GroundScript::AttackEnd, at(attackEnd));
    subs.Add(GroundScript::PuzzleReset, at(reset));
    subs.Add(GroundScript::RestartAfterReset, at(restarted));
    subs.Add(GroundElementScript::StartedBurn, at(startedBurn));
    subs.Add(GroundElementScript::StopBurn, at(stopBurn));
    subs.Add(Tarnvale::PuzzleMode::FireCounterScript::AllFiresExtinguished, at(allOut));
  }
  Engine::Subscriptions subs;
};

// Frames between the starts of consecutive blocks.
inline std::vector<std::int64_t> Gaps(const std::vector<std::int64_t>& frames) {
  std::vector<std::int64_t> out;
  for (std::size_t i = 1; i < frames.size(); ++i) out.push_back(frames[i] - frames[i - 1]);
  return out;
}

}  // namespace PuzzleTest
