#include "engine/core/EscapedErrors.h"

#include "engine/core/Statics.h"

namespace Engine::EscapedErrors {
namespace {
struct State {
  int count = 0;
  std::string last;
};
State& S() { return Statics::Resettable<State>(); }
}  // namespace

void Note(const std::string& what) {
  ++S().count;
  S().last = what;
}

int Count() { return S().count; }

const std::string& Last() { return S().last; }

}  // namespace Engine::EscapedErrors
