/*
 * Parses a typed puzzle program and plays it on a level in one of two ways that fill the same
 * Outcome. RunModel copies the level's cached opening, runs the rules on the copy and turns the
 * reported steps into start times through the timing table. RunProgram builds the field inside a
 * headless harness, raises the opening events, hands over the program and gathers hits, block
 * starts and the end from the ground's events. The figures that either way loads are kept in the
 * runner and primed into the resources before the next load.
 */
#include "scenes/PuzzleProgramRunner.h"

#include "engine/audio/AudioClip.h"
#include "engine/backend/headless/Harness.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/figure/FigureData.h"
#include "engine/resources/Resources.h"
#include "modes/puzzle/FireCounterScript.h"
#include "modes/puzzle/GameControllerScript.h"
#include "modes/puzzle/PuzzleContainerScript.h"
#include "modes/puzzle/SequenceScript.h"
#include "modes/puzzle/ShieldScript.h"
#include "scenes/PuzzleGroundBuilder.h"
#include "shell/Util.h"

namespace Tarnvale::Scenes {
namespace {
using PuzzleMode::GroundElementScript;
using PuzzleMode::GroundScript;
using PuzzleMode::PuzzleActionType;
}  // namespace

// On every failure the program is left empty, so a caller never holds half of one.
std::optional<std::string> PuzzleProgramRunner::Parse(std::string_view text, std::vector<PuzzleActionType>& program) {
  program.clear();
  if (Util::Trimmed(text).empty()) return "the program is empty";
  while (true) {
    const auto comma = text.find(',');
    // Without a comma left, substr takes the whole rest. After "Up," the rest is empty, so a
    // trailing comma is reported as a missing name, as is the gap in "Up,,Left".
    const std::string_view name = Util::Trimmed(text.substr(0, comma));
    const auto block = Util::EnumByName<PuzzleActionType>(name);
    if (!block) {
      program.clear();
      return name.empty() ? std::string("a block name is missing") : "unknown block <" + Shown(name) + ">";
    }
    program.push_back(*block);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (program.size() > static_cast<std::size_t>(PuzzleMode::GameControllerScript::ACTION_MAX)) {
    // The count is taken before the clear, which would make the message say 0.
    const std::size_t count = program.size();
    program.clear();
    return "the program has " + std::to_string(count) + " blocks; a program holds at most " +
           std::to_string(PuzzleMode::GameControllerScript::ACTION_MAX);
  }
  return std::nullopt;
}

std::string PuzzleProgramRunner::Shown(std::string_view raw, std::size_t limit) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  for (const char c : raw.substr(0, limit)) {
    // Unsigned, because a negative char would give a negative index into kHex. Byte 0xC3 gives 12
    // and 3, shown as \xC3.
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\\') {
      shown += "\\\\";
    } else if (byte >= 0x20 && byte < 0x7f) {
      shown += c;
    } else {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xf];
    }
  }
  if (raw.size() > limit) shown += "\u2026";
  return shown;
}

PuzzleProgramRunner::Outcome PuzzleProgramRunner::Run(int level, const std::vector<PuzzleActionType>& program) {
  return PuzzleProgramRunner().RunProgram(level, program);
}

const PuzzleProgramRunner::OpenedLevel& PuzzleProgramRunner::Opened(int level) {
  // The entry is held by pointer, so the layout that the model refers to stays put as more levels
  // are added.
  auto& opened = levels_[level];
  if (!opened) {
    opened = std::make_unique<OpenedLevel>();
    opened->layout = PuzzleMode::FieldLayout::OfLevel(level);
    // The layout must already be in its final place here, since the model goes on referring to it.
    opened->opened = PuzzleMode::PuzzleModel(opened->layout);
    opened->opened.LightStartingFires();
  }
  return *opened;
}

const PuzzleRunTiming& PuzzleProgramRunner::Timing() {
  if (!timing_) {
    Engine::Headless::Harness harness;
    UseAssets();
    timing_ = PuzzleRunTiming::FromFigures();
    figures_ = Engine::Resources::Cached<Engine::FigureData>();
  }
  return *timing_;
}

