#include "engine/backend/headless/Harness.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"

namespace Engine::Headless {

Harness::Harness() {
  Application::Reset();
  InstallRuntime();
  Platform::Configure(Platform::Flags{.mobile = false, .editor = true, .development = true});
}

Harness::~Harness() { Application::Reset(); }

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
