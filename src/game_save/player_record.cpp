#include "game_save/player_record.h"

#include <string>

#include "content/score/season.h"
#include "game_save/values.h"

namespace Save {

void read_record(const cfg::Config& file, PlayerRecord& record) {
    for_each_field(record, [&](std::string_view key, auto& field) {
        if (const cfg::Value* v = file.get(RECORD_SECTION, key)) values::take(*v, field);
    });
    // Peaks are copied into the combined counters under their own keys: anything else would
    // overwrite an ordinary counter there.
    std::erase_if(record.rpeak, [](const auto& entry) {
        std::string_view key = entry.first;
        return !Score::rp_key(key) || (key.substr(0, 3) != "rp:" && key.substr(0, 3) != "rk:");
    });
}

void write_record(const PlayerRecord& record, cfg::Config& file) {
    for_each_field(record, [&](std::string_view key, const auto& field) {
        file.set(RECORD_SECTION, key, values::put(field));
    });
}

}  // namespace Save
