#include "engine/backend/headless/Harness.h"

#include <cmath>

#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"

namespace Engine::Headless {

// Kept installed, so that a reset within a test (the next case of a table) starts from
// a fresh headless device too, as a new harness would.
Harness::Harness() : outer_(KeepPlatformInstalled(&Services)) { Application::Reset(); }

Harness::~Harness() {
  KeepPlatformInstalled(std::move(outer_));
  Application::Reset();
}

void Harness::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Application::RunFrame(kFrameTicks);
}

void Harness::RunSeconds(double seconds) { RunFrames(SecondsToFrames(seconds)); }

bool Harness::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    Application::RunFrame(kFrameTicks);
    if (done()) return true;
  }
  return false;
}

void Harness::LoadScene(const std::string& name) { Scenes::LoadScene(name); }

int Harness::SecondsToFrames(double seconds) { return static_cast<int>(std::llround(seconds * kFrameRate)); }

}  // namespace Engine::Headless
