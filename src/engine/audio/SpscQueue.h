// SpscQueue: a bounded lock-free queue for one producer thread and one consumer thread.
// Neither side ever blocks or allocates after construction, which is what an audio
// callback needs: a full queue refuses the push, an empty one refuses the pop.
#pragma once

#include <atomic>
#include <bit>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace Engine {

template <class T>
class SpscQueue {
  static_assert(std::is_trivially_copyable_v<T>, "queue entries are copied between threads as plain values");
  static_assert(std::atomic<std::size_t>::is_always_lock_free);

 public:
  // Room for at least `capacity` entries (rounded up to a power of two).
  explicit SpscQueue(std::size_t capacity)
      : slots_(std::bit_ceil(capacity < 2 ? std::size_t{2} : capacity)), mask_(slots_.size() - 1) {}
  SpscQueue(const SpscQueue&) = delete;
  SpscQueue& operator=(const SpscQueue&) = delete;

  std::size_t Capacity() const { return slots_.size(); }

  // Producer side.
  bool TryPush(const T& value) {
    std::size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - head_.load(std::memory_order_acquire) == slots_.size()) return false;
    slots_[tail & mask_] = value;
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }

  // Consumer side.
  bool TryPop(T& out) {
    std::size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return false;
    out = slots_[head & mask_];
    head_.store(head + 1, std::memory_order_release);
    return true;
  }

 private:
  std::vector<T> slots_;
  std::size_t mask_;
  alignas(64) std::atomic<std::size_t> head_{0};  // next slot to read, written by the consumer
  alignas(64) std::atomic<std::size_t> tail_{0};  // next slot to write, written by the producer
};

}  // namespace Engine
