/*
 * Runs jobs on a fixed set of threads that share one queue. _push adds at the back under the mutex
 * and wakes one thread, and _work takes from the front, so jobs start in order but may finish in
 * another.
 */
#include "platform/work/worker_pool.h"

#include <algorithm>

namespace platform {

WorkerPool::WorkerPool(unsigned threads) {
    if (threads == 0) {
        unsigned cores = std::thread::hardware_concurrency();
        // The core count may be reported as 0 when unknown; that gives one thread, and 16 cores
        // give 8.
        threads = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 8u);
    }
    _threads.reserve(threads);
    for (unsigned i = 0; i < threads; ++i)
        _threads.emplace_back([this](std::stop_token stop) { _work(stop); });
}

WorkerPool::~WorkerPool() {
    for (auto& t : _threads) t.request_stop();
    _wake.notify_all();
    _threads.clear();  // joins; a job under way finishes first
    for (auto& item : _queue)
        if (item.drop) item.drop();
}

void WorkerPool::_push(Item item) {
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(item));
    }
    _wake.notify_one();
}

void WorkerPool::_work(std::stop_token stop) {
    for (;;) {
        Item item;
        {
            std::unique_lock lock(_mutex);
            if (!_wake.wait(lock, stop, [&] { return !_queue.empty(); })) return;
            item = std::move(_queue.front());
            _queue.pop_front();
        }
        item.work();
    }
}

}  // namespace platform
