/*
 * Counts the feats of a game shot by shot, then prices them. tally_shot runs once per shot on the
 * same GameTally; when the game is over and its flags are set, game_points turns the counts into
 * labelled lines, a raw sum and a total scaled by the opponent. The win bonuses are priced apart,
 * so the opponent's multiplier does not touch them.
 */
#include "content/score/points.h"

#include <algorithm>
#include <cmath>

#include "content/score/saturate.h"

namespace Score {

namespace {

bool has_note(const ShotSeen& shot, std::string_view note) {
    return std::find(shot.notes.begin(), shot.notes.end(), note) != shot.notes.end();
}

bool is_own(const ShotSeen& shot, int body) {
    return std::find(shot.own.begin(), shot.own.end(), body) != shot.own.end();
}

// "Double" once, "Double ×2" for more.
std::string counted(std::string_view label, std::int64_t m) {
    std::string text(label);
    if (m != 1) text += " \u00d7" + std::to_string(m);
    return text;
}

}  // namespace

double against_mult(std::string_view kind) {
    for (const Against& a : AGAINST) {
        if (a.kind == kind) return a.mult;
    }
    // An unlisted kind pays the plain rate.
    return 1.0;
}

std::string_view against_name(std::string_view kind) {
    for (const Against& a : AGAINST) {
        if (a.kind == kind) return a.name;
    }
    return "";
}

void tally_shot(GameTally& tally, const ShotSeen& shot, std::span<const EventSeen> events,
                std::int64_t dead_centres, bool first_shot) {
    // A foul shot adds to the fouls and to nothing else, even if coins fell.
    if (shot.foul) {
        tally.fouls += 1;
        return;
    }
    const auto n = static_cast<std::int64_t>(shot.own.size());
    tally.pocketed += n;
    if (n == 2) tally.doubles += 1;
    if (n == 3) tally.trebles += 1;
    if (n >= 4) tally.fulls += 1;
    // Counts once per shot, however many walls were hit, and needs a wall hit by one of the
    // player's own coins that was pocketed on this shot.
    if (n > 0 && std::any_of(events.begin(), events.end(),
                             [&](const EventSeen& e) { return e.kind == "wall" && is_own(shot, e.body); })) {
        tally.cushions += 1;
    }
    tally.centres += std::max<std::int64_t>(0, dead_centres);
    const bool covered = has_note(shot, "queen-covered");
    if (covered || has_note(shot, "queen-last")) tally.queens += 1;
    if (shot.queen && n > 0 && covered) tally.queen_flicks += 1;
    if (first_shot && n > 0) tally.openers += 1;
}

// Example: 5 coins, one double and a clean played-out win give 20 + 25 + 15 + 50 + 15 = 125 raw;
// against "hard" that is 187.5, rounded to 188.
GamePoints game_points(const GameTally& tally, std::string_view against) {
    GamePoints out;
    auto add = [&out](std::string label, std::int64_t points) {
        out.lines.push_back({std::move(label), points});
        out.raw = sat_add(out.raw, points);
    };
    add("Taking part", BASE);
    if (tally.pocketed > 0) {
        add(std::to_string(tally.pocketed) + " coin" + (tally.pocketed == 1 ? "" : "s"),
            sat_mul(COIN, tally.pocketed));
    }
    const struct {
        std::string_view label;
        std::int64_t count;
        std::int64_t each;
    } feats[] = {
        {"Double", tally.doubles, DOUBLE},      {"Treble", tally.trebles, TREBLE},
        {"Full house", tally.fulls, FULL},      {"Off the cushion", tally.cushions, CUSHION},
        {"Dead centre", tally.centres, CENTRE}, {"Queen covered", tally.queens, QUEEN},
    };
    for (const auto& f : feats) {
        if (f.count > 0) add(counted(f.label, f.count), sat_mul(f.each, f.count));
    }
    if (tally.won) {
        add("The win", WIN);
        if (tally.played_out && tally.fouls <= 0) add("Clean win", CLEAN);
        if (tally.played_out && tally.whitewash) add("Whitewash", WHITEWASH);
    }
    if (tally.fouls > 0) add(counted("Foul", tally.fouls), sat_mul(FOUL, tally.fouls));
    out.mult = against_mult(against);
    // Fouls can pull the raw sum below zero, but the total stops at FLOOR: 20 for taking part and
    // four fouls make -20, and 10 is paid.
    out.total = std::max(FLOOR, round_half_away(static_cast<double>(out.raw) * out.mult));
    return out;
}

std::vector<PointsLine> bonus(bool won, std::int64_t streak, bool first_today) {
    std::vector<PointsLine> lines;
    if (!won) return lines;
    if (streak >= 2) {
        // The first win of a run adds nothing: 3 wins give 20, and from 6 wins on the line stays
        // at 50.
        lines.push_back({"Run of " + std::to_string(streak) + " wins",
                         std::min(sat_mul(STREAK, streak - 1), STREAK_MAX)});
    }
    if (first_today) lines.push_back({"First win today", FIRST_WIN});
    return lines;
}

}  // namespace Score
