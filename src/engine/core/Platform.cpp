#include "engine/core/Platform.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace Engine::Platform {
namespace {
struct State {
  Flags flags;
  bool quit = false;
  Ticks holdUntil = 0;
};
State& S() { return Statics::Resettable<State>(); }
}  // namespace

bool IsMobile() { return S().flags.mobile; }
bool IsEditor() { return S().flags.editor; }
bool IsDevelopmentBuild() { return S().flags.development; }
void Configure(const Flags& flags) { S().flags = flags; }
const Flags& Current() { return S().flags; }

void Quit() {
  if (S().quit) return;
  S().quit = true;
  // Quit may come from outside a frame (the window closed), where nothing else would
  // catch what a handler throws.
  Lifecycle::Guard([] { Quitting.Raise(); });
}

bool QuitRequested() { return S().quit; }

void HoldQuit(double seconds) { S().holdUntil = std::max(S().holdUntil, Time::NowTicks() + SecondsToTicks(seconds)); }

bool QuitDue() { return S().quit && Time::NowTicks() >= S().holdUntil; }

}  // namespace Engine::Platform
