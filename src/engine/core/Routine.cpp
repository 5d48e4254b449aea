#include "engine/core/Routine.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EscapedErrors.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Engine {
namespace detail {

enum class WaitKind { None, Seconds, Frame, Until };

struct RoutineRun {
  std::uint64_t id = 0;
  Component* owner = nullptr;
  std::weak_ptr<const Object> ownerLife;
  Routine::Handle root;
  Routine::Handle current;  // innermost routine to resume
  bool handOver = false;    // current changed hands without a wait: resume it at once
  WaitKind kind = WaitKind::None;
  Ticks until = 0;
  std::int64_t frame = 0;  // frame in which the wait began
  std::function<bool()> predicate;
  bool running = false;
  bool finished = false;
  bool stopped = false;

  void DestroyFrame() {
    if (root) root.destroy();
    root = {};
    current = {};
    predicate = nullptr;
  }
};

}  // namespace detail

namespace {
using detail::RoutineRun;
using detail::WaitKind;

struct Scheduler {
  std::vector<std::unique_ptr<RoutineRun>> runs;
  std::uint64_t nextId = 1;
  // A resume pass or a first step is under way. Entries stay put meanwhile: the pass
  // walks them by index, and the routine that is running reaches its own entry again
  // when it suspends, even if it was stopped in between.
  int busy = 0;

  RoutineRun* Find(std::uint64_t id) {
    for (auto& r : runs)
      if (r->id == id && !r->stopped && !r->finished) return r.get();
    return nullptr;
  }
  void Compact() {
    if (busy) return;
    runs.erase(std::remove_if(runs.begin(), runs.end(), [](const auto& r) { return r->stopped || r->finished; }),
               runs.end());
  }
};

Scheduler& S() {
  static Scheduler s = [] {
    Statics::OnReset([] { Routines::Reset(); });
    return Scheduler{};
  }();
  return s;
}

void SetWait(Routine::Handle h, WaitKind kind, Ticks until, std::function<bool()> predicate) {
  RoutineRun* run = h.promise().run;
  run->current = h;
  run->kind = kind;
  run->until = until;
  run->frame = Time::FrameCount();
  run->predicate = std::move(predicate);
}

void LogError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    EscapedErrors::Note(e.what());
    Log::Write(e.what());
  } catch (...) {
    static const std::string kUnknown = "Unknown exception in a routine.";
    EscapedErrors::Note(kUnknown);
    Log::Write(kUnknown);
  }
}

// Resumes the routine and tidies up after it: logs an escaping exception (the app
// goes on) and destroys the frame once the routine has ended or was stopped meanwhile.
// A routine that awaits another, or ends with a caller waiting, hands over to it; the
// loop goes on with that one until the run waits or ends.
void Step(RoutineRun* run) {
  run->running = true;
  run->kind = WaitKind::None;
  do {
    run->handOver = false;
    run->current.resume();
  } while (run->handOver);
  run->running = false;
  if (run->root && run->root.promise().error) {
    LogError(run->root.promise().error);
    run->finished = true;
  }
  if (run->finished || run->stopped) run->DestroyFrame();
}

bool Ready(const RoutineRun& run) {
  if (Time::FrameCount() <= run.frame) return false;
  switch (run.kind) {
    case WaitKind::Frame:
      return true;
    case WaitKind::Seconds:
      return Time::NowTicks() >= run.until;
    case WaitKind::Until:
      return run.predicate();
    case WaitKind::None:
      return false;
  }
  return false;
}
}  // namespace

void Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    p.run->current = p.continuation;
    p.run->handOver = true;
    return;
  }
  if (p.run) p.run->finished = true;
}

void Routine::await_suspend(Handle parent) noexcept {
  auto& child = handle_.promise();
  child.run = parent.promise().run;
  child.continuation = parent;
  child.run->current = handle_;
  child.run->handOver = true;
}

void Routine::await_resume() {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  // A wait longer than the clock can count (an infinite one, say) never ends; converting
  // it to ticks would overflow into the past and end it at once.
  constexpr Ticks kNever = std::numeric_limits<Ticks>::max();
  const Ticks now = Time::NowTicks();
  const bool countable = seconds < TicksToSeconds(kNever - now) / 2;  // false for NaN too
  SetWait(h, WaitKind::Seconds, countable ? now + SecondsToTicks(seconds) : kNever, nullptr);
}
void NextFrame::await_suspend(Routine::Handle h) const { SetWait(h, WaitKind::Frame, 0, nullptr); }
void WaitUntil::await_suspend(Routine::Handle h) const { SetWait(h, WaitKind::Until, 0, predicate); }

namespace Routines {

RoutineHandle Start(Component* owner, Routine routine) {
  auto h = routine.Release();
  if (!h) return {};
  auto& s = S();
  auto run = std::make_unique<RoutineRun>();
  run->id = s.nextId++;
  run->owner = owner;
  if (owner) run->ownerLife = owner->weak_from_this();
  run->root = h;
  run->current = h;
  h.promise().run = run.get();
  RoutineRun* raw = run.get();
  s.runs.push_back(std::move(run));
  ++s.busy;
  Step(raw);
  --s.busy;
  const RoutineHandle handle = raw->finished || raw->stopped ? RoutineHandle{} : RoutineHandle{raw->id};
  s.Compact();
  return handle;
}

void Stop(RoutineHandle handle) {
  if (!handle) return;
  auto& s = S();
  RoutineRun* run = s.Find(handle.id);
  if (!run) return;
  run->stopped = true;
  if (!run->running) run->DestroyFrame();  // a routine stopping itself goes when it suspends
  s.Compact();
}

void StopAllOf(const Component* owner) {
  auto& s = S();
  for (std::size_t i = 0; i < s.runs.size(); ++i) {
    RoutineRun* run = s.runs[i].get();
    if (run->owner != owner || run->stopped || run->finished) continue;
    run->stopped = true;
    if (!run->running) run->DestroyFrame();
  }
  s.Compact();
}

bool IsRunning(RoutineHandle handle) { return handle && S().Find(handle.id) != nullptr; }

std::size_t RunningCount() {
  auto& s = S();
  return static_cast<std::size_t>(
      std::count_if(s.runs.begin(), s.runs.end(), [](const auto& r) { return !r->stopped && !r->finished; }));
}

void ResumeAll() {
  auto& s = S();
  ++s.busy;
  const std::size_t count = s.runs.size();  // routines started now wait for the next frame
  for (std::size_t i = 0; i < count; ++i) {
    RoutineRun* run = s.runs[i].get();
    if (run->stopped || run->finished || run->running) continue;
    if (run->owner && run->ownerLife.expired()) {
      run->stopped = true;
      run->DestroyFrame();
      continue;
    }
    // A predicate is the routine's own code: it may stop the routine (its frame, and the
    // predicate with it, must outlive the call), and what it throws ends the routine.
    bool ready = false;
    run->running = true;
    try {
      ready = Ready(*run);
    } catch (...) {
      LogError(std::current_exception());
      run->finished = true;
    }
    run->running = false;
    if (run->stopped || run->finished)
      run->DestroyFrame();
    else if (ready)
      Step(run);
  }
  --s.busy;
  s.Compact();
}

void Reset() {
  auto& s = S();
  for (auto& r : s.runs) r->DestroyFrame();
  s.runs.clear();
}

}  // namespace Routines
}  // namespace Engine
