#include "modes/puzzle/model/PuzzleSearch.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "modes/puzzle/GameInfo.h"
#include "modes/puzzle/LevelTable.h"

namespace Tarnvale::PuzzleMode {
namespace {

// A key: 6 bits of tile, 3 of facing, 3 of hits, then 2 bits per forest.
constexpr int kForestShift = 12;
constexpr int kMaxForests = (64 - kForestShift) / 2;

enum Stage : std::uint64_t { Half = 1, Full = 2, Spreading = 3 };

// A program as a chain of blocks back to the start of a search.
struct Link {
  std::int32_t parent;  // -1 for the start
  PuzzleActionType block;
};

}  // namespace

PuzzleSearch::PuzzleSearch(int level)
    : level_(level),
      layout_(FieldLayout::OfLevel(level)),
      opened_(layout_),
      forestBit_(FieldLayout::MAX_TILES + 1, -1) {
  if (level < 0 || level > GameInfo::LAST_LEVEL)
    throw std::invalid_argument("there is no level " + std::to_string(level) + ": the levels are 1 to " +
                                std::to_string(GameInfo::LAST_LEVEL) + ", and 0 the fallback level");
  const LevelTable::Row& row = LevelTable::ForLevel(level);
  // The catalogue's queries on the selected level, asked of the number.
  goalLevel_ = level != 0 && level < 6;
  goalTile_ = row.goalTile;
  if (GameInfo::IsLevelWithPoint(level)) {
    minimum_ = row.minimumNumberOfStep;
    intermediate_ = row.intermediateNumberOfStep;
  }
  palette_ = {PuzzleActionType::Up, PuzzleActionType::Down, PuzzleActionType::Left, PuzzleActionType::Right};
  if (level > 5 || level == 0) palette_.push_back(PuzzleActionType::AirAttack);

  int forests = 0;
  for (int tile = 1; tile <= layout_.TileCount(); ++tile)
    if (layout_.KindOf(tile) == FieldLayout::Kind::Forest) forestBit_[static_cast<std::size_t>(tile)] = forests++;
  if (forests > kMaxForests) throw std::logic_error("a level with more forests than a search can tell apart");
  opened_.LightStartingFires();
}

std::uint64_t PuzzleSearch::KeyOf(const PuzzleModel& model) const {
  std::uint64_t key = static_cast<std::uint64_t>(model.Tile()) | static_cast<std::uint64_t>(model.Facing()) << 6 |
                      static_cast<std::uint64_t>(model.Life()) << 9;
  const auto mark = [&](const PuzzleModel::TileList& list, Stage stage) {
    for (int tile : list)
      key |= static_cast<std::uint64_t>(stage) << (kForestShift + 2 * forestBit_[static_cast<std::size_t>(tile)]);
  };
  mark(model.HalfBurningForests(), Half);
  mark(model.FullBurningForests(), Full);
  mark(model.BurningForests(), Spreading);
  return key;
}

// The puzzle controller's check once the last block has run.
bool PuzzleSearch::Wins(const PuzzleModel& model) const {
  if (model.State() == LevelState::LifeEnded) return false;
  return goalLevel_ ? model.Tile() == goalTile_ : model.FireCount() <= 0;
}

int PuzzleSearch::StarsFor(int blocks, int hits) const {
  if (!minimum_) return 0;
  if (blocks < *minimum_) return goalLevel_ || hits == 0 ? 3 : 2;
  if (blocks < intermediate_.value_or(*minimum_)) return 2;
  return 1;
}

PuzzleSearch::Verdict PuzzleSearch::Judge(std::span<const PuzzleActionType> program) const {
  PuzzleModel model = opened_;
  model.Run(program);
  return JudgeEnd(model, static_cast<int>(program.size()));
}

PuzzleSearch::Verdict PuzzleSearch::JudgeEnd(PuzzleModel model, int blocks) const {
  model.EndRun();
  Verdict verdict;
  verdict.hits = model.Life();
  verdict.won = blocks > 0 && Wins(model);
  if (verdict.won) verdict.stars = StarsFor(blocks, model.Life());
  return verdict;
}

bool PuzzleSearch::Fits(const PuzzleModel& model, int blocks, Want want) const {
  if (blocks == 0 || !Wins(model)) return false;
  return want == Want::AnyWin || !minimum_ || StarsFor(blocks, model.Life()) == 3;
}

std::optional<PuzzleSearch::Program> PuzzleSearch::Complete(const PuzzleModel& start, int done, Want want) {
  // Three stars need fewer blocks than the level's minimum: no deeper layer holds one.
  const int deepest = want == Want::ThreeStars && minimum_ ? std::min(ACTION_MAX, *minimum_ - 1) : ACTION_MAX;
  std::vector<Link> links;
  std::unordered_set<std::uint64_t> seen{KeyOf(start)};
  // One layer of states, all reached with the same number of blocks.
  std::vector<std::pair<PuzzleModel, std::int32_t>> layer{{start, -1}}, next;
  for (int blocks = done;; ++blocks) {
    visited_ += layer.size();
    for (const auto& [model, link] : layer) {
      if (!Fits(model, blocks, want)) continue;
      Program program;
      for (std::int32_t at = link; at >= 0; at = links[static_cast<std::size_t>(at)].parent)
        program.push_back(links[static_cast<std::size_t>(at)].block);
      std::reverse(program.begin(), program.end());
      return program;
    }
    if (blocks >= deepest) return std::nullopt;
    next.clear();
    for (const auto& [model, link] : layer) {
      for (PuzzleActionType block : palette_) {
        PuzzleModel after = model;
        after.Step(block);
        // A run whose life ends is lost, whatever would have followed.
        if (after.State() == LevelState::LifeEnded || !seen.insert(KeyOf(after)).second) continue;
        links.push_back({link, block});
        next.emplace_back(after, static_cast<std::int32_t>(links.size() - 1));
      }
    }
    if (next.empty()) return std::nullopt;
    layer.swap(next);
  }
}

std::optional<PuzzleSearch::Program> PuzzleSearch::CompleteBest(const PuzzleModel& start, int done) {
  if (minimum_)
    if (auto program = Complete(start, done, Want::ThreeStars)) return program;
  return Complete(start, done, Want::AnyWin);
}

std::optional<PuzzleSearch::Program> PuzzleSearch::ShortestWin() {
  PuzzleModel start = opened_;
  start.BeginRun();
  return CompleteBest(start, 0);
}

std::optional<int> PuzzleSearch::FewestBlocksToWin() {
  PuzzleModel start = opened_;
  start.BeginRun();
  const auto program = Complete(start, 0, Want::AnyWin);
  if (!program) return std::nullopt;
  return static_cast<int>(program->size());
}

PuzzleSearch::Hint PuzzleSearch::HintFor(std::span<const PuzzleActionType> program) {
  // The field after each prefix, up to the block that ends the life or the last that
  // fits; a prefix past either cannot win.
  std::vector<PuzzleModel> after{opened_};
  after.front().BeginRun();
  const std::size_t length = std::min(program.size(), static_cast<std::size_t>(ACTION_MAX));
  for (std::size_t i = 0; i < length; ++i) {
    PuzzleModel model = after.back();
    model.Step(program[i]);
    if (model.State() == LevelState::LifeEnded) break;
    after.push_back(model);
  }
  const auto winnable = [&](std::size_t k) {
    return Complete(after[k], static_cast<int>(k), Want::AnyWin).has_value();
  };
  // Every prefix of one that can win can win too: the longest is found by halving, and
  // most often at once, as the whole program.
  std::size_t longest = after.size() - 1;
  if (!winnable(longest)) {
    if (!winnable(0)) return {};  // nothing wins the level: there is nothing to point at
    std::size_t lo = 0, hi = longest;
    while (hi - lo > 1) {
      const std::size_t mid = lo + (hi - lo) / 2;
      (winnable(mid) ? lo : hi) = mid;
    }
    longest = lo;
  }
  Hint hint;
  hint.winnablePrefix = static_cast<int>(longest);
  const auto completion = CompleteBest(after[longest], static_cast<int>(longest));
  if (completion && !completion->empty()) hint.next = completion->front();
  if (longest < program.size()) hint.offending = static_cast<int>(longest);
  return hint;
}

}  // namespace Tarnvale::PuzzleMode
