#pragma once
// What the player holds of the collection, what is still missing and the words that say so.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "content/pieces/auras.h"
#include "content/pieces/boards.h"
#include "content/pieces/coin_sets.h"
#include "content/pieces/earn_rule.h"
#include "content/pieces/progress_counters.h"
#include "content/pieces/strikers.h"
#include "content/pieces/venues.h"

namespace Pieces {

// The collected categories in scan order, and the legacy one that only `find` looks in.
inline constexpr std::array<std::string_view, 4> CATS = {"striker", "coins", "venue", "aura"};
inline constexpr std::string_view LEGACY = "board";
inline constexpr std::int64_t COLLECTION_SIZE = 75;

using ItemKey = std::string;  // "category:id"; empty for a record of no category

using RecordRef = std::variant<const StrikerRecord*, const CoinSetRecord*, const VenueRecord*,
                               const AuraRecord*, const BoardRecord*>;

struct CatalogueEntry {
    std::string_view category;
    RecordRef record;

    std::string_view id() const;
    std::string_view name() const;
    int tier() const;
    const EarnRule& earn() const;

    bool operator==(const CatalogueEntry&) const = default;
};

struct EarningRow {
    std::string text;
    std::int64_t have = 0;  // the counter, cut to the need
    std::int64_t need = 0;
    std::string_view counter;

    bool operator==(const EarningRow&) const = default;
};

struct TierRow {
    int tier;
    std::string_view name;
    Colour colour;
};

inline constexpr std::array<TierRow, 5> TIERS = {{{0, "Standard", "#B9C1C5"},
                                                  {1, "Rare", "#4A90FF"},
                                                  {2, "Epic", "#A665FF"},
                                                  {3, "Legendary", "#FFBE3B"},
                                                  {4, "Mythic", "#FF7AC0"}}};
inline constexpr std::array<Colour, 5> MYTHIC_CYCLE = {"#FF7AC0", "#FFB3A0", "#F4EEF8", "#5BE3D3", "#F4EEF8"};
inline constexpr double MYTHIC_S = 9.0;

struct EarnText {
    std::string_view counter;
    std::string_view one;   // for a need of 1
    std::string_view many;  // "%d" stands for the need
};
extern const std::array<EarnText, 9> EARN;

struct OldEarnRule {
    std::string_view key;
    EarnRule earn;
};
extern const std::array<OldEarnRule, 10> EARN_V1;
extern const std::array<OldEarnRule, 4> EARN_V2;

struct Rgb {
    double r = 0.0;  // 0 to 1
    double g = 0.0;
    double b = 0.0;

    bool operator==(const Rgb&) const = default;
};

ItemKey key(const StrikerRecord& record);
ItemKey key(const CoinSetRecord& record);
ItemKey key(const VenueRecord& record);
ItemKey key(const AuraRecord& record);
ItemKey key(const BoardRecord& record);
ItemKey key(const CatalogueEntry& entry);

bool met(const EarnRule& rule, const ProgressCounters& counters);
// Held: free, owned under its key, or met now.
bool unlocked_as(std::string_view item_key, const EarnRule& rule, const ProgressCounters& counters);
std::vector<EarningRow> earning(const EarnRule& rule, const ProgressCounters& counters);
double share(const EarnRule& rule, const ProgressCounters& counters);

template <class Record>
bool met(const Record& record, const ProgressCounters& counters) {
    return met(record.earn, counters);
}
template <class Record>
bool unlocked(const Record& record, const ProgressCounters& counters) {
    return unlocked_as(key(record), record.earn, counters);
}
bool met(const CatalogueEntry& entry, const ProgressCounters& counters);
bool unlocked(const CatalogueEntry& entry, const ProgressCounters& counters);
std::vector<EarningRow> earning(const CatalogueEntry& entry, const ProgressCounters& counters);
double share(const CatalogueEntry& entry, const ProgressCounters& counters);
template <class Record>
std::vector<EarningRow> earning(const Record& record, const ProgressCounters& counters) {
    return earning(record.earn, counters);
}
template <class Record>
double share(const Record& record, const ProgressCounters& counters) {
    return share(record.earn, counters);
}

// The earn text of one condition.
std::string earn_text(std::string_view counter, std::int64_t need);

// Every entry of the four categories, in scan order.
std::vector<CatalogueEntry> collection();
std::vector<CatalogueEntry> newly_met(const ProgressCounters& counters);
std::optional<CatalogueEntry> next_up(const ProgressCounters& counters);
// [held, total] over the collection.
std::pair<std::int64_t, std::int64_t> owned(const ProgressCounters& counters);
std::optional<CatalogueEntry> find(std::string_view item_key);

std::string label(std::string_view category, std::string_view name);
std::string label(const CatalogueEntry& entry);
int tier_of_label(std::string_view text);

// A copy with "mastery" (all strikers' levels) and "collected" (held strikers, sets and venues).
ProgressCounters with_collection(const ProgressCounters& counters);
std::vector<std::string_view> earned_v1(const ProgressCounters& counters);
std::vector<std::string_view> earned_v2(const ProgressCounters& counters);

// The tier's colour; the Mythic tier cycles through MYTHIC_CYCLE over MYTHIC_S seconds.
Rgb tier_color(int tier, double t = 0.0);
Rgb rgb(Colour hex);
std::string hex(const Rgb& colour);  // rounded to the nearest 8-bit step

}  // namespace Pieces
