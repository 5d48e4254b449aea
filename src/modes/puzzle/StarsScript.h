// The star display of the puzzle scene: the best result of the level, as three images,
// earned stars bright and missing ones pale. It shows the record kept on the device as
// the scene opens and follows every better result won in the scene. Levels without
// stars show none.
#pragma once

#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "shell/AbstractSingletonScript.h"

namespace Engine {
class Image;
}

namespace Tarnvale::PuzzleMode {

class StarsScript : public AbstractSingletonScript<StarsScript> {
 public:
  static constexpr int STAR_COUNT = 3;

  // Set in the scene: the images left to right, and the pictures of an earned star and
  // of a missing one.
  std::array<Engine::Ref<Engine::Image>, STAR_COUNT> stars;
  std::string activeStar;
  std::string inactiveStar;

  // The level's record when the scene started.
  int StartingLevelStars() const { return startingLevelStars; }
  // The stars shown.
  int ShownStars() const { return shownStars; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void Show(int number);
  void OnLevelWin(int number);

  int startingLevelStars = 0;
  int shownStars = 0;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale::PuzzleMode
