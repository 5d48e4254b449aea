// Internal: the one place where the input state lives, shared by Input (the queries
// and the latch) and InputFeed (the raw events). Reset with the static state.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace Engine::detail {

struct FingerTrack {
  int id = 0;
  Vec2 position;
  Vec2 latched;        // position at the last latch
  bool began = false;  // Began has been reported
  bool lifted = false;
  bool canceled = false;
  bool ended = false;    // Ended or Canceled has been reported
  bool ignored = false;  // went down while multi-touch was off and another finger was down
};

struct InputData {
  // Raw, gathered between frames.
  std::set<Key> keysDownNow;
  std::set<Key> keyPresses, keyReleases;
  std::string typed;
  bool mouseSeen = false;
  Vec2 mousePosition;
  std::array<bool, Input::kMouseButtons> buttonsDownNow{}, buttonPresses{}, buttonReleases{};
  Vec2 scroll;
  std::vector<FingerTrack> fingers;

  // Latched: the state of the current frame.
  std::set<Key> keysDown, keysHeld, keysUp;
  std::string inputString;
  Input::MouseState realMouse, mouse;
  Vec2 scrollDelta;
  std::vector<Touch> touches;

  bool multiTouch = true;
  bool simulateMouse = true;
};

InputData& Data();

}  // namespace Engine::detail
