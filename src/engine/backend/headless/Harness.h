// The test harness: a fresh runtime on the headless backend with a fixed 60 Hz virtual
// clock. Every test makes one, drives frames through it and reads what happened.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Time.h"

namespace Engine::Headless {

class Harness {
 public:
  static constexpr int kFrameRate = 60;
  static constexpr Ticks kFrameTicks = kTicksPerSecond / kFrameRate;

  // Resets all static state of the runtime and the app and installs the headless backend.
  Harness();
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  void RunFrames(int frames);
  // Runs the frames that make up `seconds` (rounded to whole frames).
  void RunSeconds(double seconds);
  // Runs frames until `done` holds (checked after each frame); false if it never did
  // within `maxFrames`.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 60 * 60);

  // Loads a registered scene at once, outside a frame.
  void LoadScene(const std::string& name);

  static int SecondsToFrames(double seconds);
};

}  // namespace Engine::Headless
