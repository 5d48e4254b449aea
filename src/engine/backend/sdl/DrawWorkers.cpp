/*
 * Spreads the indices of one job over the caller and a set of waiting threads. Run publishes the
 * job under mutex_ and raises round_, then all hands draw indices through Take until none are
 * left.
 */
#include "engine/backend/sdl/DrawWorkers.h"

#include <algorithm>

namespace Engine::Sdl {

namespace {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif
}  // namespace

int DrawWorkers::Helpful(int most) {
  if (!kThreads) return 0;
  // An unknown core count reads as 0, and the resulting -1 is clamped to no extra threads.
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 0, most);
}

DrawWorkers::DrawWorkers(int count) {
  if (!kThreads) return;
  for (int hand = 1; hand <= count; ++hand) threads_.emplace_back([this, hand] { Work(hand); });
}

DrawWorkers::~DrawWorkers() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void DrawWorkers::Take(int hand, std::unique_lock<std::mutex>& lock) {
  while (next_ < count_) {
    const std::size_t i = next_++;
    // The lock is open only while the job runs; next_ and finished_ change under it.
    lock.unlock();
    (*job_)(i, hand);
    lock.lock();
    if (++finished_ == count_) done_.notify_all();
  }
}

void DrawWorkers::Work(int hand) {
  unsigned long long seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    // Comparing rounds lets a thread that missed the notify still join, and keeps it from
    // repeating a round.
    wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
    if (stopping_) return;
    seen = round_;
    Take(hand, lock);
  }
}

void DrawWorkers::Run(std::size_t count, const std::function<void(std::size_t, int)>& job) {
  if (count == 0) return;
  if (threads_.empty()) {
    for (std::size_t i = 0; i < count; ++i) job(i, 0);
    return;
  }
  std::unique_lock lock(mutex_);
  job_ = &job;
  count_ = count;
  next_ = 0;
  finished_ = 0;
  ++round_;
  wake_.notify_all();
  Take(0, lock);
  done_.wait(lock, [&] { return finished_ == count_; });
  job_ = nullptr;
  // A thread that wakes late finds no index left and so never touches the cleared job_.
  count_ = next_ = 0;
}

}  // namespace Engine::Sdl
