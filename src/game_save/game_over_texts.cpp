/*
 * Builds the words and sounds of a finished match's card from facts handed in, without changing
 * the save. The order of tests matters in over_line, which returns at the first case that fits,
 * whereas over_chips can add several chips for one match. The functions stand alone, apart from
 * the shared formatting helpers and the gold figure that over_line takes from short_num.
 */
#include "game_save/game_over_texts.h"

#include <algorithm>
#include <cstdio>

#include "content/pieces/unlocks.h"

namespace Save {

namespace {

// The result is cut at 255 bytes. Arguments pass through C varargs, so their types must match the
// pattern exactly; that is why callers cast to long long.
std::string format(const char* pattern, auto... args) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

const char* plural(std::int64_t n) {
    return n == 1 ? "" : "s";
}

}  // namespace

// Works on the magnitude and puts the sign back at the end. The magnitude is formed as -(n + 1) +
// 1 in 128 bits, so that the lowest 64-bit value doesn't overflow when negated and the
// multiplications below have room.
std::string short_num(std::int64_t n) {
    if (n > -1000 && n < 1000) return std::to_string(n);
    // Whole-number arithmetic, so that a figure on the edge of a unit rounds the way it reads.
    const unsigned __int128 mag = n < 0 ? static_cast<unsigned __int128>(-(n + 1)) + 1 : n;
    struct Unit {
        unsigned __int128 d;
        char letter;
    };
    constexpr Unit UNITS[] = {{1000, 'K'}, {1000000, 'M'}, {1000000000, 'B'}};
    // The unit moves up from 999.5 of the current one: 999,500 becomes 1M instead of 1000K. B is
    // the last unit, so larger amounts just grow their figure, as in 1000B.
    const Unit* u = &UNITS[0];
    while (u->letter != 'B' && 2 * mag >= 1999 * u->d) ++u;
    std::string figure;
    // From 99.95 units on, the tenth is dropped: 99,950 reads 100K, while 99,949 still reads
    // 99.9K.
    if (20 * mag >= 1999 * u->d) {
        figure = std::to_string(static_cast<std::uint64_t>((2 * mag + u->d) / (2 * u->d)));
    } else {
        // Adding half a divisor before dividing rounds to the nearest tenth: 12,345 gives 123
        // tenths, so 12.3K. A tenth of 0 is left out, so 1,000 reads 1K.
        const auto tenths = static_cast<std::uint64_t>((20 * mag + u->d) / (2 * u->d));
        figure = std::to_string(tenths / 10);
        if (tenths % 10 != 0) {
            figure += '.';
            figure += std::to_string(tenths % 10);
        }
    }
    return (n < 0 ? "-" : "") + figure + u->letter;
}

// Minutes are not carried into hours: 3,725 seconds read 62:05. Negative times count as 0.
std::string over_stats(std::int64_t shots, std::int64_t secs) {
    secs = std::max<std::int64_t>(0, secs);
    return format("%lld shot%s \xC2\xB7 %lld:%02lld", static_cast<long long>(shots), plural(shots),
                  static_cast<long long>(secs / 60), static_cast<long long>(secs % 60));
}

// A gauntlet round that was lost while the summary is not done matches neither gauntlet case and
// falls through to the ordinary lines.
std::string over_line(const LineFacts& f) {
    if (f.gauntlet) {
        const GauntletSummary& g = *f.gauntlet;
        if (g.done) {
            return format("The gauntlet: %lld win%s of 3 \xC2\xB7 %s gold", static_cast<long long>(g.wins),
                          plural(g.wins), short_num(g.pay).c_str());
        }
        if (f.won) {
            return format("Round %lld won \xC2\xB7 round %lld next, a little sharper",
                          static_cast<long long>(g.round), static_cast<long long>(g.round + 1));
        }
    }
    // The winner reads that the opponent left, the loser that they left themselves.
    if (f.why == "left") return f.won ? format("%s left the game.", f.them.c_str()) : "You left the game.";
    if (f.freestyle)
        return format("%lld to %lld", static_cast<long long>(f.score0), static_cast<long long>(f.score1));
    const char* count = f.per == 6 ? "six" : "nine";
    if (f.won) {
        return std::string(f.per == 6 ? "All six" : "All nine") +
               (f.classic ? " pocketed, and the queen covered." : " pocketed.");
    }
    return format("%s pocketed their %s first.", f.them.c_str(), count);
}

std::vector<OverChip> over_chips(const ChipFacts& f) {
    std::vector<OverChip> chips;
    if (f.won && f.streak >= 2)
        chips.push_back({"best_run", format("%lld wins in a row", static_cast<long long>(f.streak)), "hot"});
    if (f.new_fastest) chips.push_back({"fastest", "New best: fastest win", "hot"});
    if (f.won && f.staked && f.run >= 1) {
        chips.push_back(
            {"orbel", format("Win the next: +%lld orbels for the run", static_cast<long long>(f.next_orbels)),
             "cool"});
    }
    // Uses the streak from before the match, since it is the run that this loss ended.
    if (!f.won && f.old_streak >= 2) {
        chips.push_back(
            {"best_run", format("Your run of %lld wins ended", static_cast<long long>(f.old_streak)), "sad"});
    }
    // Shown for a loss with 1 or 2 coins to go, but not when the live table gave a reason, nor in
    // freestyle, which is decided on scores.
    if (!f.won && !f.freestyle && !f.why && (f.coins_left == 1 || f.coins_left == 2)) {
        chips.push_back({"pocketed",
                         format("So close: %lld coin%s from the win", static_cast<long long>(f.coins_left),
                                plural(f.coins_left)),
                         "cool"});
    }
    return chips;
}

// The item is chosen by the held counters, but its conditions are measured against the real ones,
// so the two sets must not be swapped. No goal results when every condition is already met by the
// real counters.
std::optional<NextGoal> next_goal(const Pieces::ProgressCounters& held,
                                  const Pieces::ProgressCounters& real) {
    const std::optional<Pieces::CatalogueEntry> item = Pieces::next_up(held);
    if (!item) return std::nullopt;
    std::vector<Pieces::EarningRow> open;
    for (Pieces::EarningRow& row : Pieces::earning(*item, real)) {
        if (row.have < row.need) open.push_back(std::move(row));
    }
    if (open.empty()) return std::nullopt;
    auto share = [](const Pieces::EarningRow& r) {
        return r.need > 0 ? static_cast<double>(r.have) / static_cast<double>(r.need) : 1.0;
    };
    // Puts the condition nearest to done first: 3 of 4 comes before 5 of 10. The stable sort keeps
    // equal shares in their given order, so the goal shown doesn't jump about.
    std::stable_sort(open.begin(), open.end(),
                     [&](const auto& a, const auto& b) { return share(a) > share(b); });
    const Pieces::EarningRow& first = open.front();
    std::string detail = format("%s \xC2\xB7 %lld / %lld", first.text.c_str(),
                                static_cast<long long>(first.have), static_cast<long long>(first.need));
    if (open.size() > 1) {
        const auto others = static_cast<long long>(open.size() - 1);
        detail += format(" \xC2\xB7 %lld more goal%s", others, plural(others));
    }
    return NextGoal{
        Pieces::label(*item),   detail, first.have, first.need, first.text, std::string(item->category),
        std::string(item->id())};
}

std::vector<OverSound> over_sounds(const OverSummary& summary) {
    std::vector<OverSound> out;
    // The win or lose sound has no delay; the pot follows after 0.3 seconds and the music after 2.
    out.push_back(summary.won ? OverSound{"win", -9.0} : OverSound{"lose", -14.0});
    if (summary.won && summary.score.stake) out.push_back({"pot_win", 0.0, 0.3, true});
    if (summary.won) out.push_back({"victory", 0.0, 2.0, false, true});
    return out;
}

}  // namespace Save
