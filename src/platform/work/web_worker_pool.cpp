// The page's pool: no threads, so jobs wait in their pool's queue until the page's loop runs them
// between frames. A job's result then reaches the main thread the same way as from a worker.
#include <algorithm>

#include "platform/work/worker_pool.h"

namespace platform {

namespace {
std::vector<WorkerPool*>& live_pools() {
    static std::vector<WorkerPool*> pools;
    return pools;
}
}  // namespace

struct WebJobs {
    static bool run_one(WorkerPool& pool) {
        if (pool._queue.empty()) return false;
        auto item = std::move(pool._queue.front());
        pool._queue.pop_front();
        item.work();
        return true;
    }
};

WorkerPool::WorkerPool(unsigned) {
    live_pools().push_back(this);
}

WorkerPool::~WorkerPool() {
    auto& pools = live_pools();
    pools.erase(std::remove(pools.begin(), pools.end(), this), pools.end());
    for (auto& item : _queue)
        if (item.drop) item.drop();
}

void WorkerPool::_push(Item item) {
    _queue.push_back(std::move(item));
}

void WorkerPool::_work(std::stop_token) {}

void run_queued_jobs() {
    // A job may queue another, or end a pool: look the pools up again after every job.
    for (bool ran = true; ran;) {
        ran = false;
        for (WorkerPool* pool : std::vector<WorkerPool*>(live_pools()))
            if (std::find(live_pools().begin(), live_pools().end(), pool) != live_pools().end())
                ran = WebJobs::run_one(*pool) || ran;
    }
}

}  // namespace platform
