// One place for the static state of the runtime and the app: every static service
// registers how to return to its initial state, and the test harness resets them all
// between tests so that every test starts from a fresh app.
#pragma once

#include <functional>

namespace Engine::Statics {

// Registers a reset step. Steps run in registration order on every reset.
void OnReset(std::function<void()> step);

// Runs every registered reset step. Use Engine::Application::Reset() to reset the whole
// runtime (scenes first, then the static state).
void RunResetSteps();

}  // namespace Engine::Statics
