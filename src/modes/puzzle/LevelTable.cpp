/*
 * Holds the puzzle levels as one constant table and hands out single rows of it by level number.
 * The table is built on the first lookup and never changes afterwards, so every caller reads the
 * same rows. Its order is the index: the level rows come first, in level order, and the last row
 * answers for numbers outside the range. A row therefore cannot be moved, and a new level row has
 * to go before the fallback.
 */
#include "modes/puzzle/LevelTable.h"

namespace Tarnvale::PuzzleMode {
namespace {
using Size = GameInfo::GroundSize;
using D = TileDirection;
using P = PuzzleActionType;
using Row = LevelTable::Row;

// Stands in the two step columns of levels 1 to 3. It is an empty optional and not 0, because 0
// would count as a value that is present.
constexpr std::optional<int> kUnchanged = std::nullopt;

// Rows 0..19 are levels 1..20; the last row is the fallback. Columns: size, ground kind,
// starting tile, starting direction, goal tile, attack tile, mountains, forests, burning
// at start (tile, fire from), minimum and intermediate number of steps, shield decrease
// points, path, optimal sequence.
const std::vector<Row>& Rows() {
  // Each row fills Row by position, so a change in the order of Row's fields has to be made in
  // every row too. In level 1 the path 2, 6, 11, 15 has three moves, matched by the three Up
  // blocks of its sequence; the Left between them only turns. A tile that burns at the start is
  // also listed among the forests of its row, no tile is both mountain and forest, and the
  // starting tile is neither. A goal or attack tile of -1 means the level has none.
  static const std::vector<Row> rows = {
      // clang-format off
      // Level 1
      {Size::Small, 1, 2, D::SouthEast, 15, -1, {1, 4, 8, 13, 17}, {18, 19}, {}, kUnchanged, kUnchanged, false, {2, 6, 11, 15}, {P::Up, P::Up, P::Left, P::Up}},
      // Level 2
      {Size::Small, 1, 3, D::North, 13, -1, {1, 4, 17, 18}, {5, 16}, {}, kUnchanged, kUnchanged, false, {2, 3, 5, 9, 13}, {}},
      // Level 3
      {Size::Small, 1, 6, D::SouthEast, 14, -1, {1, 4, 9, 10, 18}, {13, 17}, {}, kUnchanged, kUnchanged, false, {}, {}},
      // Level 4
      {Size::Small, 1, 2, D::NorthEast, 18, -1, {4, 8, 9, 11, 12, 13}, {10, 17, 19}, {}, 7, 9, false, {}, {}},
      // Level 5
      {Size::Small, 1, 3, D::NorthEast, 9, -1, {5, 8, 10, 16, 17, 19}, {13, 18}, {}, 8, 10, false, {}, {}},
      // Level 6
      {Size::Small, 2, 3, D::NorthEast, -1, 9, {1, 10, 11, 16}, {14, 19}, {{14, D::North}}, 8, 10, false, {}, {}},
      // Level 7
      {Size::Small, 2, 1, D::SouthEast, -1, 10, {5, 9, 11, 12, 17}, {6, 19}, {{19, D::SouthEast}}, 9, 11, false, {}, {}},
      // Level 8
      {Size::Small, 2, 7, D::North, -1, -1, {4, 8, 10, 11, 17}, {13, 18}, {{18, D::SouthEast}}, 7, 9, false, {}, {}},
      // Level 9
      {Size::Small, 2, 1, D::SouthEast, -1, -1, {3, 10, 11, 13}, {16, 17}, {{16, D::SouthEast}}, 8, 10, false, {}, {}},
      // Level 10
      {Size::Small, 2, 4, D::SouthWest, -1, -1, {1, 2, 7, 9, 15}, {3, 13, 19}, {{19, D::SouthEast}}, 8, 10, false, {}, {}},
      // Level 11
      {Size::Big, 3, 3, D::NorthEast, -1, -1, {1, 2, 6, 15, 17, 18, 22, 28, 34, 37}, {5, 23, 26, 35, 36}, {{23, D::North}, {26, D::NorthEast}}, 9, 11, false, {}, {}},
      // Level 12
      {Size::Big, 3, 14, D::NorthEast, -1, -1, {2, 4, 5, 9, 10, 16, 26, 28, 29, 33, 34}, {1, 12, 24, 31}, {{24, D::SouthEast}, {31, D::North}}, 9, 11, false, {}, {}},
      // Level 13
      {Size::Big, 3, 7, D::SouthEast, -1, -1, {1, 9, 10, 12, 16, 22, 23, 28, 29, 35}, {2, 18, 21, 34, 36}, {{18, D::NorthEast}, {21, D::North}, {36, D::SouthEast}}, 10, 13, false, {}, {}},
      // Level 14
      {Size::Big, 3, 6, D::NorthEast, -1, -1, {1, 2, 5, 8, 15, 16, 22, 26, 27, 29, 34, 35}, {10, 13, 28, 31, 37}, {{13, D::NorthEast}, {28, D::North}, {31, D::SouthEast}}, 11, 13, false, {}, {}},
      // Level 15
      {Size::Big, 3, 9, D::North, -1, -1, {3, 7, 11, 16, 22, 28, 29, 34, 35}, {10, 19, 21, 23, 30, 32}, {{10, D::North}, {19, D::NorthEast}, {30, D::SouthWest}, {32, D::SouthEast}}, 13, 15, false, {}, {}},
      // Level 16
      {Size::Big, 4, 6, D::NorthEast, -1, -1, {1, 2, 3, 7, 8, 10, 14, 15, 16, 36, 37}, {9, 18, 24, 27, 35}, {{24, D::NorthEast}, {27, D::North}, {35, D::SouthEast}}, 11, 13, false, {}, {}},
      // Level 17
      {Size::Big, 4, 7, D::SouthEast, -1, -1, {1, 2, 4, 6, 14, 16, 28, 29, 30, 33}, {10, 17, 20, 26, 37}, {{10, D::North}, {20, D::SouthWest}, {37, D::NorthEast}}, 12, 14, false, {}, {}},
      // Level 18
      {Size::Big, 4, 14, D::North, -1, -1, {4, 10, 12, 16, 23, 25, 29, 33, 37}, {6, 9, 18, 19, 20, 30, 35}, {{6, D::NorthEast}, {19, D::SouthEast}, {30, D::SouthWest}}, 14, 16, true, {}, {}},
      // Level 19
      {Size::Big, 4, 8, D::NorthEast, -1, -1, {2, 4, 5, 6, 10, 16, 20, 22, 29, 34, 36}, {1, 7, 12, 23, 24, 28, 32, 37}, {{12, D::NorthEast}, {23, D::North}, {28, D::SouthEast}, {32, D::SouthWest}}, 15, 16, true, {}, {}},
      // Level 20
      {Size::Big, 4, 11, D::SouthEast, -1, -1, {1, 2, 3, 10, 16, 22, 25, 34, 36, 37}, {9, 12, 14, 18, 24, 27, 29, 31, 33, 35}, {{14, D::NorthEast}, {29, D::North}, {31, D::SouthWest}, {33, D::SouthEast}}, 14, 16, true, {}, {}},
      // Fallback for any other number (in practice 0)
      {Size::Big, LevelTable::RANDOM_GROUND_KIND, 6, D::NorthEast, -1, -1, {1, 2, 3, 7, 8, 10, 14, 15, 16, 36, 37}, {18, 24, 27, 28, 35}, {{18, D::South}, {27, D::North}, {35, D::SouthEast}}, 11, 13, true, {}, {}},
      // clang-format on
  };
  return rows;
}
}  // namespace

// The reference points into the static table, so it stays valid until the program exits and may be
// kept without a copy.
const LevelTable::Row& LevelTable::ForLevel(int level) {
  const auto& rows = Rows();
  // This check also guards the index below: level 0 would become -1 and, once cast to an unsigned
  // type, a huge index. LAST_LEVEL must not exceed the number of level rows.
  if (level < 1 || level > GameInfo::LAST_LEVEL) return rows.back();
  // Levels count from 1 and rows from 0: level 7 reads row 6.
  return rows[static_cast<std::size_t>(level - 1)];
}

}  // namespace Tarnvale::PuzzleMode
