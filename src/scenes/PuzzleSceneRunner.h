// Runs one puzzle program through the real puzzle scene in the headless harness, as a
// child plays it: a fresh store with the level unlocked and current, the level's scene
// loaded, its start popup closed with a tap on its button, every block dragged from the
// palette into the program by the pointer and play pressed (PuzzleProgramHand), then the
// run watched to the end of the level, when its popup opens. The outcome is the field
// then, as the ground alone gives it (PuzzleProgramRunner), with what the popup and the
// store say. The puzzle tool's --full runs and the scenario tests use it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "modes/puzzle/PuzzleActionType.h"
#include "scenes/PuzzleProgramRunner.h"

namespace Engine {
class AudioClip;
class FigureData;
}  // namespace Engine

namespace Tarnvale::Scenes {

class PuzzleSceneRunner {
 public:
  // From the scene's start to its end-of-level popup: the opening, sixteen drags and the
  // longest run fit well within it.
  static constexpr int MAX_FRAMES = 60 * 60 * 5;

  struct Outcome {
    PuzzleProgramRunner::Outcome field;
    bool won = false;
    int stars = 0;      // as the popup shows them
    std::string title;  // text keys of the popup; "" for none
    std::string subtitle;
    std::vector<std::string> goals;  // the goal lines' keys
    int unlocked = 0;                // the store's highest unlocked level afterwards
    int recordedStars = 0;           // the store's star record of the level afterwards
  };

  // The first block of `program` that the level's scene would not take, in words that
  // name it: one its palette does not offer (the air attack before level 6), or, on the
  // guided first level, one the guide does not ask for. On the guided level a program
  // that stops short of the guided blocks is refused too, for play stays off. None when
  // the scene takes the whole program.
  static std::optional<std::string> Refusal(int level, const std::vector<PuzzleMode::PuzzleActionType>& program);

  // Runs one program the scene takes. Figure data and sound clips never change once
  // loaded: a runner kept for many programs reads each file once. Throws when the run
  // does not reach its popup, naming where it stopped.
  Outcome RunProgram(int level, const std::vector<PuzzleMode::PuzzleActionType>& program);

 private:
  std::vector<std::pair<std::string, std::shared_ptr<Engine::FigureData>>> figures_;
  std::vector<std::pair<std::string, std::shared_ptr<Engine::AudioClip>>> clips_;
};

}  // namespace Tarnvale::Scenes
