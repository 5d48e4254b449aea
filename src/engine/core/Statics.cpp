#include "engine/core/Statics.h"

#include <vector>

namespace Engine::Statics {
namespace {
using StepList = std::vector<std::function<void()>>;

StepList& Steps() {
  static StepList steps;
  return steps;
}

StepList& AfterSteps() {
  static StepList steps;
  return steps;
}

void RunAll(StepList& steps) {
  // A step may register further steps (a service touched for the first time); index
  // access keeps that safe.
  for (std::size_t i = 0; i < steps.size(); ++i) steps[i]();
}
}  // namespace

void OnReset(std::function<void()> step) { Steps().push_back(std::move(step)); }

void AfterReset(std::function<void()> step) { AfterSteps().push_back(std::move(step)); }

void RunResetSteps() {
  RunAll(Steps());
  RunAll(AfterSteps());
}

}  // namespace Engine::Statics
