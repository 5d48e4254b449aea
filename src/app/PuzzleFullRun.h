// The puzzle tool's full runs (--full): every program through the real puzzle scene, as
// a child plays it (PuzzleSceneRunner), a fresh scene for each. A program the scene
// would not take (a block its palette does not offer, or on the guided first level one
// the guide does not ask for) is refused before anything runs.
#pragma once

#include <iosfwd>
#include <vector>

#include "modes/puzzle/PuzzleActionType.h"

namespace Tarnvale {

// Prints one JSON line a program on `out`: the fields of a run on the ground alone, then
// "won", "stars", "title", "subtitle", "goals", "unlocked" and "recordedStars". Returns
// 0, or 2 after naming the first refused block on `errors` (with its line when there are
// several programs); nothing runs then.
int RunFullPrograms(int level, const std::vector<std::vector<PuzzleMode::PuzzleActionType>>& programs, bool trace,
                    std::ostream& out, std::ostream& errors);

}  // namespace Tarnvale
