/*
 * Keeps the tally in state that a static reset clears, while the listener sits in a function
 * static of its own, outside that state.
 */
#include "engine/core/EscapedErrors.h"

#include <utility>

#include "engine/core/Statics.h"

namespace Engine::EscapedErrors {
namespace {
struct State {
  int count = 0;
  std::string last;
};
State& S() { return Statics::Resettable<State>(); }
std::function<void(const std::string&)>& Listener() {
  static std::function<void(const std::string&)> listener;
  return listener;
}
}  // namespace

void Note(const std::string& what) {
  // Counted and stored before the listener runs, so a listener that calls Count() or Last()
  // already sees this error.
  ++S().count;
  S().last = what;
  if (const auto& listener = Listener()) listener(what);
}

void SetListener(std::function<void(const std::string&)> listener) { Listener() = std::move(listener); }

int Count() { return S().count; }

const std::string& Last() { return S().last; }

}  // namespace Engine::EscapedErrors
