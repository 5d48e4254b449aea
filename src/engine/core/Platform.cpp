#include "engine/core/Platform.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Engine::Platform {
namespace {
struct State {
  Flags flags;
  bool quit = false;
};
State& S() { return Statics::Resettable<State>(); }
}  // namespace

bool IsMobile() { return S().flags.mobile; }
bool IsEditor() { return S().flags.editor; }
bool IsDevelopmentBuild() { return S().flags.development; }
void Configure(const Flags& flags) { S().flags = flags; }
const Flags& Current() { return S().flags; }
void Quit() { S().quit = true; }
bool QuitRequested() { return S().quit; }

}  // namespace Engine::Platform
