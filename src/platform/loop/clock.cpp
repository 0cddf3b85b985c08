/*
 * Reads the system's steady and calendar clocks for SystemClock, and steps ManualClock's two times
 * together.
 */
#include "platform/loop/clock.h"

#include <chrono>
#include <ctime>

namespace platform {

namespace {

std::int64_t steady_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

SystemClock::SystemClock() : _origin_ns(steady_ns()) {}

std::int64_t SystemClock::ticks_ms() const {
    // Truncates to whole milliseconds: 2'999'999 ns after creation reads as 2.
    return (steady_ns() - _origin_ns) / 1'000'000;
}

std::int64_t SystemClock::unix_ms() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int SystemClock::utc_offset_minutes() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // A failed conversion falls back to UTC.
    if (localtime_r(&now, &local) == nullptr) return 0;
    // tm_gmtoff is in seconds east of UTC, so 19800 gives 330.
    return static_cast<int>(local.tm_gmtoff / 60);
}

void ManualClock::advance(std::int64_t ms) {
    if (ms <= 0) return;
    _ticks += ms;
    _unix += ms;
}

}  // namespace platform
