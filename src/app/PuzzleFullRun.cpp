/*
 * Plays puzzle programs through PuzzleSceneRunner and prints each outcome as a line of JSON.
 * RunFullPrograms() asks Refusal() about the programs in order and stops at the first one refused.
 * Once all have passed, a single runner plays them in turn and Describe() makes the text.
 */
#include "app/PuzzleFullRun.h"

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "scenes/PuzzleSceneRunner.h"
#include "shell/Util.h"

namespace Tarnvale {
namespace {

using Scenes::PuzzleSceneRunner;

constexpr int REFUSED = 2;

std::string Describe(const PuzzleSceneRunner::Outcome& outcome, bool trace) {
  const auto& field = outcome.field;
  // An ordered_json keeps the keys in the order they are set here; a plain json would sort them by
  // name.
  nlohmann::ordered_json line;
  line["level"] = field.level;
  line["state"] = Util::EnumName(field.state);
  line["tile"] = field.tile;
  line["facing"] = Util::EnumName(field.facing);
  line["damage"] = field.damage;
  line["life"] = field.life;
  line["fireCount"] = field.fireCount;
  // Set before the loop, so that a field without fires prints {} and not null.
  line["burning"] = nlohmann::ordered_json::object();
  for (auto [tile, state] : field.burning) line["burning"][std::to_string(tile)] = Util::EnumName(state);
  if (trace) {
    line["trace"] = nlohmann::ordered_json::array();
    for (const auto& step : field.trace) line["trace"].push_back({{"index", step.index}, {"time", step.seconds}});
  }
  line["won"] = outcome.won;
  line["stars"] = outcome.stars;
  line["title"] = outcome.title;
  line["subtitle"] = outcome.subtitle;
  line["goals"] = outcome.goals;
  line["unlocked"] = outcome.unlocked;
  line["recordedStars"] = outcome.recordedStars;
  return line.dump();
}

}  // namespace

int RunFullPrograms(int level, const std::vector<std::vector<PuzzleMode::PuzzleActionType>>& programs, bool trace,
                    std::ostream& out, std::ostream& errors) {
  for (std::size_t i = 0; i < programs.size(); ++i) {
    if (auto refusal = PuzzleSceneRunner::Refusal(level, programs[i])) {
      errors << "tarnvale-puzzle: " << (programs.size() > 1 ? "line " + std::to_string(i + 1) + ": " : "") << *refusal
             << "\n";
      return REFUSED;
    }
  }
  PuzzleSceneRunner runner;
  for (const auto& program : programs) {
    out << Describe(runner.RunProgram(level, program), trace) << "\n";
    if (!out) break;  // a full disk: the rest would go nowhere too
  }
  // Also 0 after a failed write: the caller's flush finds the stream bad and turns that into its
  // exit code.
  return 0;
}

}  // namespace Tarnvale
