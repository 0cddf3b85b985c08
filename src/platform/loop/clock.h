#pragma once
// Time as the game reads it: a monotonic tick count for windows, clocks and timers, the wall clock in
// Unix milliseconds, and the local time zone's offset. Tests drive a ManualClock by hand.
#include <cstdint>

namespace platform {

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds on a clock that never steps back; only differences mean anything.
    virtual std::int64_t ticks_ms() const = 0;
    // Milliseconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t unix_ms() const = 0;
    // The local time zone's offset from UTC in minutes at this moment, east positive.
    virtual int utc_offset_minutes() const = 0;
};

class SystemClock final : public Clock {
  public:
    SystemClock();
    std::int64_t ticks_ms() const override;
    std::int64_t unix_ms() const override;
    int utc_offset_minutes() const override;

  private:
    std::int64_t _origin_ns;  // ticks count from the clock's creation
};

class ManualClock final : public Clock {
  public:
    // 1767225600000 is 2026-01-01 00:00 UTC: a fixed, ordinary moment to start tests from.
    explicit ManualClock(std::int64_t ticks_ms = 0, std::int64_t unix_ms = 1767225600000,
                         int offset_minutes = 0)
        : _ticks(ticks_ms), _unix(unix_ms), _offset(offset_minutes) {}

    std::int64_t ticks_ms() const override { return _ticks; }
    std::int64_t unix_ms() const override { return _unix; }
    int utc_offset_minutes() const override { return _offset; }

    // Moves both clocks forward; a negative step is ignored, as ticks never go back.
    void advance(std::int64_t ms);
    // The wall clock may jump either way (the user sets the date); ticks do not follow.
    void set_unix_ms(std::int64_t ms) { _unix = ms; }
    void set_utc_offset_minutes(int minutes) { _offset = minutes; }

  private:
    std::int64_t _ticks;
    std::int64_t _unix;
    int _offset;
};

}  // namespace platform
