// The puzzle tool's full runs (--full): every program through the real puzzle scene, as
// a child plays it (PuzzleSceneRunner), a fresh scene for each. A program the scene
// would not take (a block its palette does not offer, or on the guided first level one
// the guide does not ask for) is refused before anything runs.
#pragma once

#include <iosfwd>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "modes/puzzle/PuzzleActionType.h"
#include "scenes/PuzzleProgramRunner.h"

namespace Tarnvale {

// The field after a run, as the puzzle tool prints it: "level", "state", "tile",
// "facing", "damage", "life", "fireCount", "burning" and, with `trace`, "trace".
nlohmann::ordered_json DescribeField(const Scenes::PuzzleProgramRunner::Outcome& field, bool trace);

// Prints one JSON line a program on `out`: the fields of a run on the ground alone, then
// "won", "stars", "title", "subtitle", "goals", "unlocked" and "recordedStars". Returns
// 0, or 2 after naming the first refused block on `errors` (with its line when there are
// several programs); nothing runs then.
int RunFullPrograms(int level, const std::vector<std::vector<PuzzleMode::PuzzleActionType>>& programs, bool trace,
                    std::ostream& out, std::ostream& errors);

}  // namespace Tarnvale
