#pragma once
// A fixed-size queue between exactly one producer thread and one consumer thread, without locks:
// the main thread hands commands to the audio thread through it. Each index is written by one side
// only; release and acquire order the slot's contents with its index.
#include <array>
#include <atomic>
#include <cstddef>

namespace audio {

template <class T, std::size_t N>
class SpscQueue {
    static_assert(N >= 2 && (N & (N - 1)) == 0, "a power of two, so that the indices wrap by masking");

  public:
    // Producer side; false, and nothing queued, when the queue is full.
    bool push(const T& item) {
        const std::size_t head = _head.load(std::memory_order_relaxed);
        if (head - _tail.load(std::memory_order_acquire) == N) return false;
        _slots[head & (N - 1)] = item;
        _head.store(head + 1, std::memory_order_release);
        return true;
    }

    // Consumer side; false when empty.
    bool pop(T& item) {
        const std::size_t tail = _tail.load(std::memory_order_relaxed);
        if (tail == _head.load(std::memory_order_acquire)) return false;
        item = _slots[tail & (N - 1)];
        _tail.store(tail + 1, std::memory_order_release);
        return true;
    }

  private:
    std::array<T, N> _slots{};
    // Apart, so that the two threads do not share a cache line for their own index.
    alignas(64) std::atomic<std::size_t> _head{0};
    alignas(64) std::atomic<std::size_t> _tail{0};
};

}  // namespace audio
