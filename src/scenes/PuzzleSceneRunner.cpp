/*
 * Plays a program in the loaded puzzle scene and gathers the result from the ground, the popup and
 * the store. Refusal judges a program by the level's rules alone, loading no scene, and RunProgram
 * does not call it, so callers ask first. RunProgram sets up resources, store and event handlers
 * before the scene loads, lets PuzzleProgramHand act while frames run, then reads the live
 * components. Only the figure and clip caches pass from one run to the next.
 */
#include "scenes/PuzzleSceneRunner.h"

#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/backend/headless/Device.h"
#include "engine/backend/headless/Harness.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/figure/FigureData.h"
#include "engine/resources/Resources.h"
#include "modes/puzzle/EndLevelPopupPanelScript.h"
#include "modes/puzzle/FireCounterScript.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/GroundScript.h"
#include "modes/puzzle/SequenceScript.h"
#include "modes/puzzle/ShieldScript.h"
#include "scenes/AppScenes.h"
#include "scenes/PuzzleProgramHand.h"
#include "shell/SceneObjectName.h"
#include "shell/StateControllerScript.h"
#include "shell/Util.h"

namespace Tarnvale::Scenes {
namespace {

using PuzzleMode::GameInfo;
using PuzzleMode::GroundElementScript;
using PuzzleMode::GroundScript;
using PuzzleMode::PuzzleActionType;

// Fixed, so that every run lays the scene out for the same screen and the hand's drags are
// repeatable.
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// The index counts from 0 and the message from 1: index 2 is reported as block 3.
std::string Named(int index, PuzzleActionType type) {
  return "block " + std::to_string(index + 1) + " <" + std::string(Util::EnumName(type)) + ">";
}

// Turns a missing component into an error that names it, so callers can use the reference without
// a null check.
template <class T>
T& Required(T* component, const char* what) {
  if (!component) throw std::runtime_error(std::string("the puzzle scene has no ") + what);
  return *component;
}

}  // namespace

// Leaves GameInfo set to this level, since the rules asked below are those of its current level.
// Blocks are checked in order and the first one refused decides the message.
std::optional<std::string> PuzzleSceneRunner::Refusal(int level, const std::vector<PuzzleActionType>& program) {
  GameInfo::SetLevel(level);
  const std::string where = "level " + std::to_string(level);
  for (std::size_t i = 0; i < program.size(); ++i) {
    const int index = static_cast<int>(i);
    if (program[i] == PuzzleActionType::AirAttack && !GameInfo::IsAttackEnabled())
      return Named(index, program[i]) + " is refused: the palette of " + where + " has no air attack";
    // With three guided blocks, a mismatch at index 1 names the block wanted there, while one at
    // index 3 is past the end and gets the message that no more are taken.
    if (GameInfo::IsGuidedTutorial() && program[i] != GameInfo::GetActionInOptimalPath(index)) {
      if (index >= static_cast<int>(GameInfo::OptimalSequence().size()))
        return Named(index, program[i]) + " is refused: the guided " + where + " takes no more blocks";
      return Named(index, program[i]) + " is refused: the guided " + where + " asks for <" +
             std::string(Util::EnumName(GameInfo::GetActionInOptimalPath(index))) + "> there";
    }
  }
  // Reached only when every block given passed, so this catches a correct but unfinished start,
  // the empty program included.
  if (GameInfo::IsGuidedTutorial() && program.size() < GameInfo::OptimalSequence().size())
    return "the program is refused: the guided " + where + " plays only once its " +
           std::to_string(GameInfo::OptimalSequence().size()) + " guided blocks are in the program";
  return std::nullopt;
}

PuzzleSceneRunner::Outcome PuzzleSceneRunner::RunProgram(int level, const std::vector<PuzzleActionType>& program) {
  // Declared before the subscriptions, so it is destroyed after them.
  Engine::Headless::Harness harness;
  // Starts from the defaults each time, so repeated runs do not pile up the generated directory.
  auto roots = Engine::Resources::DefaultRoots();
  roots.emplace_back(TARNVALE_GENERATED_ASSETS_DIR);
  Engine::Resources::SetRoots(roots);
  // Hands back what the last completed run loaded; on a runner's first run both lists are empty.
  for (const auto& [path, data] : figures_) Engine::Resources::Prime(path, data);
  for (const auto& [path, clip] : clips_) Engine::Resources::Prime(path, clip);
  Engine::Headless::Device::SetScreenSize(kScreenWidth, kScreenHeight);
  RegisterAppScenes();
  // A level the child has reached and picked; without one the scenes play the fallback.
  if (level >= 1) {
    StateControllerScript::SetMaxUnlockedLevel(level);
    StateControllerScript::SetCurrentLevel(level);
  }

  Outcome outcome;
  outcome.field.level = level;
  // The moment the program is handed over, from which the trace is timed: handed over at 12 s, an
  // action starting at 13.5 s is recorded as 1.5.
  Engine::Ticks handedOver = 0;
  Engine::Subscriptions subs;
  // Subscribed before the scene loads, so that no event from its start on is missed. The handlers
  // write to locals declared above the subscriptions, which therefore outlive them.
  subs.Add(GroundScript::Damage, [&] { ++outcome.field.damage; });
  subs.Add(GroundScript::LastActionExecuted, [&] { outcome.field.ended = true; });
  subs.Add(GroundScript::DragonLifeEnded, [&] { outcome.field.ended = true; });
  subs.Add(PuzzleMode::SequenceScript::ExecuteSequence,
           [&](const std::vector<PuzzleActionType>&) { handedOver = Engine::Time::NowTicks(); });
  subs.Add(GroundScript::ExecutingAction, [&](int index) {
    outcome.field.trace.push_back({index, Engine::TicksToSeconds(Engine::Time::NowTicks() - handedOver)});
  });

  harness.LoadScene(GameInfo::IsPlaygroundSizeSmall(level) ? SceneObjectName::PUZZLE_MODE_SMALL_SCENE_NAME
                                                           : SceneObjectName::PUZZLE_MODE_SCENE_NAME);
  auto* hand = Engine::GameObject::Create("ProgramHand")->AddComponent<PuzzleProgramHand>();
  hand->program = program;
  auto& panel = Required(PuzzleMode::EndLevelPopupPanelScript::Instance(), "end-of-level popups");
  // A failed hand ends the wait at once instead of using up the 18000 frames.
  const bool ended = harness.RunUntil(
      [&] { return panel.IsOpen() || hand->CurrentStage() == PuzzleProgramHand::Stage::Failed; }, MAX_FRAMES);
  // Tested before the timeout, so that the hand's own reason is the one reported.
  if (hand->CurrentStage() == PuzzleProgramHand::Stage::Failed) throw std::runtime_error(hand->Failure());
  if (!ended)
    throw std::runtime_error("no end-of-level popup opened; the finger placed " + std::to_string(hand->Placed()) +
                             " blocks");

  const GroundScript& ground = Required(GroundScript::Instance(), "ground");
  outcome.field.state = ground.CurrentState();
  outcome.field.tile = ground.CurrentTileIndex();
  outcome.field.facing = ground.DragonDirection();
  outcome.field.life = Required(PuzzleMode::ShieldScript::Instance(), "shield").Life();
  outcome.field.fireCount = Required(PuzzleMode::FireCounterScript::Instance(), "fire counter").FireCount();
  // Normal tiles are left out, so an empty map means that no tile was changed at the end.
  for (auto [number, tile] : ground.GroundElements())
    if (tile && tile->State() != GroundElementScript::ForestState::Normal)
      outcome.field.burning[number] = tile->State();
  const auto& shown = panel.LastOpened();
  outcome.won = shown.doubleButton;
  outcome.stars = shown.stars;
  outcome.title = shown.title;
  outcome.subtitle = shown.subtitle;
  outcome.goals = shown.goals;
  outcome.unlocked = StateControllerScript::GetMaxUnlockedLevel();
  outcome.recordedStars = StateControllerScript::GetLevelStar(level);
  // Replaces the lists only after a completed run; one that throws leaves the earlier lists in
  // place.
  figures_ = Engine::Resources::Cached<Engine::FigureData>();
  clips_ = Engine::Resources::Cached<Engine::AudioClip>();
  return outcome;
}

}  // namespace Tarnvale::Scenes