PuzzleProgramRunner::Outcome PuzzleProgramRunner::RunModel(int level, const std::vector<PuzzleActionType>& program) {
  const PuzzleRunTiming& timing = Timing();
  // A copy: the run changes the model, and the cached opening has to serve later runs.
  PuzzleMode::PuzzleModel model = Opened(level).opened;
  steps_.clear();
  model.Run(program, &steps_);

  Outcome outcome;
  outcome.level = level;
  outcome.state = model.State();
  outcome.tile = model.Tile();
  outcome.facing = model.Facing();
  outcome.damage = model.Damage();
  outcome.life = model.Life();
  outcome.fireCount = model.FireCount();
  for (int tile = 1; tile <= model.Layout().TileCount(); ++tile)
    if (model.StateOf(tile) != GroundElementScript::ForestState::Normal) outcome.burning[tile] = model.StateOf(tile);
  // Each block starts where the ones before it end: if the first two take 30 and 40 frames, the
  // third is traced at 70 frames, in seconds. Only the first starts between frames. The sum stays
  // in ticks, so rounding does not build up.
  Engine::Ticks at = 0;
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    outcome.trace.push_back({static_cast<int>(i), Engine::TicksToSeconds(at)});
    at += timing.BlockTicks(steps_[i], i == 0);
  }
  outcome.ended = model.State() != GroundScript::LevelState::Play;
  return outcome;
}

// The committed assets, then the generated ones; the figures and clips read before.
void PuzzleProgramRunner::UseAssets() const {
  auto roots = Engine::Resources::DefaultRoots();
  roots.emplace_back(TARNVALE_GENERATED_ASSETS_DIR);
  Engine::Resources::SetRoots(roots);
  // Parsing the figures is most of what building a level costs.
  for (const auto& [path, data] : figures_) Engine::Resources::Prime(path, data);
  for (const auto& [path, clip] : clips_) Engine::Resources::Prime(path, clip);
}

PuzzleProgramRunner::Outcome PuzzleProgramRunner::RunProgram(int level, const std::vector<PuzzleActionType>& program) {
  Engine::Headless::Harness harness;
  UseAssets();
  PuzzleGroundBuilder::BuildSoundEffectPlayer();
  const auto field = PuzzleGroundBuilder::Build(level);
  harness.RunFrames(1);

  Outcome outcome;
  outcome.level = level;
  bool ended = false;
  Engine::Ticks handedOver = 0;
  // Declared after the locals its handlers capture, so it is destroyed before them.
  Engine::Subscriptions subs;
  subs.Add(GroundScript::Damage, [&] { ++outcome.damage; });
  subs.Add(GroundScript::LastActionExecuted, [&] { ended = true; });
  subs.Add(GroundScript::DragonLifeEnded, [&] { ended = true; });
  subs.Add(GroundScript::ExecutingAction, [&](int index) {
    outcome.trace.push_back({index, Engine::TicksToSeconds(Engine::Time::NowTicks() - handedOver)});
  });

  // The opening: the shield comes alive, the container has opened and the fires burn.
  PuzzleMode::GameControllerScript::StartOpening.Raise();
  PuzzleMode::PuzzleContainerScript::ContainerReady.Raise();
  // Read before the program is raised, because the first block can start inside that call and its
  // handler subtracts this time.
  handedOver = Engine::Time::NowTicks();
  PuzzleMode::SequenceScript::ExecuteSequence.Raise(program);
  // The run may already have ended during the hand-over, and then no frame is run. After
  // MAX_FRAMES without an end, ended stays false and the field is still read as it stands.
  outcome.ended = ended || harness.RunUntil([&] { return ended; }, MAX_FRAMES);

  outcome.state = field.ground->CurrentState();
  outcome.tile = field.ground->CurrentTileIndex();
  outcome.facing = field.ground->DragonDirection();
  outcome.life = field.shield->Life();
  outcome.fireCount = field.fireCounter->FireCount();
  for (auto [number, tile] : field.ground->GroundElements())
    if (tile->State() != GroundElementScript::ForestState::Normal) outcome.burning[number] = tile->State();
  figures_ = Engine::Resources::Cached<Engine::FigureData>();
  clips_ = Engine::Resources::Cached<Engine::AudioClip>();
  return outcome;
}

}  // namespace Tarnvale::Scenes
