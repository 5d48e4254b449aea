// DrawWorkers: threads that draw parts of a frame beside the one that runs the app, for
// the software renderer. The parts of the window drawn again in a frame do not overlap,
// so those drawn by laying pixels straight onto the window's surface can be drawn at the
// same time. Where there are no threads (a web page without them), the caller draws all.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine::Sdl {

class DrawWorkers {
 public:
  // `count` threads besides the caller's (none where threads are not to be had).
  explicit DrawWorkers(int count);
  ~DrawWorkers();
  DrawWorkers(const DrawWorkers&) = delete;
  DrawWorkers& operator=(const DrawWorkers&) = delete;

  // The threads that draw, the caller's among them.
  int Hands() const { return static_cast<int>(threads_.size()) + 1; }

  // Calls job(i, hand) for every i below `count`, spread over the threads and the
  // caller's (hand 0 is the caller, the others 1 up to Hands() - 1); returns once all
  // are done.
  void Run(std::size_t count, const std::function<void(std::size_t, int)>& job);

  // As many threads as help on this machine, at most `most`.
  static int Helpful(int most);

 private:
  void Work(int hand);
  // Draws parts while there are parts not taken; `lock` holds mutex_.
  void Take(int hand, std::unique_lock<std::mutex>& lock);

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(std::size_t, int)>* job_ = nullptr;
  std::size_t count_ = 0, next_ = 0, finished_ = 0;
  unsigned long long round_ = 0;
  bool stopping_ = false;
};

}  // namespace Engine::Sdl
