#pragma once
// The two balances, never stored: each is recomputed from the counters that only grow.
#include <cstdint>
#include <optional>

#include "content/pieces/progress_counters.h"

namespace Score {

inline constexpr std::int64_t GOLD_START = 500;
inline constexpr std::int64_t GOLD_GIFT = 250;
inline constexpr std::int64_t GOLD_TOPUP = 100;
inline constexpr std::int64_t ORBEL_POINTS = 10;
inline constexpr std::int64_t ORBEL_DAY = 250;
inline constexpr std::int64_t STAKED_DAY = 20;

std::int64_t gold(const Pieces::ProgressCounters& counters);
std::int64_t orbels(const Pieces::ProgressCounters& counters, int season);

// Remembers the last balances for one revision of the counters: the owner bumps the revision at every
// change of the counters, and the screens can then ask every frame at no cost.
class BalanceCache {
  public:
    std::int64_t gold(const Pieces::ProgressCounters& counters, std::uint64_t revision);
    std::int64_t orbels(const Pieces::ProgressCounters& counters, int season, std::uint64_t revision);

  private:
    struct Entry {
        std::uint64_t revision = 0;
        int season = 0;
        std::int64_t value = 0;
    };
    std::optional<Entry> _gold;
    std::optional<Entry> _orbels;
};

}  // namespace Score
