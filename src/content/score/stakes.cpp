#include "content/score/stakes.h"

#include <algorithm>
#include <cmath>

namespace Bazaar {

namespace {

const StakeRow* stake_row(std::string_view venue) {
    for (const StakeRow& row : STAKES) {
        if (row.venue == venue) return &row;
    }
    return nullptr;
}

const NamePlateRow* plate_row(std::string_view tier) {
    for (const NamePlateRow& row : PLATES) {
        if (row.tier == tier) return &row;
    }
    return nullptr;
}

const ThemeRow* theme_row(std::string_view id) {
    for (const ThemeRow& row : THEMES) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

struct ShelfItem {
    std::string_view kind;
    std::string_view id;
};

// Exactly two parts around one ":"; anything else is no shelf item.
bool split_item(std::string_view item, ShelfItem& out) {
    const auto colon = item.find(':');
    if (colon == std::string_view::npos || item.find(':', colon + 1) != std::string_view::npos) return false;
    out = {item.substr(0, colon), item.substr(colon + 1)};
    return true;
}

// A bought key is "b:" plus kind plus id with no separator, so an unknown kind such as "hal:o" would
// land on a look's key ("b:halo"): only the four shelf kinds have keys.
bool shelf_kind(std::string_view kind) {
    return kind == "patron" || kind == "rim" || kind == "plate" || kind == "theme";
}

// Only items that exist have a price.
bool known_item(const ShelfItem& item) {
    if (item.kind == "patron" || item.kind == "rim") return stake_row(item.id) != nullptr;
    if (item.kind == "plate") return plate_row(item.id) != nullptr;
    if (item.kind == "theme") return theme_row(item.id) != nullptr;
    return false;
}

}  // namespace

std::int64_t stake(std::string_view venue) {
    const StakeRow* row = stake_row(venue);
    return row ? row->stake : STAKES[0].stake;
}

std::int64_t pot(std::string_view venue) {
    return 2 * stake(venue);
}

int cut(std::string_view venue) {
    const StakeRow* row = stake_row(venue);
    return row ? row->cut : 0;
}

std::int64_t win_for(std::int64_t stake_gold, int cut_percent) {
    const std::int64_t p = 2 * std::max<std::int64_t>(0, stake_gold);
    const std::int64_t c = std::clamp(cut_percent, 0, 100);
    // p x c / 100 rounded halves away from zero, in whole numbers so that large stakes stay exact.
    const std::int64_t house = (p / 100) * c + ((p % 100) * c + 50) / 100;
    return p - house;
}

std::int64_t win_of(std::string_view venue) {
    return win_for(stake(venue), cut(venue));
}

int stake_rank(std::string_view venue) {
    for (std::size_t i = 0; i < STAKES.size(); ++i) {
        if (STAKES[i].venue == venue) return static_cast<int>(i);
    }
    return 0;
}

double stake_skill(std::string_view venue, std::int64_t run) {
    // Summed in ten-thousandths so that the result is the double nearest the exact decimal: 0.8 at
    // sundarbans is the threshold of a "hard" opponent and must not come out as 0.79999...
    const auto units = [](double x) { return std::llround(x * 10000.0); };
    const std::int64_t streak = std::min<std::int64_t>(
        units(STREAK_SKILL) * std::clamp<std::int64_t>(run, 0, 1000), units(STREAK_SKILL_MAX));
    const std::int64_t sum = units(STAKE_SKILL0) + units(STAKE_SKILL_STEP) * stake_rank(venue) + streak;
    return std::clamp(static_cast<double>(sum) / 10000.0, 0.4, 0.95);
}

std::int64_t shelf_price(std::string_view key) {
    ShelfItem item;
    if (!split_item(key, item) || !known_item(item)) return 0;
    if (item.kind == "patron") return PATRON_ENTRIES * stake_row(item.id)->stake;
    if (item.kind == "rim") return RIM_ENTRIES * stake_row(item.id)->stake;
    if (item.kind == "plate") return plate_row(item.id)->price;
    return theme_row(item.id)->price;
}

std::string shelf_key(std::string_view key) {
    ShelfItem item;
    if (!split_item(key, item) || !shelf_kind(item.kind)) return "";
    return "b:" + std::string(item.kind) + std::string(item.id);
}

std::string patron_key(std::string_view venue) {
    return shelf_key("patron:" + std::string(venue));
}
std::string rim_key(std::string_view venue) {
    return shelf_key("rim:" + std::string(venue));
}
std::string plate_key(std::string_view tier) {
    return shelf_key("plate:" + std::string(tier));
}

std::string best_plate(const Pieces::ProgressCounters& counters) {
    std::string best;
    for (const NamePlateRow& row : PLATES) {
        if (counters.get(plate_key(row.tier)) > 0) best = row.tier;
    }
    return best;
}

std::string_view theme_light(std::string_view theme) {
    const ThemeRow* row = theme_row(theme);
    return row ? row->light : "#00000000";
}

}  // namespace Bazaar
