// The shortest programs that win a puzzle level, found by playing the field's rules
// block by block from the level's start: a breadth-first search over the states the
// field can reach, each state kept once (the first program to reach it is the shortest
// one), so that every program of up to ACTION_MAX blocks is covered without running each
// of them. Two states are the same when the rules will treat them alike from then on:
// the dragon's tile, facing and hits, and how far each forest burns. The side a fire is
// shown coming from and the order in which the forests reached their stage change only
// what the field shows; a run whose life has ended goes no further.
//
// On top of it the hint for a child's program: the longest prefix of it that can still
// win, the block that carries that prefix on along a shortest win, and the block after
// the prefix that no win can hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "modes/puzzle/PuzzleActionType.h"
#include "modes/puzzle/model/FieldLayout.h"
#include "modes/puzzle/model/PuzzleModel.h"

namespace Tarnvale::PuzzleMode {

class PuzzleSearch {
 public:
  static constexpr int ACTION_MAX = 16;  // blocks a program can hold

  using Program = std::vector<PuzzleActionType>;

  // How a whole program ends on the level, as the puzzle controller rates it.
  struct Verdict {
    bool won = false;
    int stars = 0;  // 1..3 for a win on a level with stars, else 0
    int hits = 0;   // the shield's
  };

  struct Hint {
    // Blocks at the front of the program that a win can still begin with.
    int winnablePrefix = 0;
    // The block to add after that prefix: the next one of a shortest win that begins
    // with it. None when the prefix wins as it is, or when nothing can win.
    std::optional<PuzzleActionType> next;
    // The place of the block right after the prefix, which no win can hold there.
    std::optional<int> offending;
  };

  // Level 1..LAST_LEVEL, or 0 for the fallback level.
  explicit PuzzleSearch(int level);
  PuzzleSearch(const PuzzleSearch&) = delete;
  PuzzleSearch& operator=(const PuzzleSearch&) = delete;

  int Level() const { return level_; }
  // The blocks of the level's palette, in the order the palette shows them.
  std::span<const PuzzleActionType> Palette() const { return palette_; }
  // Whether the level gives stars, and the counts below which a program earns three and two.
  bool Rated() const { return minimum_.has_value(); }
  std::optional<int> MinimumNumberOfStep() const { return minimum_; }
  std::optional<int> IntermediateNumberOfStep() const { return intermediate_; }

  // The level as it opens, before the first program.
  const PuzzleModel& Opened() const { return opened_; }
  // A program run on the level as it opens.
  Verdict Judge(std::span<const PuzzleActionType> program) const;
  // The end of a run whose `blocks` blocks have left the field as `model`.
  Verdict JudgeEnd(PuzzleModel model, int blocks) const;

  // A shortest winning program, three stars preferred where the level gives them: the
  // shortest of those that earn three, else the shortest of all. None when no program of
  // up to ACTION_MAX blocks wins.
  std::optional<Program> ShortestWin();
  // The fewest blocks of any win, stars aside; none when nothing wins.
  std::optional<int> FewestBlocksToWin();

  Hint HintFor(std::span<const PuzzleActionType> program);

  // States the searches have looked at since the search was made, for the record.
  std::size_t StatesVisited() const { return visited_; }

 private:
  enum class Want { AnyWin, ThreeStars };

  std::uint64_t KeyOf(const PuzzleModel& model) const;
  bool Wins(const PuzzleModel& model) const;
  int StarsFor(int blocks, int hits) const;
  bool Fits(const PuzzleModel& model, int blocks, Want want) const;
  // The fewest blocks that, after `start` (reached with `done` blocks), make a program
  // that ends as wanted, with no more than ACTION_MAX blocks in all. An empty completion
  // is a program of `done` blocks that already ends so.
  std::optional<Program> Complete(const PuzzleModel& start, int done, Want want);
  std::optional<Program> CompleteBest(const PuzzleModel& start, int done);

  int level_;
  bool goalLevel_;
  int goalTile_;
  std::optional<int> minimum_;
  std::optional<int> intermediate_;
  std::vector<PuzzleActionType> palette_;
  FieldLayout layout_;
  PuzzleModel opened_;
  // The bit of each forest's stage in a state's key, by tile; -1 for the other tiles.
  std::vector<int> forestBit_;
  std::size_t visited_ = 0;
};

}  // namespace Tarnvale::PuzzleMode
