#include "engine/core/Application.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Statics.h"
#include "engine/device/Screen.h"

namespace Engine {
namespace {

struct State {
  std::array<std::vector<std::pair<std::string, std::function<void()>>>, 6> hooks;
  bool inFrame = false;
};

State& S() {
  static State s;
  return s;
}

void RunHooks(Phase phase) {
  auto hooks = S().hooks[static_cast<std::size_t>(phase)];
  for (auto& [key, hook] : hooks) Lifecycle::Guard(hook);
}

}  // namespace

void Application::SetHook(Phase phase, const std::string& key, std::function<void()> hook) {
  auto& list = S().hooks[static_cast<std::size_t>(phase)];
  for (auto& [k, h] : list)
    if (k == key) {
      h = std::move(hook);
      return;
    }
  list.emplace_back(key, std::move(hook));
}

void Application::RemoveHook(Phase phase, const std::string& key) {
  auto& list = S().hooks[static_cast<std::size_t>(phase)];
  std::erase_if(list, [&](const auto& p) { return p.first == key; });
}

bool Application::InFrame() { return S().inFrame; }

void Application::RunFrame(Ticks delta) {
  auto& s = S();
  s.inFrame = true;
  RunHooks(Phase::PollInput);
  Time::BeginFrame(delta);
  Lifecycle::RunStart();
  RunHooks(Phase::Physics);
  RunHooks(Phase::PointerEvents);
  Lifecycle::RunUpdate();
  Routines::ResumeAll();
  RunHooks(Phase::Tweens);
  RunHooks(Phase::Figures);
  Lifecycle::RunLateUpdate();
  Lifecycle::RunDestroyQueue();
  Scenes::ProcessLoads();
  RunHooks(Phase::Render);
  s.inFrame = false;
}

void Application::Reset() {
  S().inFrame = false;
  Scenes::Reset();
  Routines::Reset();
  Lifecycle::Reset();
  Statics::RunResetSteps();
  Time::Reset();
  Screen::Reset();
  Log::Clear();
}

}  // namespace Engine
