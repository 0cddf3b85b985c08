#pragma once
// The SHA-256 of a file, read on a worker and handed back to the main thread: downloads and content
// packs are checked this way without stalling frames.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/crypto/sha256.h"
#include "platform/work/worker_pool.h"

namespace platform {

inline Task<std::optional<std::string>> sha256_file_async(WorkerPool& pool, Scheduler& scheduler,
                                                          std::filesystem::path path) {
    return pool.run(scheduler,
                    [path = std::move(path)](std::stop_token stop) { return sha256_file(path, stop); });
}

}  // namespace platform
