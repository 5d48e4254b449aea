// Timed sequences as C++20 coroutines, run by their component:
//
//   Routine Blink() {
//     co_await WaitForSeconds(0.5);
//     co_await NextFrame();
//     co_await WaitUntil([this] { return ready; });
//     co_await OtherRoutine();   // runs inline; this one goes on when it ends
//   }
//   handle = StartCoroutine(Blink());
//
// StartCoroutine runs the routine at once up to its first wait. A wait resumes in the
// routine phase of a later frame (after Update): WaitForSeconds(s) in the first frame
// whose time is at least s after the wait began (one too long for the clock never ends).
// Stopping a routine destroys its frame, so it never runs another step; deactivating or
// destroying the owner stops it too. What a routine or its WaitUntil predicate throws is
// logged and ends it.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Coroutine.h"
#include "engine/core/Time.h"

namespace Engine {

class Component;
namespace detail {
struct RoutineRun;
}

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct promise_type {
    detail::RoutineRun* run = nullptr;  // scheduler entry of the outermost routine
    Handle continuation;                // the routine awaiting this one, if any
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    // Control passes between the routines of one run (into a routine awaited, back to its
    // caller when it ends) through the scheduler's resume loop, not by symmetric transfer:
    // a transfer is a tail call, which the web build's code cannot make.
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Destroy(); }

  // Awaiting a routine from another routine.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  void await_suspend(Handle parent) noexcept;
  void await_resume();

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Identifies a started routine; a handle of a finished or stopped routine stays
// invalid for good (ids are never reused).
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

struct WaitForSeconds {
  explicit WaitForSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// The scheduler behind Component::StartCoroutine; the frame loop calls ResumeAll.
namespace Routines {
RoutineHandle Start(Component* owner, Routine routine);
void Stop(RoutineHandle handle);
void StopAllOf(const Component* owner);
bool IsRunning(RoutineHandle handle);
std::size_t RunningCount();
void ResumeAll();
void Reset();
}  // namespace Routines

}  // namespace Engine
