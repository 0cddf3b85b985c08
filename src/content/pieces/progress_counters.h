#pragma once
// The player's combined progress: counters that only grow, keyed by short prefixed names, plus the
// owned items and the mastery bases. Every points, currency, medal, season and unlock rule reads it.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Pieces {

// Reads never go above this, so a sum over even a million counters stays far inside 64 bits.
inline constexpr std::int64_t COUNTER_MAX = 1'000'000'000'000;

// The seven base counters, in the order every screen and file lists them.
inline constexpr std::array<std::string_view, 7> STATS = {"games",  "wins",    "hard_wins",  "pocketed",
                                                          "queens", "centres", "best_streak"};

using CounterMap = std::map<std::string, std::int64_t, std::less<>>;
// ItemKey -> the day it was earned, "v1"/"v2" for migration grants, or the server's value.
using OwnedItems = std::map<std::string, std::string, std::less<>>;

struct ProgressCounters {
    CounterMap counts;
    OwnedItems owned;
    CounterMap mbase;  // striker id -> mastery counter held under the older scale

    // The counter as a whole number in [0, COUNTER_MAX]; a missing counter is 0.
    std::int64_t get(std::string_view key) const;
    void set(std::string_view key, std::int64_t value);
    // Adds without wrapping: the stored value stays in [0, COUNTER_MAX].
    void add(std::string_view key, std::int64_t delta);
    bool owns(std::string_view item_key) const;
    // The striker's mastery base, clamped like a counter; nullopt when it has none.
    std::optional<std::int64_t> base_of(std::string_view striker_id) const;

    bool operator==(const ProgressCounters&) const = default;
};

// Clamps a stored or computed value into the range that every reader assumes.
std::int64_t clamp_counter(std::int64_t value);

struct CountersRead {
    std::optional<ProgressCounters> counters;
    std::string error;  // why reading failed; empty on success
};

// The file and wire form: one object whose "owned" and "mbase" are objects and whose every other
// key is a counter. Reals are cut toward zero and clamped; an "mbase" that is no object reads as
// empty; any other shape is refused with a reason.
nlohmann::ordered_json to_json(const ProgressCounters& counters);
CountersRead from_json(const nlohmann::ordered_json& value);

// Text forms of the above; never throw. Over-long or too deeply nested text is refused unparsed.
std::string write_counters(const ProgressCounters& counters);
CountersRead read_counters(std::string_view text);

}  // namespace Pieces
