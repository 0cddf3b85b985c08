/*
 * Looks up ways and levels by id with a linear scan of the constant tables; an unknown id gives
 * null, which the level helpers turn into the default striker or an empty title.
 */
#include "game/game_constants.h"

namespace game {

const WayRow* way_row(std::string_view id) {
    for (const auto& w : WAYS)
        if (w.id == id) return &w;
    return nullptr;
}

const LevelRow* level_row(std::string_view id) {
    for (const auto& l : LEVELS)
        if (l.id == id) return &l;
    return nullptr;
}

std::string_view cpu_striker(std::string_view level) {
    const LevelRow* row = level_row(level);
    return row ? row->striker : CPU_STRIKER;
}

std::string_view bot_title(std::string_view level) {
    const LevelRow* row = level_row(level);
    return row ? row->bot_title : std::string_view{};
}

}  // namespace game
