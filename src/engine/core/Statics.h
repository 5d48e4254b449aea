// One place for the static state of the runtime and the app: every static service
// registers how to return to its initial state, and the test harness resets them all
// between tests so that every test starts from a fresh app.
#pragma once

#include <functional>

namespace Engine::Statics {

// Registers a reset step. Steps run in registration order on every reset.
void OnReset(std::function<void()> step);

// Registers a step that runs on every reset once all reset steps have run, so it finds
// every static service fresh (a platform that outlives resets installs its services
// again). Steps run in registration order.
void AfterReset(std::function<void()> step);

// Runs every registered reset step, then every after-reset step. Use
// Engine::Application::Reset() to reset the whole runtime (scenes first, then the static
// state).
void RunResetSteps();

// The state of a static service: made on first use and put back to a fresh value on
// every reset. Each service passes its own file-local State type.
template <class State>
State& Resettable() {
  static State state = [] {
    OnReset([] { Resettable<State>() = State{}; });
    return State{};
  }();
  return state;
}

}  // namespace Engine::Statics
