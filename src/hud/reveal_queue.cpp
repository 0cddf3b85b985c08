// The reward reveals' queue, when it may show, and its timeline with the sounds it makes.
#include <algorithm>

#include "hud/hud_frame.h"

namespace hud {

namespace {
constexpr double RV_TICK = 0.42;
constexpr double RV_BURST = 0.95;
constexpr double RV_CHIME = 1.65;
// Measured on ui.screen_t, so the result on the game-over screen stands alone for this long before
// a reveal may cover it.
constexpr double OVER_WAIT_S = 1.6;

// Ranks have no id or name, so the rank and its season tell two rank-ups apart.
std::string reveal_key(const RewardReveal& r) {
    // The name stands in where there is no id, so two entries with no id and the same kind, cat
    // and name count as one.
    std::string key = r.kind + ":" + r.cat + ":" + (r.id.empty() ? r.name : r.id);
    if (r.kind == "rank") key += ":" + std::to_string(r.r) + ":" + std::to_string(r.season);
    return key;
}

// Screens during which the queue waits. Entries stay queued, and their timeline stands still until
// another screen is up.
bool holds_reveal(std::string_view screen) {
    for (std::string_view s : {"play", "pause", "field", "waiting", "merge", "confirm"})
        if (s == screen) return true;
    return false;
}

// Open below and closed above, so a mark sounds once however long the frame: a step from 0.40 to
// 0.42 crosses 0.42, and the next step, starting at 0.42, does not.
bool crossed(double before, double after, double mark) {
    return before < mark && after >= mark;
}
}  // namespace

void HudFrame::reveal(const RewardReveal& r) {
    RewardReveal entry = r;
    entry.key = reveal_key(r);
    const bool queued = std::any_of(reveals.begin(), reveals.end(),
                                    [&](const RewardReveal& q) { return q.key == entry.key; });
    // Gifts may repeat in the queue. Another kind is dropped while an entry with its key still
    // waits, but can be queued again once that entry has gone.
    if (entry.kind != "gift" && queued) return;
    reveals.push_back(std::move(entry));
    redraw();
}

void HudFrame::reveal_next(bool all) {
    if (reveals.empty()) return;
    if (all)
        reveals.clear();
    else
        reveals.erase(reveals.begin());
    // The timeline belongs to the front entry, so the next one has to start from zero to get its
    // own tick, burst and chime.
    rv_t = 0;
    _cues.ui(reveals.empty() ? "ui_close" : "ui_slide");
    redraw();
}

bool HudFrame::reveal_showing() const {
    if (reveals.empty() || !game || !game->state() || game->opening_on()) return false;
    if (holds_reveal(ui.screen_name) || _intro_t < intro_len()) return false;
    if (ui.screen_name == "over") return ui.screen_t > OVER_WAIT_S;
    return true;
}

// Time advances only while the reveal shows, so one interrupted by a held screen resumes where it
// stopped and does not repeat the sounds already made.
void HudFrame::_step_reveal(double delta, bool& busy) {
    reveal_up = reveal_showing();
    if (!reveal_up) return;
    const double t0 = rv_t;
    rv_t += delta;
    const bool gift = reveals.front().kind == "gift";
    if (crossed(t0, rv_t, RV_TICK)) _cues.ui("ui_tick", 0.7);
    if (crossed(t0, rv_t, RV_BURST)) {
        _cues.play("detent", -8, 0.8);
        _cues.play(gift ? "win" : "great", -10);
        _cues.ui(gift ? "gift_open" : "gold_drop");
        if (game) game->buzz(20);
    }
    if (crossed(t0, rv_t, RV_CHIME)) _cues.play("chime", -14);
    busy = true;
}

}  // namespace hud
