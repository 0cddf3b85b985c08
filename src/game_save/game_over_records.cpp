/*
 * Records match results and closes a gauntlet run. A result goes onto the short letter form and,
 * for a full note, also onto the dated log and the strip, with the last FORM_KEEP kept in each.
 * Ending a run empties both copies of it before paying through earn, then saves.
 */
#include "game_save/game_over_records.h"

#include <algorithm>
#include <cmath>

#include "game_save/counters.h"

namespace Save {

namespace {

void keep_last(std::string& letters) {
    if (letters.size() > FORM_KEEP) letters.erase(0, letters.size() - FORM_KEEP);
}

}  // namespace

void note_result(PlayerRecord& record, bool won, double unix_now, bool form_only) {
    const char letter = won ? 'W' : 'L';
    record.form += letter;
    keep_last(record.form);
    if (form_only) return;
    // A time that is not finite is logged as 0, because casting it to an integer would be
    // undefined.
    const double at = std::isfinite(unix_now) ? std::floor(unix_now) : 0.0;
    record.form_log.push_back({static_cast<std::int64_t>(at), won});
    if (record.form_log.size() > FORM_KEEP)
        record.form_log.erase(record.form_log.begin(), record.form_log.end() - FORM_KEEP);
    // The strip starts from the older letters when it has none of its own yet.
    std::string all = record.form_all.empty() ? record.form : record.form_all + letter;
    keep_last(all);
    record.form_all = all;
}

std::int64_t gauntlet_pay(std::int64_t fee, std::int64_t wins) {
    // A fee of 25 with 2 wins gives 62.5, paid as 63; wins outside 0 to 3 count as the nearer end.
    const double pay = static_cast<double>(fee) * GAUNTLET_PAY[std::clamp<std::int64_t>(wins, 0, 3)];
    return static_cast<std::int64_t>(std::llround(pay));
}

std::int64_t gauntlet_end(SaveData& data, std::vector<std::string>& fresh, std::optional<GauntletRun>& run,
                          const Env& env) {
    if (!run) return 0;
    // Copied because fee and wins are still needed after the reset.
    const GauntletRun ended = *run;
    const std::int64_t pay = gauntlet_pay(ended.fee, ended.wins);
    run.reset();
    data.record.gauntlet.reset();
    if (pay > 0) {
        earn(data, fresh, "g:gwon", pay, env);
        // Counts profit alone: a fee of 100 with 1 win pays 100 and adds 0 here.
        earn(data, fresh, "g:earn", std::max<std::int64_t>(0, pay - ended.fee), env);
    }
    if (ended.wins >= 3) earn(data, fresh, "gauntlets", 1, env);
    save_settings(data, env);
    return pay;
}

}  // namespace Save
