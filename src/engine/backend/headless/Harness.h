// The test harness: a fresh runtime on the headless backend with a fixed 60 Hz virtual
// clock. Every test makes one, drives frames through it and reads what happened. While it
// lives, every Application::Reset installs the headless services afresh; when it goes,
// the runtime is reset to what it was without it.
#pragma once

#include <functional>
#include <string>

#include "engine/PlatformServices.h"
#include "engine/core/Time.h"

namespace Engine::Headless {

class Harness {
 public:
  static constexpr int kFrameRate = 60;
  static constexpr Ticks kFrameTicks = kTicksPerSecond / kFrameRate;

  // Resets all static state of the runtime and the app and installs the headless
  // platform (HeadlessPlatform).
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

 private:
  // The platform kept installed before this harness (another harness around it).
  std::function<PlatformServices()> outer_;
};

}  // namespace Engine::Headless
