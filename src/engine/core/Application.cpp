/*
 * Runs the frame by interleaving the hooks of other modules with the lifecycle, routines, clock
 * and scene loads. The hooks and the in-frame flag share one static state, built on first use.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Statics.h"

namespace Engine {
namespace {

using HookList = std::vector<std::pair<std::string, std::function<void()>>>;

// The phase's number is the index into the array: PollInput is 0 and Render 5, so another phase
// needs a larger array.
struct State {
  // A running phase holds on to the list it began with; setting or removing a hook
  // meanwhile makes a new list, so the phase goes on as it began.
  std::array<std::shared_ptr<const HookList>, 6> hooks;
  bool inFrame = false;
};

State& S() {
  static State s;
  return s;
}

void RunHooks(Phase phase) {
  const std::shared_ptr<const HookList> hooks = S().hooks[static_cast<std::size_t>(phase)];
  if (!hooks) return;
  for (const auto& [key, hook] : *hooks) Lifecycle::Guard(hook);
}

std::shared_ptr<HookList> CopyOf(const std::shared_ptr<const HookList>& list) {
  return list ? std::make_shared<HookList>(*list) : std::make_shared<HookList>();
}

}  // namespace

// A known key keeps its place and a new one goes last: with hooks a and b, setting a again still
// runs a before b.
void Application::SetHook(Phase phase, const std::string& key, std::function<void()> hook) {
  auto& slot = S().hooks[static_cast<std::size_t>(phase)];
  auto list = CopyOf(slot);
  auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.first == key; });
  if (it != list->end())
    it->second = std::move(hook);
  else
    list->emplace_back(key, std::move(hook));
  slot = std::move(list);
}

void Application::RemoveHook(Phase phase, const std::string& key) {
  auto& slot = S().hooks[static_cast<std::size_t>(phase)];
  auto list = CopyOf(slot);
  std::erase_if(*list, [&](const auto& p) { return p.first == key; });
  slot = std::move(list);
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
  // Loads wait until here, after this frame's updates and destruction, and before Render, which
  // then draws what they built.
  Scenes::ProcessLoads();
  RunHooks(Phase::Render);
  s.inFrame = false;
}

void Application::Reset() {
  // Cleared first, so callbacks run by the teardown see no frame under way.
  S().inFrame = false;
  Scenes::Reset();
  Routines::Reset();
  Lifecycle::Reset();
  Statics::RunResetSteps();
  Time::Reset();
  // Last, so that whatever the teardown logs is cleared too.
  Log::Clear();
}

}  // namespace Engine
