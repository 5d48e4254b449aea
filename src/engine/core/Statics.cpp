#include "engine/core/Statics.h"

#include <vector>

namespace Engine::Statics {
namespace {
std::vector<std::function<void()>>& Steps() {
  static std::vector<std::function<void()>> steps;
  return steps;
}
}  // namespace

void OnReset(std::function<void()> step) { Steps().push_back(std::move(step)); }

void RunResetSteps() {
  // A step may register further steps (a service touched for the first time); index
  // access keeps that safe.
  auto& steps = Steps();
  for (std::size_t i = 0; i < steps.size(); ++i) steps[i]();
}

}  // namespace Engine::Statics
